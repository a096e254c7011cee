// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/Button.h"
#include "platform/DataDirectory.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "services/analytics/EventLog.h"
#include "services/attribution/AttributionSdkHandller.h"
#include "services/attribution/ConsentPrompt.h"
#include "services/attribution/DesktopAttributionSdk.h"
#include "services/attribution/MeasureEvent.h"
#include "services/attribution/TrackingConsent.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

// Exercises the desktop attribution service together with its handler, the measuring component,
// the stored consent answer and the prompt that asks for it. A consent request is answered at once
// from the preferences, or opens a prompt under the persistent root. A tap there stores the
// answer, passes it to onConsentChanged, records it in the event file and calls the waiting
// callbacks. The fixture's helpers play this path with pointer input and read the file back. A
// test that wants no prompt must store an answer before the handler's first frame.
constexpr const char* kAppToken = "ab12cd34ef56";
constexpr const char* kEventToken = "zz99yy";

struct AttributionTest : ::testing::Test {
    Testing::TestEngine t;
    // Must stay above sdk: members are initialised in order of declaration, and Make reads this
    // one while sdk is being set up.
    std::shared_ptr<EventLog> events =
        std::make_shared<EventLog>(t->Data().PathOf(EventLog::kFileName), 1 << 20, t->GetLog());
    std::shared_ptr<DesktopAttributionSdk> sdk = Make();
    std::vector<bool> consentChanges;

    // Builds another service on the same event log, clock and preferences, so calling it during a
    // test acts as a later run on the same data. The services made here report to the one
    // consentChanges list unless a test replaces the callback.
    std::shared_ptr<DesktopAttributionSdk> Make() {
        auto s = std::make_shared<DesktopAttributionSdk>(
            events, t->Clock(), t->Prefs(), t->GetLog(),
            [this]() -> Platform::Element* { return &t->PersistentRoot(); });
        s->onConsentChanged = [this](bool granted) { consentChanges.push_back(granted); };
        return s;
    }
    // The event log writes on its own thread, so the flush has to come before the read. A file
    // that does not exist yet reads as empty text.
    std::string EventFile() {
        events->Flush();
        return t->Data().Read(EventLog::kFileName).value_or("");
    }
    // The handler and the measuring component start in the single frame run here, so whatever they
    // should find, such as a stored answer, has to be set before the call.
    void AddHandlerAndMeasure() {
        Platform::Element* e = t->Canvas().CreateChild("Attribution");
        e->AddComponent<AttributionSdkHandller>(sdk, kAppToken);
        e->AddComponent<MeasureEvent>(sdk, kEventToken);
        t.Frames(1);
    }
    // Goes through the engine's pointer input at the button's position, so anything in front of
    // the button would take the tap instead. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    void Tap(const char* name) {
        Platform::Element* button = t->PersistentRoot().FindInSubtree(name);
        ASSERT_NE(button, nullptr) << name;
        const Platform::Vec3 p = button->Position();
        t->PointerDown(0, {p.x, p.y});
        t->PointerUp(0, {p.x, p.y});
        t.Frames(1);
    }
    // Null when no prompt is showing, so tests use it both to find the prompt and to check that it
    // has closed.
    Platform::Element* Prompt() {
        return t->PersistentRoot().FindInSubtree(ConsentPromptNames::kRoot);
    }
};

TEST_F(AttributionTest, StartAndTrackedEventsAreRecordedWithoutTokens) {
    // With an answer already stored no prompt opens, and no consent line mixes with the three
    // names expected below.
    TrackingConsent::Store(t->Prefs(), TrackingStatus::kDenied);
    AddHandlerAndMeasure();
    const std::string file = EventFile();
    std::istringstream lines(file);
    std::vector<std::string> names;
    for (std::string line; std::getline(lines, line);)
        names.push_back(nlohmann::json::parse(line)["name"].get<std::string>());
    EXPECT_EQ(names, (std::vector<std::string>{"attribution_configure", "attribution_start",
                                               "attribution_event"}));
    // One search covers three neighbouring settings, so their order in the line is checked as
    // well.
    EXPECT_NE(
        file.find(R"("environment":"production","logLevel":"verbose","startDelaySeconds":5.5)"),
        std::string::npos)
        << file;
    EXPECT_TRUE(t->GetLog().Contains("Started = "));
    EXPECT_TRUE(t->GetLog().Contains("Measure Event Start = "));
    // The components were given both tokens, so a line that printed its configuration or event in
    // full would fail here.
    for (const char* secret : {kAppToken, kEventToken}) {
        EXPECT_EQ(file.find(secret), std::string::npos);
        EXPECT_FALSE(t->GetLog().Contains(secret));
    }
}

