// SPDX-License-Identifier: GPL-3.0-or-later
// A player's first two days with the services, headless, on the shipped assets and the
// services the game ships with (the house adverts' fill rates raised to 1 through the data
// folder's settings, so no load is left to chance): a cold start through the start-up
// scene, the consent question, a house app-open card shown and dismissed, the daily gift on
// the next UTC day (the coins 5 s after the tap, saved), a rewarded advert watched to its
// end (+20 coins, "reward_success"), the dimmer, and an interstitial at the level countdown.
// Pictures of each step are kept in the test's temporary folder.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "app/AppOptions.h"
#include "app/GameRunner.h"
#include "app/SceneNames.h"
#include "app/ads/HouseAdCards.h"
#include "app/popups/PopupParts.h"
#include "app/scenes/SceneControls.h"
#include "app/scenes/StartupScene.h"
#include "game/GameController.h"
#include "platform/DataDirectory.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/headless/HeadlessApp.h"
#include "services/attribution/ConsentPrompt.h"
#include "services/gift/DailyGiftManager.h"
#include "ui/FocusRing.h"
#include "ui/popups/PopupController.h"

namespace Lexora {
namespace {

using Platform::Element;
using Platform::Vec2;
using Platform::Headless::HeadlessApp;
using Platform::Headless::HeadlessOptions;
using Platform::Headless::Rgba8;

constexpr std::int64_t kDayMillis = 86'400'000;
constexpr std::int64_t kJune1 = 1'780'272'000'000;  // 2026-06-01 00:00 UTC
constexpr double kFrame = 1.0 / 30;

int Brightness(Rgba8 p) {
    return (p.r + p.g + p.b) / 3;
}

struct Journey : ::testing::Test {
    std::unique_ptr<HeadlessApp> app;
    std::unique_ptr<RunServices> services;
    AppOptions options;

    Journey() {
        HeadlessOptions o;
        o.assetsDir = LEXORA_ASSETS_DIR;
        o.frameTime = kFrame;
        app = std::make_unique<HeadlessApp>(o);
        // Every advert fills: the retries are the unit tests' business. The pacing lets
        // every kind show early (an app-open card at the first start, an interstitial after
        // a level): its rules are the unit tests' business too.
        std::ofstream(app->DataDir() + "/settings.json")
            << R"({"ads":{"house":{"appOpen":{"fillRate":1.0},"interstitial":{"fillRate":1.0},)"
               R"("rewarded":{"fillRate":1.0}},)"
               R"("pacing":{"appOpenOnFirstStart":true,"levelsBeforeFirstInterstitial":1,)"
               R"("levelsBetweenInterstitials":3,"playMinutesBeforeFirstInterstitial":0,)"
               R"("playMinutesBetweenInterstitials":0}}})";
        Eng().Clock().SetFixed(kJune1 + kDayMillis - 60'000);  // 23:59 UTC on day one
        services = std::make_unique<RunServices>(Eng(), options, app->DataDir());
        StartGame(Eng(), kGameScene, {}, services->SceneRun(options, Eng()),
                  /*throughStartup=*/true);
    }
    ~Journey() override {
        services.reset();  // before the engine, as the game does
    }

    Platform::Engine& Eng() { return app->GetEngine(); }
    /// Frames, the wall clock keeping pace.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Eng().Clock().Advance(static_cast<std::int64_t>(std::lround(kFrame * 1000)));
            app->Step(1);
        }
    }
    void Seconds(double s) { Step(static_cast<int>(std::lround(s / kFrame))); }
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds / kFrame); ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
    Element* Find(const char* name) {
        if (Element* e = Eng().PersistentRoot().FindInSubtree(name)) return e;
        return Eng().Canvas().FindInSubtree(name);
    }
    bool Shown(const char* name) {
        Element* e = Find(name);
        return e && e->ActiveInHierarchy();
    }
    void Tap(const char* name) {
        Element* e = Find(name);
        ASSERT_NE(e, nullptr) << name;
        app->Click(e->Position().XY());
    }
    void Tap(Element& e) { app->Click(e.Position().XY()); }
    void Snapshot(const std::string& name) {
        const std::string path = ::testing::TempDir() + "lexora-journey-" + name + ".png";
        std::string error;
        EXPECT_TRUE(app->RenderToPng(path, &error)) << error;
        ::testing::Test::RecordProperty("screenshot_" + name, path);
    }
    GameController* Game() { return GameController::Instance(); }
    std::optional<std::string> TopPopup() {
        auto* popups = Eng().FindComponent<PopupController>();
        return popups ? popups->TopPopupId() : std::nullopt;
    }
    std::string SaveFile() { return Eng().Data().Read("save.json").value_or(""); }
};

