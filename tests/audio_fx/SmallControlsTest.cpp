// SPDX-License-Identifier: GPL-3.0-or-later
// The small controls and the scene flow, on a stepped clock: the extra-words button's hold,
// the guard on popup buttons, the free-games link, the hidden developer button, the start of play
// and the start-up scene's background load.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio_fx/CheatButton.h"
#include "audio_fx/EnableMeAfterWait.h"
#include "audio_fx/ExtraWordButton.h"
#include "audio_fx/FreeGamesButton.h"
#include "audio_fx/LoadNewScene.h"
#include "audio_fx/LoadingScene.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "services/ads/AdController.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

using Platform::Element;

constexpr double kFrame = 0.01;

// Keeps the ids in the order they were shown. The data is dropped and the closed callback is not
// called, so a popup opened here never reports that it closed.
struct RecordingPopups : IPopupController {
    std::vector<std::string> shown;
    void Show(const std::string& id, std::optional<PopupData>, PopupClosed) override {
        shown.push_back(id);
    }
};

struct SmallControls : ::testing::Test {
    Testing::TestEngine t;
    Element* Add(const char* name) { return t->Canvas().CreateChild(name); }
    // Adding 0.5 rounds to the nearest frame, since a quotient just under a whole number would
    // otherwise lose one. For 0.28 s the sum is about 28.5, which is cut to 28 frames.
    void Seconds(double seconds) { t.Frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
};

// ---- extra-words button ----

TEST_F(SmallControls, TheExtraWordsButtonOpensThePopupAtMostOncePerHalfSecondOfRealTime) {
    Element* e = Add("ExtraWordButton");
    e->AddComponent<Platform::Image>()->SetRaycastTarget(true);
    auto* button = e->AddComponent<Platform::Button>();
    auto* extra = e->AddComponent<ExtraWordButton>(button);
    RecordingPopups popups;
    extra->popupController = &popups;
    t->Time().SetTimeScale(0);  // a paused game: the hold runs on real time
    t.Frames(1, kFrame);

    struct Case {
        double gap;
        std::size_t opened;
    };
    // The hold lies between the two gaps: a second press after 0.3 s is swallowed, one after 0.6 s
    // opens the popup again.
    for (const Case& c : {Case{0.3, 1}, Case{0.6, 2}}) {
        SCOPED_TRACE(c.gap);
        popups.shown.clear();
        // Lets the hold left by the previous case's last press run out, so the first press here
        // counts.
        Seconds(1);
        button->OnClick().Invoke();
        Seconds(c.gap);
        button->OnClick().Invoke();
        EXPECT_EQ(popups.shown.size(), c.opened);
        EXPECT_EQ(popups.shown.front(), "extra_words");
    }
}

TEST_F(SmallControls, TheExtraWordsButtonIsNotStuckWhenHiddenDuringItsHold) {
    Element* e = Add("ExtraWordButton");
    auto* button = e->AddComponent<Platform::Button>();
    auto* extra = e->AddComponent<ExtraWordButton>(button);
    RecordingPopups popups;
    extra->popupController = &popups;
    t.Frames(1, kFrame);
    button->OnClick().Invoke();
    e->SetActive(false);  // the routine that ends the hold dies with the element
    Seconds(1);
    e->SetActive(true);
    button->OnClick().Invoke();
    // The press after showing again counts only if hiding released the hold. A hold left set would
    // keep this at 1.
    EXPECT_EQ(popups.shown.size(), 2u);
    // Disabled, the button no longer reaches the popup.
    extra->SetEnabled(false);
    // Waits out the hold of the last press, so the silence that follows comes from the disabling
    // alone.
    Seconds(1);
    button->OnClick().Invoke();
    EXPECT_EQ(popups.shown.size(), 2u);
}

// ---- popup buttons ----

TEST_F(SmallControls, AGuardedButtonIgnoresTapsForAThirdOfASecondEachTimeItIsShownEvenPaused) {
    Element* popup = Add("Popup");
    Element* e = popup->CreateChild("OkButton");
    auto* button = e->AddComponent<Platform::Button>();
    // The guard sits on the popup and is handed the button, so hiding and showing the popup is
    // what restarts the wait.
    popup->AddComponent<EnableMeAfterWait>(button);
    t->Time().SetTimeScale(0);
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        // No frame has run in the first pass, so the button must be locked as soon as the guard is
        // added or shown.
        EXPECT_FALSE(button->Interactable());
        // The wait must end between 0.28 s and 0.31 s: 28 frames leave the button locked, three
        // more free it.
        Seconds(0.28);
        EXPECT_FALSE(button->Interactable());
        Seconds(0.03);
        EXPECT_TRUE(button->Interactable());
        popup->SetActive(false);
        t.Frames(1, kFrame);
        popup->SetActive(true);
    }
    // Hidden during the wait: shown again, the full wait starts over.
    Seconds(0.2);
    popup->SetActive(false);
    popup->SetActive(true);
    // The two stretches add up to 0.4 s, longer than the wait, so a button still locked here shows
    // that the first 0.2 s were forgotten. With the 0.11 s below, the new wait reaches 0.31 s.
    Seconds(0.2);
    EXPECT_FALSE(button->Interactable());
    Seconds(0.11);
    EXPECT_TRUE(button->Interactable());
}