TEST_F(AttributionTest, ThePromptAsksOnceAndLaterRunsAnswerAtOnce) {
    // Nothing is stored yet, so the handler's request opens the prompt within the first frame.
    AddHandlerAndMeasure();
    Platform::Element* prompt = Prompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(sdk->Prompting());
    EXPECT_FALSE(t->GetLog().Contains("The user has"));

    // A second request while the prompt shows waits for the same answer.
    std::vector<int> second;
    sdk->RequestTrackingAuthorization([&](int s) { second.push_back(s); });
    Tap(ConsentPromptNames::kAllow);
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_TRUE(t->GetLog().Contains(
        "The user has approved access to app-related data for device tracking."));
    EXPECT_EQ(second, std::vector<int>{3});
    // One entry although two requests were waiting: the change is reported per answer, not per
    // caller.
    EXPECT_EQ(consentChanges, std::vector<bool>{true});
    EXPECT_EQ(TrackingConsent::Stored(t->Prefs()), 3);
    EXPECT_NE(EventFile().find(R"("name":"attribution_consent","parameters":{"status":3})"),
              std::string::npos);

    // A later run on the same data folder: no prompt, the answer at once.
    auto later = Make();
    std::vector<int> answers;
    later->RequestTrackingAuthorization([&](int s) { answers.push_back(s); });
    // No frame runs after the request, so the answer has to come inside the call itself.
    EXPECT_EQ(answers, std::vector<int>{3});
    EXPECT_EQ(Prompt(), nullptr);
}