TEST_F(Journey, ColdStartGiftRewardedAdvertDimmerAndInterstitial) {
    // ---- the start-up scene, then the game ----
    EXPECT_EQ(Eng().CurrentSceneName(), std::string(""));
    Step();
    ASSERT_EQ(Eng().CurrentSceneName(), kStartupScene);
    Snapshot("startup");
    // The load runs on its own thread in real time; frames here take none.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Eng().CurrentSceneName() != kGameScene && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Step();
    }
    ASSERT_EQ(Eng().CurrentSceneName(), kGameScene);

    // ---- the consent question, asked once ----
    ASSERT_TRUE(StepUntil([&] { return Shown(ConsentPromptNames::kRoot); }, 2));
    Snapshot("consent-prompt");
    Tap(ConsentPromptNames::kDeny);
    Step();
    EXPECT_FALSE(Shown(ConsentPromptNames::kRoot));

    // ---- a house app-open card after the cold start; closing it keeps the game scene ----
    ASSERT_TRUE(StepUntil([&] { return Shown(HouseAdNames::kRoot); }, 5));
    Snapshot("app-open");
    EXPECT_TRUE(Eng().GetLog().Contains("AppOpen loaded"));
    // Midnight passes while the card is up: the reloaded game finds the gift due.
    Eng().Clock().Advance(120'000);
    Tap(HouseAdNames::kClose);
    Step(2);
    EXPECT_FALSE(Shown(HouseAdNames::kRoot));
    EXPECT_TRUE(Eng().GetLog().Contains("Open ad dismissed event = "));
    Seconds(1);
    EXPECT_NE(TopPopup(), std::optional<std::string>("daily_gift")) << "the scene was not rebuilt";
    // The game scene built again, as the next start builds it, finds the gift due.
    Eng().LoadScene(kGameScene);
    Step(2);

    // ---- the daily gift of day two ----
    ASSERT_TRUE(
        StepUntil([&] { return TopPopup() == std::optional<std::string>("daily_gift"); }, 2));
    Seconds(0.5);
    // The rebuilt scene's focus ring answers the keys, over the gift popup's controls.
    Eng().KeyPress({Platform::Key::Tab, 0});
    Step();
    const FocusRing* ring = Eng().FindComponent<FocusRing>();
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(ring->Focused(), nullptr);
    EXPECT_TRUE(ring->Focused()->GetElement()->IsDescendantOf(Find(PopupNames::kDailyGift)));
    const int coinsBefore = Game()->Coins();
    Element* box = Find((std::string(PopupNames::kGiftBox) + "1").c_str());
    ASSERT_NE(box, nullptr);
    Tap(*box);
    Seconds(1.0 + 0.75);
    Snapshot("daily-gift-opening");
    Seconds(2.1);  // 3.85 s after the tap
    EXPECT_EQ(Game()->Coins(), coinsBefore);
    Seconds(1.25);  // 5.1 s
    const int gift = Game()->Coins() - coinsBefore;
    EXPECT_GE(gift, 20);
    EXPECT_LT(gift, 200);
    EXPECT_NE(SaveFile().find("\"coins\":" + std::to_string(coinsBefore + gift)),
              std::string::npos);
    EXPECT_NE(SaveFile().find(R"("daily_gift_manager_new":{"timestamp":"20260602"})"),
              std::string::npos);

    // ---- play: the rewarded advert, watched to its end ----
    Tap(GameSceneNames::kPlayButton);
    Seconds(1);
    Element* rewarded = Find(SceneControlNames::kRewardedAdButton);
    ASSERT_NE(rewarded, nullptr);
    ASSERT_TRUE(StepUntil([&] { return rewarded->LocalScale().x > 0.5f; }, 25));
    const int coinsBeforeVideo = Game()->Coins();
    Tap(*rewarded);
    ASSERT_TRUE(Shown(HouseAdNames::kRoot));
    Seconds(5);
    Snapshot("rewarded-countdown");
    Seconds(10.2);
    Tap(HouseAdNames::kClose);
    Step(2);
    EXPECT_EQ(Game()->Coins(), coinsBeforeVideo + 20);
    // The card said "Reward earned": no popup asks for a second click.
    EXPECT_EQ(TopPopup(), std::nullopt);
    EXPECT_NE(SaveFile().find("\"coins\":" + std::to_string(coinsBeforeVideo + 20)),
              std::string::npos);
    Seconds(0.5);

    // ---- the dark style's switch: the screens are made again in it, on the same level ----
    const Vec2 spot{540, 1300};
    const int lit = Brightness(app->PixelAt(spot));
    const int level = Game()->CurrentActiveLevel()->levelData->GameLevelNumber;
    Tap(SceneControlNames::kDarkSwitch);
    Seconds(0.6);
    EXPECT_EQ(app->GetEngine().Prefs().GetInt("theme"), 1);
    EXPECT_EQ(Game()->CurrentActiveLevel()->levelData->GameLevelNumber, level);
    Snapshot("dark-style");
    EXPECT_LT(Brightness(app->PixelAt(spot)), lit * 3 / 4);
    Tap(SceneControlNames::kDarkSwitch);
    Seconds(0.6);
    EXPECT_EQ(app->GetEngine().Prefs().GetInt("theme"), 0);

    // ---- the level countdown runs out: an interstitial ----
    Game()->StartLevel(Game()->LastCompletedLevelNumber() + 1);
    Step();
    ASSERT_TRUE(Shown(HouseAdNames::kRoot));
    EXPECT_TRUE(Shown(HouseAdNames::kCountdown));
    EXPECT_FALSE(Shown(HouseAdNames::kClose));
    Seconds(2);
    Snapshot("interstitial");
    Seconds(3.1);
    ASSERT_TRUE(Shown(HouseAdNames::kClose));
    Tap(HouseAdNames::kClose);
    Step(2);
    EXPECT_FALSE(Shown(HouseAdNames::kRoot));
    EXPECT_EQ(Eng().CurrentSceneName(), kGameScene);
}

}  // namespace
}  // namespace Lexora
