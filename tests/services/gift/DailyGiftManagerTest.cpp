// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <nlohmann/json.hpp>

#include "foundation/SaveManager.h"
#include "platform/DataDirectory.h"
#include "platform/Element.h"
#include "services/GameBonusCoins.h"
#include "services/gift/DailyGiftManager.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

// Clock times in these tests are UTC milliseconds, so a day is 1440 * 60000 = 86,400,000, and a
// time of day is added to kJan5 as minutes: 23 * 60 * kMinute is 23:00.
constexpr std::int64_t kMinute = 60000;
constexpr std::int64_t kDay = 1440 * kMinute;
constexpr std::int64_t kJan5 = 1767571200000;  // 2026-01-05 00:00 UTC

// Keeps just the id of each popup asked for. The closed callback is dropped without being run, so
// nothing that waits on it will happen here.
struct RecordingPopups : IPopupController {
    std::vector<std::string> shown;
    void Show(const std::string& id, std::optional<PopupData>, PopupClosed) override {
        shown.push_back(id);
    }
};

// Notes the amount together with the engine's game time, so a test can measure the delay after a
// pick. The engine pointer must be set before the first grant, because GiveBonusCoins reads the
// time through it.
struct RecordingCoins : IBonusCoins {
    std::vector<std::pair<int, double>> grants;  // amount, game time
    Platform::Engine* engine = nullptr;
    /// Run with each grant, as the game's grant saves.
    std::function<void()> onGrant;
    void GiveBonusCoins(int coins) override {
        grants.push_back({coins, engine->Time().Time()});
        // Runs after the grant is recorded, so a callback already finds it in the list.
        if (onGrant) onGrant();
    }
};