// The settings change the answer after the prompt: each change is stored, recorded and
// passed on at once, and the next run answers with it.
TEST_F(AttributionTest, AnAnswerChangedLaterIsStoredRecordedAndPassedOnAtOnce) {
    // Starting from denied makes each of the three answers below differ from the one before it.
    TrackingConsent::Store(t->Prefs(), TrackingStatus::kDenied);
    sdk->Answer(true);
    sdk->Answer(false);
    sdk->Answer(true);
    EXPECT_EQ(consentChanges, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(TrackingConsent::Stored(t->Prefs()), TrackingStatus::kAuthorized);
    const std::string file = EventFile();
    // Only the middle answer writes status 2. The file keeps answers that were later replaced,
    // while the preferences hold just the last one.
    EXPECT_NE(file.find(R"("status":2})"), std::string::npos) << file;
    std::vector<int> answers;
    Make()->RequestTrackingAuthorization([&](int s) { answers.push_back(s); });
    EXPECT_EQ(answers, std::vector<int>{TrackingStatus::kAuthorized});
    EXPECT_EQ(Prompt(), nullptr);
}

// The uploader only takes lines while consent is granted: it must hear of the answer before
// the line that records it can reach it, or that line is dropped.
TEST_F(AttributionTest, TheConsentIsPassedOnBeforeTheLineThatRecordsIt) {
    for (const char* answer : {ConsentPromptNames::kAllow, ConsentPromptNames::kDeny}) {
        SCOPED_TRACE(answer);
        // Without this the answer from the first round would still be stored, and the second
        // request would open no prompt to tap.
        t->Prefs().DeleteKey(TrackingConsent::kPreferenceKey);
        auto fresh = Make();
        std::string writtenAtConsent = "<not called>";
        // Takes the place of the callback set in Make and reads the file at the moment consent is
        // passed on. EventFile flushes first, so a consent line queued too early would already
        // show up in the size.
        fresh->onConsentChanged = [&](bool) { writtenAtConsent = EventFile(); };
        const std::size_t before = EventFile().size();
        fresh->RequestTrackingAuthorization({});
        Tap(answer);
        EXPECT_EQ(writtenAtConsent.size(), before);
        // The search starts at the old end of the file, so the line from the first round cannot
        // pass for that of the second.
        EXPECT_NE(EventFile().find(R"("name":"attribution_consent")", before), std::string::npos);
    }
}

TEST_F(AttributionTest, ThePromptStaysInFrontOfWhatShowsAfterIt) {
    AddHandlerAndMeasure();
    ASSERT_NE(Prompt(), nullptr);
    // A full-screen card that takes every press, shown over the prompt.
    Platform::Element* card = t->PersistentRoot().CreateChild("Card");
    card->StretchToParent();
    card->AddComponent<Platform::Image>()->SetRaycastTarget(true);
    int cardClicks = 0;
    card->AddComponent<Platform::Button>()->OnClick().Add([&] { ++cardClicks; });
    // The card was added last and lies in front of the prompt until this frame, in which the
    // prompt moves past it.
    t.Frames(1);
    EXPECT_EQ(Prompt()->GetSiblingIndex(), card->GetSiblingIndex() + 1);
    Tap(ConsentPromptNames::kAllow);
    EXPECT_EQ(Prompt(), nullptr);
    // The tap landed where the card also lies, so a count of zero shows that the prompt took it.
    EXPECT_EQ(cardClicks, 0);
    EXPECT_EQ(consentChanges, std::vector<bool>{true});
}

TEST_F(AttributionTest, DontAllowAnswersTwoAndTheGameBehindTakesNoInput) {
    Platform::Element* behind = t->Canvas().CreateChild("Behind");
    // Large enough to lie under the press at 40, 40 as well, so a click that got past the prompt
    // would be counted.
    behind->SetSizeDelta({1080, 1920});
    behind->AddComponent<Platform::Image>()->SetRaycastTarget(true);
    int behindClicks = 0;
    behind->AddComponent<Platform::Button>()->OnClick().Add([&] { ++behindClicks; });
    std::vector<int> answers;
    sdk->RequestTrackingAuthorization([&](int s) { answers.push_back(s); });
    t.Frames(1);
    t->PointerDown(0, {40, 40});  // outside the panel, on the dimmed blocker
    t->PointerUp(0, {40, 40});
    t.Frames(1);
    EXPECT_EQ(behindClicks, 0);
    Tap(ConsentPromptNames::kDeny);
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_EQ(consentChanges, std::vector<bool>{false});
    EXPECT_FALSE(TrackingConsent::Granted(t->Prefs()));
}

TEST_F(AttributionTest, CommandLinePresets) {
    struct Case {
        const char* value;
        // Empty where the preset must leave no stored answer, so that the next request asks again.
        std::optional<int> stored;
    };
    for (const Case c : {Case{"granted", 3}, Case{"denied", 2}, Case{"ask", std::nullopt}}) {
        SCOPED_TRACE(c.value);
        // Each round starts from an approved answer, so "denied" has to overwrite it and "ask" has
        // to remove it, not just leave things as they are.
        TrackingConsent::Store(t->Prefs(), TrackingStatus::kAuthorized);
        // An ASSERT, because the parsed preset is dereferenced on the next line and has to hold a
        // value.
        ASSERT_EQ(TrackingConsent::PresetError(c.value), "");
        TrackingConsent::ApplyPreset(t->Prefs(), *TrackingConsent::ParsePreset(c.value));
        EXPECT_EQ(TrackingConsent::Stored(t->Prefs()), c.stored);
    }
    EXPECT_EQ(TrackingConsent::PresetError("yes"),
              "--consent takes denied, granted or ask, not \"yes\"");
    // A value that is not an answer (an edited preference file) is asked again.
    t->Prefs().SetInt(TrackingConsent::kPreferenceKey, 7);
    EXPECT_EQ(TrackingConsent::Stored(t->Prefs()), std::nullopt);
}

TEST(AttributionStatus, EachStatusHasItsMessageAndOthersNone) {
    // Answers inside the call with a status the test chooses, so the handler's message can be
    // checked without a prompt or stored preferences.
    struct Sdk : IAttributionSdk {
        int status = 0;
        void Configure(const AttributionConfig&) override {}
        void Start(const AttributionConfig&) override {}
        void TrackEvent(const std::string&) override {}
        void RequestTrackingAuthorization(std::function<void(int)> cb) override { cb(status); }
    };
    // A null message marks a status for which the handler must log nothing.
    const std::pair<int, const char*> cases[] = {
        {0, "The user has not responded to the access prompt yet."},
        {1, "Access to app-related data is blocked at the device level."},
        {2, "The user has denied access to app-related data for device tracking."},
        {3, "The user has approved access to app-related data for device tracking."},
        {7, nullptr}};
    for (const auto& [status, message] : cases) {
        // A new engine for each case keeps the log lines of one status out of the next count.
        Testing::TestEngine t;
        auto sdk = std::make_shared<Sdk>();
        sdk->status = status;
        t->Canvas().CreateChild("A")->AddComponent<AttributionSdkHandller>(sdk, "t");
        // Taken after the component is added but before its first frame, so only lines logged in
        // that frame are counted: exactly one for a known status, none for 7.
        const std::size_t before = t->GetLog().Lines().size();
        t.Frames(1);
        const auto lines = t->GetLog().Lines();
        if (message) {
            ASSERT_EQ(lines.size(), before + 1) << status;
            EXPECT_EQ(lines.back().find(message) != std::string::npos, true) << lines.back();
        } else {
            EXPECT_EQ(lines.size(), before) << status;
        }
    }
}

}  // namespace
}  // namespace Lexora
