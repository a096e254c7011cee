// SPDX-License-Identifier: GPL-3.0-or-later
// The game scene with the run's services, as the game starts it: links from the command line
// and from a second start, the window's minimise and restore, the start of play, the
// developer's hidden button, the free-games page and the guard on popup buttons.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/GameRunner.h"
#include "app/SceneNames.h"
#include "app/ads/HouseAdCards.h"
#include "app/popups/NotEnoughCoinsPanel.h"
#include "app/popups/PopupIds.h"
#include "app/popups/PopupParts.h"
#include "app/scenes/AppPause.h"
#include "app/scenes/SceneControls.h"
#include "game/GameController.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessApp.h"
#include "services/DesktopServices.h"
#include "services/ads/AdController.h"
#include "services/links/LinkHandover.h"
#include "services/reminders/DesktopNotifications.h"
#include "ui/popups/PopupController.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {
namespace {

using Platform::Element;
using Platform::Headless::HeadlessApp;
using Platform::Headless::HeadlessOptions;

// Seconds per frame, at 30 frames a second.
constexpr double kFrame = 1.0 / 30;

struct ServicesScene {
    std::unique_ptr<HeadlessApp> app;
    std::unique_ptr<RunServices> services;

    explicit ServicesScene(AppOptions options, const std::string& settings = {}, bool fonts = false,
                           bool adverts = false) {
        HeadlessOptions o;
        o.assetsDir = LEXORA_ASSETS_DIR;
        o.fonts = fonts;
        o.frameTime = kFrame;
        app = std::make_unique<HeadlessApp>(o);
        if (!settings.empty()) std::ofstream(app->DataDir() + "/settings.json") << settings;
        options.consent = "denied";
        options.adsOff = !adverts;
        Eng().Clock().SetFixed(1'780'300'000'000);
        services = std::make_unique<RunServices>(Eng(), options, app->DataDir());
        StartGame(Eng(), kGameScene, {}, services->SceneRun(options, Eng()));
        Step(2);
    }
    ~ServicesScene() {
        AppPause::Set(false);
        services.reset();
    }
    Platform::Engine& Eng() { return app->GetEngine(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Eng().Clock().Advance(static_cast<std::int64_t>(std::lround(kFrame * 1000)));
            app->Step(1);
        }
    }
    bool StepUntil(const std::function<bool()>& condition, double seconds = 3) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !condition(); ++i) Step();
        return condition();
    }
    bool Logged(const std::string& text) { return Eng().GetLog().Contains(text); }
    std::string Screen() {
        ScreenController* screens = ScreenController::Instance();
        return screens ? screens->CurrentScreenId() : "";
    }
    Element* Find(const char* name) { return Eng().Canvas().FindInSubtree(name); }
    void Tap(Element* e) {
        ASSERT_NE(e, nullptr);
        app->Click(e->Position().XY());
    }
};

TEST(ServicesScene, ACommandLineLinkStartsAnUnlockedLevelAndALockedOneIsOnlyLogged) {
    AppOptions open;
    open.link = "lexora://level/1";
    ServicesScene unlocked(open);
    ASSERT_TRUE(
        unlocked.StepUntil([&] { return unlocked.Logged("Starting level 1 from a link"); }));
    // The message comes first; two more frames let the screen change finish.
    unlocked.Step(2);
    EXPECT_EQ(unlocked.Screen(), ScreenController::GameScreenId);
    ASSERT_TRUE(GameController::Instance()->CurrentActiveLevel().has_value());
    // The first scene is taken down by hand, services before app, so that the second one does not
    // share the static instances with it. Its destructor still runs at the end of the test, when
    // resetting the empty pointer does nothing.
    unlocked.services.reset();
    unlocked.app.reset();

    AppOptions locked;
    locked.link = "lexora://level/40";
    ServicesScene later(locked);
    // The refusal has to be seen in the log first; otherwise the main screen could simply mean
    // that the link had not been handled yet.
    ASSERT_TRUE(later.StepUntil([&] { return later.Logged("Level 40 is locked"); }));
    EXPECT_EQ(later.Screen(), ScreenController::MainScreenId);
}

TEST(ServicesScene, ALinkHandedOverByASecondStartReachesTheRunningGame) {
    ServicesScene scene({});
    // The socket path is derived from the data folder, which is how a second start finds the
    // running game with the same folder.
    const LinkHandover::Sent sent =
        LinkHandover::Send(LinkHandover::SocketPathFor(scene.app->DataDir()), "lexora://level/1");
    // Delivery only means that the link was handed over. The game acts on it in a later frame,
    // hence the wait below.
    ASSERT_EQ(sent.result, LinkHandover::SendResult::Delivered) << sent.message;
    ASSERT_TRUE(
        scene.StepUntil([&] { return scene.Logged("Received dynamic link lexora://level/1"); }));
    scene.Step(2);
    EXPECT_EQ(scene.Screen(), ScreenController::GameScreenId);
}