// ---- free games ----

TEST_F(SmallControls, TheFreeGamesButtonOpensOnlyHttpAddressesThroughTheBrowserHook) {
    std::vector<std::string> opened;
    bool browser = true;
    // The hook captures browser by reference, so the end of the test can make the same hook report
    // failure.
    t->SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return browser;
    });
    Element* e = Add("FreeGames");
    auto* button = e->AddComponent<Platform::Button>();
    auto* free = e->AddComponent<FreeGamesButton>("", button);
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://lexora.example/games", true},
        {"http://lexora.example/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"xdg-open; rm -rf ~", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The address list and the log are both cleared, so each check sees this case's press
        // alone.
        opened.clear();
        t->GetLog().ClearLines();
        free->url = c.url;
        button->OnClick().Invoke();
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(t->GetLog().Contains("not an http or https address"), !c.opens);
    }
    free->url = "https://lexora.example/games";
    browser = false;
    // The address is a good one here, so the false result comes from the hook and has its own log
    // line.
    EXPECT_FALSE(free->PressFreeGamesButton());
    EXPECT_TRUE(t->GetLog().Contains("[FreeGamesButton] The browser could not be opened"));
}

// ---- developer button ----

TEST_F(SmallControls, TheCheatButtonRevealsItsButtonOnTheNthPressAndCountsAgain) {
    Element* revealed = Add("CheatLevelButton");
    revealed->SetActive(false);
    auto* cheat = Add("Title")->AddComponent<CheatButton>();
    cheat->cheatUnlockedCount = 4;
    cheat->cheatButton = revealed;
    int raised = 0;
    cheat->goToNewLevelCheat = [&raised] { ++raised; };
    for (int i = 0; i < 3; ++i) cheat->CheatButtonPressedOnce();
    EXPECT_FALSE(revealed->ActiveSelf());
    EXPECT_EQ(cheat->buttonCounter, 3);
    // The fourth press reaches cheatUnlockedCount: the element is shown and the counter goes from
    // 3 back to 0. The next press counts to 1 and leaves the element shown.
    cheat->CheatButtonPressedOnce();
    EXPECT_TRUE(revealed->ActiveSelf());
    EXPECT_EQ(cheat->buttonCounter, 0);
    cheat->CheatButtonPressedOnce();
    EXPECT_EQ(cheat->buttonCounter, 1);
    EXPECT_TRUE(revealed->ActiveSelf());
    cheat->CheatButtonIncreaseLevel();
    EXPECT_EQ(raised, 1);
}

// ---- start of play ----

struct NoAds : IAdMediation {
    // The overrides return references to these fields, so the fields give the controller something
    // to subscribe to for as long as this object lives.
    Platform::Event<> initialised;
    AppOpenCallbacks appOpen;
    InterstitialCallbacks interstitial;
    RewardedCallbacks rewarded;
    Platform::Event<>& SdkInitialized() override { return initialised; }
    void SetSdkKey(const std::string&) override {}
    void InitializeSdk() override {}
    void SetHasUserConsent(bool) override {}
    void SetIsAgeRestrictedUser(bool) override {}
    void SetDoNotSell(bool) override {}
    void LoadAppOpenAd(const std::string&) override {}
    // No advert is ever ready, so the test cannot depend on one being shown.
    bool IsAppOpenAdReady(const std::string&) override { return false; }
    void ShowAppOpenAd(const std::string&) override {}
    AppOpenCallbacks& AppOpen() override { return appOpen; }
    void LoadInterstitial(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) override { return false; }
    void ShowInterstitial(const std::string&) override {}
    InterstitialCallbacks& Interstitial() override { return interstitial; }
    void LoadRewardedAd(const std::string&) override {}
    bool IsRewardedAdReady(const std::string&) override { return false; }
    void ShowRewardedAd(const std::string&) override {}
    RewardedCallbacks& Rewarded() override { return rewarded; }
    bool IsShowingAd() const override { return false; }
};