// The local time zone must play no part: every test runs in a zone far from UTC.
struct ScopedTimeZone {
    std::string saved;
    // Tells an unset TZ from one set to an empty string; the destructor unsets the variable in the
    // first case and writes it back in the second.
    bool had;
    explicit ScopedTimeZone(const char* zone) {
        const char* tz = std::getenv("TZ");
        had = tz != nullptr;
        // Copied before setenv below, which may invalidate the pointer that getenv returned.
        if (had) saved = tz;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (had)
            ::setenv("TZ", saved.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
};

// Each test runs once per zone. StartScene builds a scene on the engine's data folder, EndScene
// removes it, and the next StartScene finds what was saved, like a game closed and opened again.
// The zone is the first member, so it is in force before the engine is built and is put back after
// the engine is gone.
struct DailyGiftTest : ::testing::TestWithParam<const char*> {
    ScopedTimeZone zone{GetParam()};
    Testing::TestEngine t;
    RecordingPopups popups;
    std::shared_ptr<RecordingCoins> coins = std::make_shared<RecordingCoins>();
    // Belongs to the current scene: set by StartScene and not to be used after EndScene.
    Quillfeather::SaveManager* saves = nullptr;

    DailyGiftTest() { coins->engine = t.engine.get(); }
    // One start of the game scene at the given UTC time, on the test's data folder.
    DailyGiftManager* StartScene(std::int64_t utcMillis, bool debug = false, bool dev = false) {
        // The clock is fixed before the component exists, so its first check sees this time.
        // Running frames moves game time but not this clock; a test moves it by calling SetFixed
        // again.
        t->Clock().SetFixed(utcMillis);
        popups.shown.clear();
        Platform::Element* root = t->Canvas().CreateChild("Scene");
        saves = root->CreateChild("Saves")->AddComponent<Quillfeather::SaveManager>();
        auto* gift = root->CreateChild("Gift")->AddComponent<DailyGiftManager>();
        gift->popupController = &popups;
        gift->bonusCoins = coins;
        gift->debugShowPopup = debug;
        gift->developmentBuild = dev;
        // The last two numbers bound the amount: 20 can be drawn, 200 cannot.
        gift->giftInfos = {{"coins", 0, nullptr, 20, 200}};
        // The manager's fields are filled in before this frame, and callers look at the popups and
        // the stamp straight after it.
        t.Frames(1);
        return gift;
    }
    // Saves nothing itself: a test that wants the stamp to reach the next scene calls
    // saves->Save() first.
    void EndScene() {
        t->Canvas().FindChild("Scene")->Destroy();
        t.Frames(1);
    }
    // Takes the whole JSON value of the section, not just the date, so malformed sections can be
    // written too. It replaces the entire save file and is called before StartScene, which loads
    // it.
    void WriteStamp(const std::string& json) {
        ASSERT_TRUE(t->Data().Write("save.json", R"({"daily_gift_manager_new":)" + json + "}"));
    }
};

TEST_P(DailyGiftTest, AFirstRunStampsTodayAndTheGiftComesAtTheNextUtcMidnight) {
    auto* gift = StartScene(kJan5 + 23 * 60 * kMinute);  // 23:00 UTC
    EXPECT_EQ(gift->lastGiftTimestampNew, "20260105");
    EXPECT_TRUE(popups.shown.empty());
    saves->Save();
    EXPECT_NE(
        t->Data().Read("save.json")->find(R"("daily_gift_manager_new":{"timestamp":"20260105"})"),
        std::string::npos);
    EndScene();

    StartScene(kJan5 + kDay - kMinute);  // 23:59 UTC on the same day
    EXPECT_TRUE(popups.shown.empty());
    EndScene();
    StartScene(kJan5 + kDay);  // 00:00 UTC the next day: exactly one day
    EXPECT_EQ(popups.shown, std::vector<std::string>{"daily_gift"});
}

TEST_P(DailyGiftTest, DueChecksAroundMidnightAFutureStampAndBadStamps) {
    struct Case {
        const char* stamp;
        std::int64_t now;
        bool due;
        bool error;
    };
    // A gift is due from the midnight that ends the stamped day. Stamp 20260110 with kJan5 + 6 *
    // kDay is 11 January 00:00, so it is due; one minute earlier it is not. 2024 is a leap year,
    // so 29 February parses, while the same day in 2025 is an error. A stamp that does not parse
    // is never due.
    const Case cases[] = {
        {"20260105", kJan5 + kDay - kMinute, false, false},
        {"20260105", kJan5 + kDay, true, false},
        {"20260104", kJan5 + 12 * 60 * kMinute, true, false},
        {"20260110", kJan5 + kDay, false, false},  // the clock was set back
        {"20260110", kJan5 + 6 * kDay - kMinute, false, false},
        {"20260110", kJan5 + 6 * kDay, true, false},
        {"20240229", kJan5, true, false},
        {"20250229", kJan5, false, true},
        {"20261301", kJan5, false, true},
        {"2026015", kJan5, false, true},
        {"2026-1-5", kJan5, false, true},
        {"202601051", kJan5, false, true},
        {"", kJan5, false, true},
    };
    auto* gift = StartScene(kJan5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        // Without this, the message from an earlier bad stamp would still be found when a good one
        // is checked.
        t->GetLog().ClearLines();
        t->Clock().SetFixed(c.now);
        gift->lastGiftTimestampNew = c.stamp;
        EXPECT_EQ(gift->CheckTimestamp(), c.due);
        EXPECT_EQ(t->GetLog().Contains("is not a yyyyMMdd date"), c.error);
    }
}

TEST_P(DailyGiftTest, ABadStampOpensNoPopupEvenWithTheSwitchAndIsSavedBackUnchanged) {
    WriteStamp(R"({"timestamp":"2026-01-05"})");
    // Three days have passed and both switches are on, so the unreadable stamp is the one thing
    // left that can hold the popup back.
    auto* gift = StartScene(kJan5 + 3 * kDay, true, true);
    EXPECT_TRUE(popups.shown.empty());
    EXPECT_EQ(gift->lastGiftTimestampNew, "2026-01-05");
    saves->Save();
    EXPECT_NE(t->Data().Read("save.json")->find(R"({"timestamp":"2026-01-05"})"),
              std::string::npos);
    EndScene();

    WriteStamp(R"({"other":1})");  // a section without the stamp
    StartScene(kJan5 + 3 * kDay);
    EXPECT_TRUE(popups.shown.empty());
    EXPECT_TRUE(t->GetLog().Contains("is not a yyyyMMdd date"));
}

TEST_P(DailyGiftTest, TheDevelopmentSwitchOpensThePopupOnAGivenDayOnlyInADevelopmentBuild) {
    // The stamp is the current day, so no gift is due and a popup can come from the switch alone.
    WriteStamp(R"({"timestamp":"20260105"})");
    StartScene(kJan5 + kMinute, true, false);
    EXPECT_TRUE(popups.shown.empty());
    EndScene();
    StartScene(kJan5 + kMinute, true, true);
    EXPECT_EQ(popups.shown, std::vector<std::string>{"daily_gift"});
}

TEST_P(DailyGiftTest, APickStampsTodayAndTheCoinsArriveFiveSecondsLater) {
    WriteStamp(R"({"timestamp":"20260101"})");
    auto* gift = StartScene(kJan5 + 10 * 60 * kMinute);
    ASSERT_EQ(popups.shown.size(), 1u);
    const double pickedAt = t->Time().Time();
    const DailyGiftManager::GiftInfo* picked = gift->PickGift();
    ASSERT_NE(picked, nullptr);
    EXPECT_GE(picked->giftAmount, 20);
    EXPECT_LT(picked->giftAmount, 200);
    // At 60 frames a second this is 4 seconds, still short of the delay; the 70 frames below bring
    // the total to 310, a little over 5 seconds.
    t.Frames(4 * 60);
    EXPECT_TRUE(coins->grants.empty());
    t.Frames(70);
    ASSERT_EQ(coins->grants.size(), 1u);
    EXPECT_EQ(coins->grants[0].first, picked->giftAmount);
    // The grant falls on a frame, so it may be off by up to one frame's length; 1e-9 allows for
    // rounding.
    EXPECT_NEAR(coins->grants[0].second - pickedAt, 5.0, 1.0 / 60 + 1e-9);
    EXPECT_EQ(gift->lastGiftTimestampNew, "20260105");
    saves->Save();  // as the game's bonus-coin grant does
    EndScene();
    StartScene(kJan5 + 23 * 60 * kMinute);  // later the same day: nothing
    EXPECT_TRUE(popups.shown.empty());
}

// The day is marked given in the same save as the coins: a game closed between the pick and
// the grant, after any other save, still has its gift due; a pick just before midnight is
// that day's gift.
TEST_P(DailyGiftTest, TheDayMarkReachesTheFileWithTheCoins) {
    // Reads the stamp from the file, not from the manager. A missing or unparsable file gives an
    // empty string, since parsing is told not to throw.
    const auto savedStamp = [this] {
        const auto text = t->Data().Read("save.json").value_or("");
        const auto doc = nlohmann::json::parse(text, nullptr, false);
        return doc.is_object() ? doc["daily_gift_manager_new"].value("timestamp", "")
                               : std::string();
    };
    WriteStamp(R"({"timestamp":"20260101"})");
    auto* gift = StartScene(kJan5 + 10 * 60 * kMinute);
    ASSERT_NE(gift->PickGift(), nullptr);
    t.Frames(2 * 60);
    saves->Save();  // any event's save while the coins are on their way
    EXPECT_EQ(savedStamp(), "20260101");
    EndScene();  // killed before the grant

    // 23:59:58 on 5 January. The popup comes because the file still holds 20260101.
    gift = StartScene(kJan5 + kDay - 2000);
    EXPECT_EQ(popups.shown, std::vector<std::string>{"daily_gift"});
    std::vector<std::string> stampsAtGrant;
    // Saves inside the grant and reads the file back at once, which shows whether the new stamp
    // was already in place when the coins were given.
    coins->onGrant = [&] {
        saves->Save();
        stampsAtGrant.push_back(savedStamp());
    };
    ASSERT_NE(gift->PickGift(), nullptr);
    // Five seconds on from the pick's clock time, 00:00:03 on 6 January. A stamp taken at the
    // grant would read 20260106; the pick's day is expected.
    t->Clock().SetFixed(kJan5 + kDay + 3000);  // the coins arrive after midnight
    t.Frames(6 * 60);
    // One grant, not two: the pick made in the destroyed scene never pays out.
    ASSERT_EQ(coins->grants.size(), 1u);
    EXPECT_EQ(stampsAtGrant, std::vector<std::string>{"20260105"});
}

TEST_P(DailyGiftTest, AmountsStayWithinTheirBounds) {
    auto* gift = StartScene(kJan5);
    // Equal bounds must give that value, although the upper bound is otherwise excluded.
    gift->giftInfos = {{"coins", 0, nullptr, 50, 50}};
    EXPECT_EQ(gift->PickGift()->giftAmount, 50);
    gift->giftInfos = {{"a", 0, nullptr, 20, 200}, {"b", 0, nullptr, 20, 200}};
    // Both start outside the range, so the first draw replaces them. With 180 possible amounts,
    // 3000 even draws miss a given end about once in eighteen million runs, so both ends can be
    // expected exactly.
    int low = 1000, high = 0;
    for (int i = 0; i < 3000; ++i) {
        const int amount = gift->PickGift()->giftAmount;
        low = std::min(low, amount);
        high = std::max(high, amount);
    }
    EXPECT_EQ(low, 20);
    EXPECT_EQ(high, 199);
    gift->giftInfos.clear();
    EXPECT_EQ(gift->PickGift(), nullptr);
    EXPECT_TRUE(t->GetLog().Contains("[DailyGiftManager] No gifts are configured"));
}

// The zones lie on either side of UTC: at 23:00 UTC on 5 January it is already the 6th in
// Kiritimati, and at 00:00 UTC it is still the 4th in Los Angeles. Code that used the local date
// would fail in one of them.
INSTANTIATE_TEST_SUITE_P(TimeZones, DailyGiftTest,
                         ::testing::Values("Pacific/Kiritimati", "America/Los_Angeles"));

TEST(DailyGiftStamp, FormatsTheUtcDate) {
    ScopedTimeZone zone("Pacific/Kiritimati");
    // The last millisecond of the UTC day, when the local date in this zone is already the 6th.
    EXPECT_EQ(DailyGiftManager::FormatStamp(kJan5 + kDay - 1), "20260105");
    EXPECT_EQ(DailyGiftManager::FormatStamp(kJan5 + kDay), "20260106");
    EXPECT_EQ(DailyGiftManager::FormatStamp(0), "19700101");
    // Zero is a real result here, the start of 1970, and must not be read as a failure.
    EXPECT_EQ(DailyGiftManager::ParseStamp("19700101"), 0);
}

}  // namespace
}  // namespace Lexora