TEST(ServicesScene, MinimisedTheRemindersShowRestoredTheAppOpenAdvertIsTriedAgain) {
    ServicesScene scene({}, R"({"reminders":{"delayMinutes":1}})");
    DesktopNotifications& notifications = *scene.services->Services().notifications;
    AdController* ads = AdController::Instance.Get();
    ASSERT_NE(ads, nullptr);
    scene.Tap(scene.Find(GameSceneNames::kPlayButton));  // playing: no app-open adverts
    scene.Step(2);
    EXPECT_TRUE(ads->m_game_started);

    // In the foreground the reminder's time passes unseen.
    scene.Eng().Clock().Advance(61'000);
    scene.Step(2);
    notifications.WaitIdle();
    EXPECT_EQ(notifications.ShownCount(), 0);
    EXPECT_FALSE(scene.Logged("[Reminders] No desktop notification service is reachable"));

    AppPause::Set(true);
    scene.Eng().Clock().Advance(61'000);
    scene.Step(2);
    notifications.WaitIdle();
    EXPECT_TRUE(notifications.ShownCount() == 1 ||
                scene.Logged("[Reminders] No desktop notification service is reachable"));

    // Back after a minute: restoring a window is not opening the game.
    AppPause::Set(false);
    EXPECT_FALSE(scene.Logged("Paush Status False So Showing App Open"));
    EXPECT_TRUE(scene.Logged("no app-open advert"));
    AppPause::Set(true);
    scene.Eng().Clock().Advance(31LL * 60'000);
    AppPause::Set(false);
    EXPECT_TRUE(scene.Logged("Paush Status False So Showing App Open"));
    EXPECT_FALSE(ads->m_game_started);
}

TEST(ServicesScene, WithAdvertsOffTheAppOpenLimitKeepsTheScreenThePlayerOpened) {
    ServicesScene scene({});
    // The reference turns false once its element is destroyed. Holding at the end, it proves that
    // the scene was not rebuilt, which looking the element up by name again could not show.
    const Platform::Ref<Element> screens(scene.Find(GameSceneNames::kScreens));
    ASSERT_TRUE(screens);
    scene.Tap(scene.Find(GameSceneNames::kPacksButton));
    scene.Step(2);
    ASSERT_EQ(scene.Screen(), ScreenController::PackScreenId);
    // The wait is raised to 10 seconds, about 300 frames, because the limit may pass later than
    // the default wait allows.
    ASSERT_TRUE(scene.StepUntil([&] { return scene.Logged("AppOpen Failed Limit Exided"); }, 10));
    scene.Step(3);
    EXPECT_TRUE(scene.Logged("[AdController] The game scene is already up: it is not reloaded"));
    // The same scene, still on the screen the player chose.
    EXPECT_TRUE(screens);
    EXPECT_EQ(scene.Screen(), ScreenController::PackScreenId);
}

TEST(ServicesScene, TheDevelopersHiddenButtonFreeGamesAndGuardedPopupButtons) {
    AppOptions developer;
    developer.developer = true;
    ServicesScene scene(developer);
    Element* title = scene.Find(GameSceneNames::kTitle);
    Element* revealed = scene.Find(SceneControlNames::kCheatLevelButton);
    ASSERT_NE(revealed, nullptr);
    // The button exists from the start but is inactive; the five taps on the title below reveal
    // it.
    EXPECT_FALSE(revealed->ActiveSelf());
    for (int i = 0; i < 5; ++i) scene.Tap(title);
    ASSERT_TRUE(revealed->ActiveSelf());
    // Read before the tap, so the check is for one more level and does not depend on the starting
    // progress.
    const int before = GameController::Instance()->LastCompletedLevelNumber();
    scene.Tap(revealed);
    EXPECT_EQ(GameController::Instance()->LastCompletedLevelNumber(), before + 1);

    scene.Tap(scene.Find(SceneControlNames::kFreeGamesButton));
    // The whole list is compared: one tap opens one page, and the title taps opened none.
    EXPECT_EQ(scene.app->OpenedUrls(),
              std::vector<std::string>{scene.services->Services().Settings().freeGamesUrl});

    // A popup's buttons wait a moment after it shows before they take a tap.
    auto* popups = scene.Eng().FindComponent<PopupController>();
    popups->Show("not_enough_coins");
    scene.Step(1);
    auto* ok = scene.Find(PopupNames::kNotEnoughCoins)
                   ->FindInSubtree(PopupNames::kOkButton)
                   ->GetComponentInChildren<Platform::Button>();
    ASSERT_NE(ok, nullptr);
    // One frame after Show the button is visible but must still refuse taps, so a press meant for
    // the game cannot answer the popup.
    EXPECT_FALSE(ok->Interactable());
    scene.Step(10);  // a third of a second
    EXPECT_TRUE(ok->Interactable());
}

TEST(ServicesScene, TheFreeGamesLabelStaysClearOfItsPillsRoundEnds) {
    // Real fonts are loaded because the check measures the width of the text.
    ServicesScene scene(AppOptions{}, {}, /*fonts=*/true);
    // The limit is the width less half the height. A pill of 300 by 80 allows a label of 260;
    // centred, it reaches 20 into each rounded end, a quarter of the height.
    Element* pill = scene.Find(SceneControlNames::kFreeGamesButton);
    ASSERT_NE(pill, nullptr);
    Element* label = pill->FindInSubtree("label");
    ASSERT_NE(label, nullptr);
    auto* text = label->GetComponent<Platform::Text>();
    ASSERT_NE(text, nullptr);
    // The ends are half-discs; a label reaching into them looks pressed against the edge.
    EXPECT_LE(text->PreferredWidth(), pill->Width() - pill->Height() / 2)
        << "pill " << pill->Width() << " x " << pill->Height();
}

// The rewarded-advert pill above the extra-words counter is wider than the counter: it lines
// up with the counter's left edge instead of running to the screen's.
TEST(ServicesScene, TheRewardedAdvertButtonKeepsTheCountersMarginFromTheScreenEdge) {
    ServicesScene scene({});
    Element* pill = scene.Find(SceneControlNames::kRewardedAdButton);
    Element* counter = scene.Find(GameSceneNames::kExtraWords);
    ASSERT_NE(pill, nullptr);
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(pill->Parent(), counter->Parent());
    // Left edges in their common parent (the pill scales in once an advert is ready).
    const auto left = [](Element* e) {
        // The pivot is the fraction of the width left of the position: at x 100, width 200 and
        // pivot 0.5 the edge is at 0. The results compare only while both elements share a parent
        // and anchors.
        return e->AnchoredPosition().x - e->SizeDelta().x * e->Pivot().x;
    };
    EXPECT_NEAR(left(pill), left(counter), 1.0f);
}

TEST(ServicesScene, WithoutTheDeveloperSwitchTheTitleHidesNothingInARelease) {
    // The button is expected in a developer build even without the switch, so the checks below
    // would not apply there.
    if (RunServices::kDeveloperBuild) GTEST_SKIP() << "a developer build always has the button";
    ServicesScene scene({});
    // Null means that the button was never made. A merely hidden one would still be found, as the
    // developer test above shows.
    EXPECT_EQ(scene.Find(SceneControlNames::kCheatLevelButton), nullptr);
    EXPECT_EQ(scene.Find(SceneControlNames::kCheatSpot), nullptr);
}

// Out of coins: the popup offers the rewarded video when one is ready, and its button shows
// it; with none ready it says so and the button is a plain OK.
TEST(ServicesScene, NotEnoughCoinsOffersTheVideoWhenOneIsReadyAndSaysSoWhenNot) {
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "a video is ready" : "no video");
        ServicesScene scene({}, R"({"ads":{"house":{"rewarded":{"fillRate":1.0}}}})", false,
                            /*adverts=*/ready);
        if (ready) {
            // The rewarded kind loads some seconds after the advert service starts.
            ASSERT_TRUE(scene.StepUntil(
                [] {
                    const AdController* a = AdController::Instance.Get();
                    return a && a->RewardedReady();
                },
                30));
        }
        PopupController* popups = scene.Eng().FindComponent<PopupController>();
        ASSERT_NE(popups, nullptr);
        popups->Show(PopupIds::kNotEnoughCoins);
        scene.Step(15);  // past the fade-in and the guard on its buttons
        const VideoOffer* shown = scene.Eng().FindComponent<VideoOffer>();
        ASSERT_NE(shown, nullptr);
        const VideoOffer& offer = *shown;
        Element* popup = offer.GetElement();
        EXPECT_EQ(offer.Offering(), ready);
        ASSERT_NE(offer.message.Get(), nullptr);
        ASSERT_NE(offer.buttonLabel.Get(), nullptr);
        const std::string note = offer.message.Get()->GetText();
        if (ready) {
            EXPECT_NE(note.find("Watch a short video to earn 20 coins"), std::string::npos) << note;
            EXPECT_EQ(offer.buttonLabel.Get()->GetText(), "Watch video +20");
        } else {
            EXPECT_EQ(note, VideoOffer::kNoVideo);
            EXPECT_EQ(offer.buttonLabel.Get()->GetText(), "OK");
        }
        scene.Tap(popup->FindInSubtree(PopupNames::kOkButton));
        scene.Step(2);
        const Element* card = scene.Eng().PersistentRoot().FindInSubtree(HouseAdNames::kRoot);
        EXPECT_EQ(card != nullptr, ready) << "the button shows the video only when offered";
    }
}

}  // namespace
}  // namespace Lexora
