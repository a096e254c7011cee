// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <thread>

#include "platform/Button.h"
#include "platform/DataDirectory.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "services/DesktopServices.h"
#include "services/LoopbackHttpServer.h"
#include "services/ads/AdController.h"
#include "services/ads/HouseAdNetwork.h"
#include "services/ads/RewardedAdButton.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsUploader.h"
#include "services/analytics/EventLog.h"
#include "services/attribution/ConsentPrompt.h"
#include "services/attribution/IAttributionSdk.h"
#include "services/attribution/TrackingConsent.h"
#include "services/links/DesktopDeepLinks.h"
#include "services/links/DynamicLinksScript.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

// A whole start of the desktop services: settings from the assets with an override that
// names a loopback endpoint, consent preset on the command line, a link from the command
// line, and the components of one scene.
TEST(DesktopServices, AColdStartLogsUploadsAndDeliversTheCommandLineLink) {
    // Declared first so that the server is still listening while the engine and the services shut
    // down.
    Testing::LoopbackHttpServer server;
    Testing::TestEngine t;
    // The override has to be written before Load reads it, because the server's address is known
    // only at run time. The small batch and the 0.05 second interval keep the test short.
    ASSERT_TRUE(t->Data().Write("settings.json",
                                R"({"analytics": {"endpoint": ")" + server.Url() +
                                    R"(", "batchSize": 5, "flushIntervalSeconds": 0.05}})"));
    const auto settings = ServiceSettingsLoader::Load(t->Assets(), t->Data());
    ASSERT_TRUE(settings.Ok());
    // Consent is stored before the services exist, so they start with an answer and the prompt has
    // no reason to appear, which is checked below.
    TrackingConsent::ApplyPreset(t->Prefs(), *TrackingConsent::ParsePreset("granted"));
    std::vector<int> started;
    {
        // The inner block ends the services' life before the event log is read, so what they write
        // or send while closing is part of what is examined.
        DesktopServices services(*t, settings.settings);
        // The link comes in before any component that could handle it has been built, as on a cold
        // start. It has to be kept until the script below is ready.
        services.deepLinks->ReceiveNow("lexora://level/3");
        const ServiceComponents made = BuildServiceComponents(t->Canvas(), services);
        DynamicLinksScript* links = made.links.Get();
        ASSERT_NE(links, nullptr);
        // Both callbacks are set before the first frame, so the waiting link finds them when it is
        // delivered.
        links->isLevelUnlocked = [](int) { return true; };
        links->startLevel = [&](int level) { started.push_back(level); };
        // Runs until the level has started and one upload has arrived, or for 300 frames. A wait
        // of zero milliseconds merely polls the server, so the frames keep going.
        for (int i = 0; i < 300 && (started.empty() ||
                                    !server.WaitForRequests(1, std::chrono::milliseconds(0)));
             ++i) {
            t.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        AnalyticsManager* analytics = made.analytics.Get();
        ASSERT_NE(analytics, nullptr);
        const bool ready = analytics->m_initilized_services;
        EXPECT_TRUE(ready);
        // Comparing the whole list also rules out a link that is delivered twice.
        EXPECT_EQ(started, std::vector<int>{3});
        EXPECT_EQ(t->PersistentRoot().FindInSubtree(ConsentPromptNames::kRoot), nullptr);
        ASSERT_TRUE(server.WaitForRequests(1));
    }
    std::string uploaded;
    // Waits up to 500 times 10 ms, five seconds. The text is rebuilt from all requests on each
    // round, because the events may be spread over several batches.
    for (int i = 0; i < 500; ++i) {  // the last partial batch may still be on its way
        uploaded.clear();
        for (const auto& r : server.Requests()) uploaded += r.body;
        if (uploaded.find("\"AppOpen\"") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A missing log file reads as empty text, so the checks below fail with the name of each event
    // instead of on an empty optional.
    const std::string file = t->Data().Read(EventLog::kFileName).value_or("");
    // The quotes are part of the search, so a longer name that contains one of these does not
    // count as a match.
    for (const char* name : {"\"attribution_configure\"", "\"attribution_start\"",
                             "\"attribution_event\"", "\"InstallCount\"", "\"AppOpen\""}) {
        EXPECT_NE(file.find(name), std::string::npos) << name;
        EXPECT_NE(uploaded.find(name), std::string::npos) << name;
    }
    const ServiceSettings& s = settings.settings;
    // The attribution events are expected in the log by name, while the tokens and the advert key
    // must appear neither there nor in the engine's own log.
    for (const std::string& secret :
         {s.attribution.appToken, s.attribution.eventToken, s.ads.sdkKey}) {
        EXPECT_EQ(file.find(secret), std::string::npos);
        EXPECT_FALSE(t->GetLog().Contains(secret));
    }
}

TEST(DesktopServices, WithoutConsentThePromptShowsAndNothingIsUploaded) {
    Testing::LoopbackHttpServer server;
    Testing::TestEngine t;
    // Takes a copy of the loaded settings and changes it in memory, so this test needs no override
    // file. No consent is stored, which is what brings up the prompt.
    auto settings = ServiceSettingsLoader::Load(t->Assets(), t->Data()).settings;
    settings.analytics.endpoint = server.Url();
    settings.analytics.flushIntervalSeconds = 0.01;
    DesktopServices services(*t, settings);
    BuildServiceComponents(t->Canvas(), services);
    t.Frames(5);
    // Pushes out events still held in the buffer, so an empty server cannot be explained by a
    // batch that was not yet full.
    services.events->Flush();
    ASSERT_NE(t->PersistentRoot().FindInSubtree(ConsentPromptNames::kRoot), nullptr);
    EXPECT_FALSE(services.uploader->Consent());
    // Fifty milliseconds cover about five flush intervals of 10 ms, enough for a mistaken upload
    // to reach the server before the list is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(server.Requests().empty());
}

// Takes the place of the player's screen: it keeps each card and leaves it open until the test
// calls close. A new card replaces the callback, so close belongs to the latest one and may be
// called only after a card was presented.
struct RecordingPresenter : IHouseAdPresenter {
    std::vector<HouseAdCard> cards;
    std::function<void(bool)> close;
    void Present(const HouseAdCard& card, std::function<void(bool)> onClosed) override {
        cards.push_back(card);
        close = std::move(onClosed);
    }
};

// The shipped network behind the controller: the app-open card shows once it loads at a
// returning player's start and closing it brings them to the game scene; with adverts off
// nothing ever fills.
TEST(DesktopServices, TheHouseAppOpenCardShowsAtStartAndAdsOffNeverFills) {
    using Presenter = RecordingPresenter;
    for (const bool adsOff : {false, true}) {
        SCOPED_TRACE(adsOff);
        Testing::TestEngine t;
        // A stored refusal counts as an answer, so the prompt stays away and does not hold back
        // the card.
        TrackingConsent::Store(t->Prefs(), TrackingStatus::kDenied);
        t->Prefs().SetInt(AdController::kStartedKey, 1);
        int sceneLoads = 0;
        // The scene's build function counts the loads, which makes the move to the game scene
        // visible to the test.
        t->RegisterScene(AdController::kGameScene, {{}, [&](Platform::Element&) { ++sceneLoads; }});
        const auto settings = ServiceSettingsLoader::Load(t->Assets(), t->Data()).settings;
        DesktopServices services(*t, settings, {adsOff});
        auto presenter = std::make_shared<Presenter>();
        // Set before the components are built, so the first card already goes to the recorder.
        services.ads->SetPresenter(presenter);
        BuildServiceComponents(t->Canvas(), services);
        t.Frames(120);  // two seconds: the app-open kind loads after one
        if (adsOff) {
            EXPECT_TRUE(presenter->cards.empty());
            // The failure in the log proves that a load was tried; without it, the empty list
            // could just mean that too little time had passed.
            EXPECT_TRUE(t->GetLog().Contains("AppOpen Failed"));
            continue;
        }
        ASSERT_EQ(presenter->cards.size(), 1u);
        EXPECT_EQ(presenter->cards[0].kind, AdKind::AppOpen);
        presenter->close(false);
        // The scene change requested by closing the card takes effect in a following frame.
        t.Frames(1);
        EXPECT_EQ(sceneLoads, 1);
    }
}

// Minimised and restored while a rewarded card shows: the card is not taken for a closed
// app-open advert, the level's scene stays, and the "+20" offer comes back once the next
// rewarded advert is ready.
TEST(DesktopServices, ARestoreDuringARewardedCardKeepsTheSceneAndTheOffer) {
    Testing::TestEngine t;
    TrackingConsent::Store(t->Prefs(), TrackingStatus::kDenied);
    t->Prefs().SetInt(AdController::kStartedKey, 1);
    // From here the clock moves only when the test advances it, so the time away below is exact.
    t->Clock().SetFixed(1'750'000'000'000);
    int sceneLoads = 0;
    t->RegisterScene(AdController::kGameScene, {{}, [&](Platform::Element&) { ++sceneLoads; }});
    // The game scene is already open, which makes the count 1. Closing the app-open card must not
    // load it again.
    t->LoadScene(AdController::kGameScene);
    t.Frames(1);
    const auto settings = ServiceSettingsLoader::Load(t->Assets(), t->Data()).settings;
    DesktopServices services(*t, settings);
    auto presenter = std::make_shared<RecordingPresenter>();
    services.ads->SetPresenter(presenter);
    BuildServiceComponents(t->Canvas(), services);
    t.Frames(120);
    ASSERT_EQ(presenter->cards.size(), 1u);  // the app-open card of a returning player
    presenter->close(false);
    AdController& ads = *AdController::Instance.Get();
    // Steps up to 7200 frames, 120 seconds at 60 frames each, and stops as soon as a rewarded
    // advert is ready. The return value tells whether it came in time.
    const auto untilReady = [&] {
        for (int i = 0; i < 60 * 120 && !ads.RewardedReady(); ++i) t.Frames(1);
        return ads.RewardedReady();
    };
    ASSERT_TRUE(untilReady());
    Platform::Element* offer = t->Canvas().CreateChild("Offer");  // built after the load
    offer->AddComponent<Platform::Image>()->SetRaycastTarget(true);
    // The inner call adds the button first, because the offer's constructor takes it.
    offer->AddComponent<RewardedAdButton>(offer->AddComponent<Platform::Button>());
    t.Frames(2);
    // The scale serves as the visibility of the offer: 1 is shown, 0 is hidden.
    EXPECT_EQ(offer->LocalScale().x, 1.f);

    ads._RewardedAdCall();
    // The recorder's close now belongs to the rewarded card, as the callback of the app-open card
    // has been replaced.
    ASSERT_EQ(presenter->cards.size(), 2u);
    t.Frames(1);
    EXPECT_EQ(offer->LocalScale().x, 0.f) << "no offer over the card";
    ads.OnApplicationPause(true);
    // Thirty-one minutes, 1,860,000 ms, pass between pause and return with no frame in between.
    // Even after such an absence no third card may appear and the scene may not be reloaded.
    t->Clock().Advance(31LL * 60 * 1000);
    ads.OnApplicationPause(false);
    t.Frames(2);
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_EQ(presenter->cards.size(), 2u);
    presenter->close(false);
    // The advert just shown is used up, so the offer can come back only after another one has
    // loaded.
    ASSERT_TRUE(untilReady());
    t.Frames(1);
    EXPECT_EQ(offer->LocalScale().x, 1.f);
    EXPECT_EQ(sceneLoads, 1);
}

// The consent question asked again: it comes first, and the app-open card that loads
// meanwhile waits for its answer instead of covering it.
TEST(DesktopServices, TheAppOpenCardWaitsForTheConsentAnswer) {
    Testing::TestEngine t;
    // Marks a returning player but stores no consent answer, so both the prompt and the app-open
    // card are due at this start.
    t->Prefs().SetInt(AdController::kStartedKey, 1);
    t->RegisterScene(AdController::kGameScene, {});
    const auto settings = ServiceSettingsLoader::Load(t->Assets(), t->Data()).settings;
    DesktopServices services(*t, settings);
    auto presenter = std::make_shared<RecordingPresenter>();
    services.ads->SetPresenter(presenter);
    BuildServiceComponents(t->Canvas(), services);
    t.Frames(240);  // well past the app-open load
    // Together with the empty card list, this line shows that the card is loaded and held back,
    // not merely late.
    ASSERT_TRUE(t->GetLog().Contains("AppOpen loaded"));
    EXPECT_TRUE(presenter->cards.empty());
    // The prompt hangs under the persistent root and not under the scene's canvas, so it is
    // searched for there.
    Platform::Element* allow = t->PersistentRoot().FindInSubtree(ConsentPromptNames::kAllow);
    ASSERT_NE(allow, nullptr);
    const Platform::Vec3 at = allow->Position();
    // Press and release at the same point make a click on the button, so the answer takes the same
    // way through the engine as a player's would.
    t->PointerDown(0, {at.x, at.y});
    t->PointerUp(0, {at.x, at.y});
    t.Frames(2);
    EXPECT_EQ(t->PersistentRoot().FindInSubtree(ConsentPromptNames::kRoot), nullptr);
    ASSERT_EQ(presenter->cards.size(), 1u);
    EXPECT_EQ(presenter->cards[0].kind, AdKind::AppOpen);
}

}  // namespace
}  // namespace Lexora