TEST_F(SmallControls, StartingPlayTellsTheAdvertControllerAndWithoutOneSaysSo) {
    auto* hook = Add("LoadNewScene")->AddComponent<LoadNewScene>();
    // This must come before the controller is added, since the log line is expected only while
    // there is none.
    hook->_GameStarted();
    EXPECT_TRUE(t->GetLog().Contains("[LoadNewScene] There is no advert controller to tell"));
    auto* ads =
        Add("Ads")->AddComponent<AdController>(std::make_shared<NoAds>(), ServiceSettings::Ads{});
    // No frame has run since the controller was added, so it makes itself the Instance while being
    // added.
    ASSERT_EQ(AdController::Instance.Get(), ads);
    EXPECT_FALSE(ads->m_game_started);
    hook->_GameStarted();
    EXPECT_TRUE(ads->m_game_started);
    ads->GetElement()->Destroy();  // it moved under the tree that survives scene loads
    t.Frames(1, kFrame);
}

// ---- start-up scene ----

struct StartupFlow : SmallControls {
    // The preparation runs on another thread than the test, so the values they exchange are
    // atomic. The plain members below must be touched from the test's thread only.
    std::atomic<float> fraction{0};
    std::atomic<bool> release{false};
    std::atomic<bool> abandon{false};  // a failed test must not leave the loader waiting
    int built = 0;
    LoadingScene* loader = nullptr;
    std::vector<float> shown;

    StartupFlow() {
        Platform::SceneDefinition game;
        game.prepare = [this] {
            // Each pass waits for one release and then publishes 0.25, 0.5, 0.75 or 1.
            for (int i = 1; i <= 4; ++i) {
                while (!release && !abandon) std::this_thread::yield();
                // Cleared before fraction changes, because Step returns on that change and the
                // next Step may set release at once. Clearing it afterwards could wipe out that
                // new request and leave both threads waiting.
                release = false;
                fraction = static_cast<float>(i) / 4;
            }
        };
        game.build = [this](Element& canvas) {
            ++built;
            canvas.CreateChild("GameRoot");
        };
        t->RegisterScene(LoadingScene::kGameScene, game);
        t->RegisterScene("Startup",
                         {{}, [this](Element& canvas) {
                              loader = canvas.CreateChild("Loader")->AddComponent<LoadingScene>();
                              loader->preparedFraction = [this] { return fraction.load(); };
                              loader->onProgress = [this](float p) { shown.push_back(p); };
                          }});
        t->LoadScene("Startup");
        t.Frames(1, kFrame);
    }
    ~StartupFlow() override { abandon = true; }
    /// Lets the preparation take one step and waits until it has.
    void Step() {
        // Read before the release, or a quick preparation could change fraction first and the loop
        // below would never see a difference. A fifth call would wait forever, as the preparation
        // has only four steps.
        const float before = fraction;
        release = true;
        while (fraction == before) std::this_thread::yield();
        // The loader reads the new fraction during this frame.
        t.Frames(1, kFrame);
    }
};

TEST_F(StartupFlow, TheBarFollowsThePreparationAndTheGameSceneFollowsTheLoad) {
    t.Frames(2, kFrame);
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->Loading());
    EXPECT_FLOAT_EQ(loader->Progress(), 0);
    Step();
    // The preparation fills the first 0.9 of the bar, so a quarter of it shows as 0.225 and half
    // as 0.45.
    EXPECT_NEAR(loader->Progress(), 0.9f * 0.25f, 1e-6);
    Step();
    EXPECT_NEAR(loader->Progress(), 0.9f * 0.5f, 1e-6);
    // A second request while loading starts nothing more.
    loader->LoadNewSceneDelay();
    Step();
    Step();
    t.Frames(3, kFrame);
    EXPECT_EQ(t->CurrentSceneName(), LoadingScene::kGameScene);
    // One build, although loading was requested twice.
    EXPECT_EQ(built, 1);
    EXPECT_NE(t->Canvas().FindChild("GameRoot"), nullptr);
    // The bar may stand still between frames but must not go back.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
    EXPECT_LE(shown.back(), 1.f);
}

}  // namespace
}  // namespace Lexora
