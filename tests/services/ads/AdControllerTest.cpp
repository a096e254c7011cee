// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/Element.h"
#include "platform/Preferences.h"
#include "services/GameBonusCoins.h"
#include "services/ads/AdController.h"
#include "services/ads/AdsEventManager.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

// The SDK as a script: the test decides what is ready and raises the callbacks; every call
// the controller makes is recorded with the game time it was made at.
struct ScriptedSdk : IAdMediation {
    // Set by the fixture's constructor before a controller exists, since Record reads the game
    // time through it.
    Platform::Engine* engine = nullptr;
    struct Call {
        std::string what;
        double time;
    };
    std::vector<Call> calls;
    // The tests set these flags; each Show call clears its own, as an advert can be shown once, so
    // another show needs the flag set again.
    bool appOpenReady = false, interstitialReady = false, rewardedReady = false;
    Platform::Event<> initialised;
    // The controller gets these by reference through the overrides below, and a test plays the SDK
    // by invoking them.
    AppOpenCallbacks appOpen;
    InterstitialCallbacks interstitial;
    RewardedCallbacks rewarded;

    void Record(std::string what) { calls.push_back({std::move(what), engine->Time().Time()}); }
    // Matches the whole text, so Count("load-appopen:") finds only loads made with an empty id.
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& c : calls) n += c.what == what;
        return n;
    }
    std::vector<double> Times(const std::string& what) const {
        std::vector<double> t;
        for (const auto& c : calls)
            if (c.what == what) t.push_back(c.time);
        return t;
    }

    Platform::Event<>& SdkInitialized() override { return initialised; }
    void SetSdkKey(const std::string& key) override { Record("key:" + std::to_string(key.size())); }
    void InitializeSdk() override { Record("init"); }
    void SetHasUserConsent(bool v) override { Record(std::string("consent:") + (v ? "1" : "0")); }
    void SetIsAgeRestrictedUser(bool v) override { Record(std::string("age:") + (v ? "1" : "0")); }
    void SetDoNotSell(bool v) override { Record(std::string("dns:") + (v ? "1" : "0")); }
    // The id is recorded here because the platform chooses it; the other two kinds record no id.
    void LoadAppOpenAd(const std::string& id) override { Record("load-appopen:" + id); }
    bool IsAppOpenAdReady(const std::string&) override { return appOpenReady; }
    void ShowAppOpenAd(const std::string&) override {
        Record("show-appopen");
        appOpenReady = false;
    }
    AppOpenCallbacks& AppOpen() override { return appOpen; }
    void LoadInterstitial(const std::string&) override { Record("load-interstitial"); }
    bool IsInterstitialReady(const std::string&) override { return interstitialReady; }
    void ShowInterstitial(const std::string&) override {
        Record("show-interstitial");
        interstitialReady = false;
    }
    InterstitialCallbacks& Interstitial() override { return interstitial; }
    void LoadRewardedAd(const std::string&) override { Record("load-rewarded"); }
    bool IsRewardedAdReady(const std::string&) override { return rewardedReady; }
    void ShowRewardedAd(const std::string&) override {
        Record("show-rewarded");
        rewardedReady = false;
    }
    RewardedCallbacks& Rewarded() override { return rewarded; }
    // Set by tests only: the Show calls leave it alone, so showing an advert does not by itself
    // block the next one.
    bool showing = false;
    bool IsShowingAd() const override { return showing; }
};

// Keeps the ids in order and drops the data and the close callback, so no popup is ever answered.
struct RecordingPopups : IPopupController {
    std::vector<std::string> shown;
    void Show(const std::string& id, std::optional<PopupData>, PopupClosed) override {
        shown.push_back(id);
    }
};

struct RecordingCoins : IBonusCoins {
    std::vector<int> grants;
    void GiveBonusCoins(int coins) override { grants.push_back(coins); }
};

// Four different ids make a mix-up visible, and the 86-character key gives the "key:86" record.
// coinIncentReward keeps its default, which the rewarded test expects to be 20.
ServiceSettings::Ads Settings() {
    ServiceSettings::Ads ads;
    ads.sdkKey = std::string(86, 'k');
    ads.appOpenIos = "1111111111111111";
    ads.appOpenAndroid = "2222222222222222";
    ads.interstitial = "3333333333333333";
    ads.rewarded = "4444444444444444";
    // No pacing: the controller's own mechanism, as the pacing tests below build on.
    ads.pacing.appOpenOnFirstStart = true;
    // Zero spans mean no waiting, so the tests on this fixture see each advert as soon as the
    // controller wants it; AdPacing puts the limits back.
    ads.pacing.appOpenMinHoursApart = 0;
    ads.pacing.appOpenMinMinutesAway = 0;
    ads.pacing.playMinutesBeforeFirstInterstitial = 0;
    ads.pacing.playMinutesBetweenInterstitials = 0;
    return ads;
}

// Holds an engine, the scripted SDK and a controller that exists only after Create. The order is
// Create, then Initialised; whatever must be in place beforehand, such as a loaded scene or a
// stored preference, goes before Create.
struct AdControllerTest : ::testing::Test {
    Testing::TestEngine t;
    std::shared_ptr<ScriptedSdk> sdk = std::make_shared<ScriptedSdk>();
    RecordingPopups popups;
    std::shared_ptr<RecordingCoins> coins = std::make_shared<RecordingCoins>();
    int sceneLoads = 0;
    AdController* ads = nullptr;
    static constexpr const char* kOtherScene = "Startup";

    AdControllerTest() {
        sdk->engine = t.engine.get();
        // Scene loads are counted by the set-up callback of the game scene; the other scene has
        // none, so going there leaves sceneLoads alone.
        t->RegisterScene(AdController::kGameScene,
                         {{}, [this](Platform::Element&) { ++sceneLoads; }});
        t->RegisterScene(kOtherScene, {});
    }
    void Create(AdPlatform platform = AdPlatform::Other) {
        ads = t->Canvas().CreateChild("Ads")->AddComponent<AdController>(sdk, Settings(), platform);
        ads->popupController = &popups;
        ads->bonusCoins = coins;
        t.Frames(1);
    }
    void Initialised() {
        sdk->initialised.Invoke();
        t.Frames(1);
    }
    const AdInfo info{"id", "scripted", "card"};
    const AdError noFill{204, "No fill"};
};

TEST_F(AdControllerTest, StartUpSetsTheFlagsAndStaggersTheLoads) {
    Create();
    // The key goes in before InitializeSdk, and the three flags follow only once the SDK has
    // reported itself ready.
    EXPECT_EQ(sdk->calls[0].what, "key:86");
    EXPECT_EQ(sdk->calls[1].what, "init");
    EXPECT_FALSE(ads->m_rewarded_button_clickble);
    Initialised();
    EXPECT_TRUE(t->GetLog().Contains("You Can Load Ads From Here"));
    EXPECT_TRUE(t->GetLog().Contains("SDK INITILIZED START INITILIZATION OF ADS"));
    EXPECT_EQ(sdk->calls[2].what, "consent:1");
    EXPECT_EQ(sdk->calls[3].what, "age:0");
    EXPECT_EQ(sdk->calls[4].what, "dns:1");
    // The load, then the waiter's show finds nothing ready and loads again, with the empty
    // id of a platform that is neither iOS nor Android.
    EXPECT_EQ(sdk->Count("load-appopen:"), 2);
    EXPECT_TRUE(t->GetLog().Contains("Loading App Open Id"));
    // Counted at 60 frames a second, the interstitial load is due 7 seconds after initialisation:
    // 415 frames stop just short and 10 more pass it. The rewarded load follows 5 seconds later,
    // at 12.
    t.Frames(7 * 60 - 5);
    EXPECT_EQ(sdk->Count("load-interstitial"), 0);
    t.Frames(10);
    EXPECT_EQ(sdk->Count("load-interstitial"), 1);
    EXPECT_EQ(sdk->Count("load-rewarded"), 0);
    t.Frames(5 * 60);
    EXPECT_EQ(sdk->Count("load-rewarded"), 1);
}

TEST_F(AdControllerTest, PlatformChoosesTheAppOpenId) {
    const std::pair<AdPlatform, std::string> cases[] = {{AdPlatform::IOS, "1111111111111111"},
                                                        {AdPlatform::Android, "2222222222222222"},
                                                        {AdPlatform::Other, ""}};
    for (const auto& [platform, id] : cases) {
        AdController controller(sdk, Settings(), platform);
        controller.SetupKeys();
        EXPECT_EQ(controller.app_open_id, id);
    }
}

TEST_F(AdControllerTest, AnAppOpenAdvertLoadedBeforePlayShowsOnceAndClosingReloadsTheScene) {
    Create();
    Initialised();
    // The flag must be up before the event, as the controller asks IsAppOpenAdReady before it
    // shows.
    sdk->appOpenReady = true;
    sdk->appOpen.loaded.Invoke("", info);
    EXPECT_EQ(sdk->Count("show-appopen"), 1);
    EXPECT_EQ(ads->m_open_ad_atempt, 0);
    sdk->appOpen.hidden.Invoke("", info);
    t.Frames(1);
    EXPECT_TRUE(t->GetLog().Contains("Open ad dismissed event = card"));
    EXPECT_EQ(sceneLoads, 1);
    // A later load only stocks one.
    sdk->appOpenReady = true;
    sdk->appOpen.loaded.Invoke("", info);
    EXPECT_EQ(sdk->Count("show-appopen"), 1);
}

TEST_F(AdControllerTest, PlayStartedBeforeTheLoadStocksTheAdvertAndAResumeShowsIt) {
    Create();
    Initialised();
    // Play begins before the advert arrives, so showing it at once would interrupt the player; it
    // is kept until the next resume.
    ads->_GameStart();
    sdk->appOpenReady = true;
    sdk->appOpen.loaded.Invoke("", info);
    EXPECT_TRUE(t->GetLog().Contains("Game Started"));
    EXPECT_EQ(sdk->Count("show-appopen"), 0);

    // Leaving shows nothing; only coming back does, and that also clears m_game_started.
    ads->OnApplicationPause(true);
    EXPECT_EQ(sdk->Count("show-appopen"), 0);
    ads->OnApplicationPause(false);
    EXPECT_TRUE(t->GetLog().Contains("Paush Status False So Showing App Open"));
    EXPECT_FALSE(ads->m_game_started);
    EXPECT_EQ(sdk->Count("show-appopen"), 1);
    sdk->appOpen.hidden.Invoke("", info);
    t.Frames(1);
    EXPECT_EQ(sceneLoads, 1);
    // Without a ready one a resume asks for a load, which does not show by itself.
    const int loads = sdk->Count("load-appopen:");
    ads->OnApplicationPause(false);
    EXPECT_EQ(sdk->Count("load-appopen:"), loads + 1);
    sdk->appOpenReady = true;
    sdk->appOpen.loaded.Invoke("", info);
    EXPECT_EQ(sdk->Count("show-appopen"), 1);
}

// A ready app-open advert while a prompt (the tracking-consent question) awaits its answer:
// it shows once the prompt is answered, unless play started meanwhile.
struct AppOpenHeldByAPrompt : AdControllerTest {
    // Runs the wait in both variants. holdAppOpen reads the local prompting by reference, so
    // setting it to false is all it takes to answer the prompt.
    void Run(bool playStartsMeanwhile) {
        bool prompting = true;
        Create();
        ads->holdAppOpen = [&prompting] { return prompting; };
        Initialised();
        sdk->appOpenReady = true;
        sdk->appOpen.loaded.Invoke("", info);
        ads->OnApplicationPause(false);  // a second show while waiting adds no second wait
        t.Frames(30);
        EXPECT_EQ(sdk->Count("show-appopen"), 0);
        // One log line for two requests shows that the second did not start a wait of its own.
        EXPECT_EQ(t->GetLog().Count("[AdController] A prompt awaits the player's answer: the "
                                    "app-open advert shows after it"),
                  1u);
        if (playStartsMeanwhile) ads->_GameStart();
        prompting = false;
        t.Frames(30);
        EXPECT_EQ(sdk->Count("show-appopen"), playStartsMeanwhile ? 0 : 1);
    }
};

TEST_F(AppOpenHeldByAPrompt, ShowsOnceThePromptIsAnswered) {
    Run(false);
}

TEST_F(AppOpenHeldByAPrompt, StaysStockedWhenPlayStartedMeanwhile) {
    Run(true);
    EXPECT_TRUE(t->GetLog().Contains("Game Started"));
}

TEST_F(AdControllerTest, TheAppOpenFailureLimitLoadsTheGameSceneFromAnotherSceneBeforePlay) {
    // The controller outlives the scene it came with (a start-up scene): the limit still
    // brings the player into the game.
    t->LoadScene(kOtherScene);
    t.Frames(1);
    Create();
    Initialised();
    // Failures 1 and 2 each retry, which makes 2 + 2 = 4 loads; the third reaches the limit, loads
    // nothing more and goes to the game scene.
    for (int i = 0; i < 2; ++i) sdk->appOpen.loadFailed.Invoke("", noFill);
    EXPECT_EQ(sdk->Count("load-appopen:"), 4);  // two at start, one retry per failure
    EXPECT_FALSE(t->GetLog().Contains("AppOpen Failed Limit Exided"));
    sdk->appOpen.loadFailed.Invoke("", noFill);
    t.Frames(1);
    EXPECT_TRUE(t->GetLog().Contains("AppOpen Failed Limit Exided"));
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_EQ(t->CurrentSceneName(), AdController::kGameScene);
    EXPECT_EQ(sdk->Count("load-appopen:"), 4);

    // Play started in another scene (and a resume cleared the show flag): the limit no longer
    // throws the player out of what they are doing.
    t->LoadScene(kOtherScene);
    t.Frames(1);
    ads->_GameStart();
    ads->OnApplicationPause(false);
    sdk->appOpen.loadFailed.Invoke("", noFill);
    t.Frames(1);
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_EQ(t->GetLog().Count("AppOpen Failed Limit Exided"), 2u);
    EXPECT_TRUE(
        t->GetLog().Contains("[AdController] Play has started: the game scene is not reloaded"));
}

TEST_F(AdControllerTest, TheAppOpenFailureLimitKeepsAGameSceneThatIsAlreadyUp) {
    // The player is on the game scene's menus (a daily-gift box picked, a screen opened)
    // before playing: a reload would throw that away and bring them back to the same place.
    t->LoadScene(AdController::kGameScene);
    t.Frames(1);
    // The base value: this one load came from the test, so any reload by the controller would make
    // it 2.
    ASSERT_EQ(sceneLoads, 1);
    Create();
    Initialised();
    // Failures 1 and 2 retry; 3 and 4 are both at the limit, hence two log lines below.
    for (int failure = 1; failure <= 4; ++failure) {
        sdk->appOpen.loadFailed.Invoke("", noFill);
        t.Frames(1);
    }
    EXPECT_EQ(t->GetLog().Count("AppOpen Failed Limit Exided"), 2u);
    EXPECT_EQ(t->GetLog().Count("[AdController] The game scene is already up: it is not reloaded"),
              2u);
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_FALSE(ads->m_first_app_open);
}

TEST_F(AdControllerTest, FailedInterstitialLoadsRetryAfterDoublingDelaysCappedAt64Seconds) {
    Create();
    Initialised();
    t.Frames(7 * 60 + 2);
    ASSERT_EQ(sdk->Count("load-interstitial"), 1);
    // Quarter-second frames keep the run short: the delays add up to 190 seconds, which is 760
    // frames instead of 11400.
    const double dt = 0.25;
    for (int failure = 1; failure <= 7; ++failure) {
        const int before = sdk->Count("load-interstitial");
        sdk->interstitial.loadFailed.Invoke("", noFill);
        while (sdk->Count("load-interstitial") == before) t.Frames(1, dt);
    }
    const auto times = sdk->Times("load-interstitial");
    // Failure n waits 2 to the power n seconds, up to 64: the sixth gives 64, and the seventh
    // would give 128 but is held at 64.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    // A retry can only run on a frame, so each gap may be off by up to one step.
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(times[i + 1] - times[i], expected[i], dt) << i;
    sdk->interstitial.loaded.Invoke("", info);
    // A successful load clears the count that the delays grow from.
    EXPECT_EQ(ads->retryAttempt, 0);

    // Shows only a ready one; hidden and display failures load the next.
    ads->ShowInterstitialAd();
    EXPECT_EQ(sdk->Count("show-interstitial"), 0);
    sdk->interstitialReady = true;
    ads->ShowInterstitialAd();
    EXPECT_EQ(sdk->Count("show-interstitial"), 1);
    const int loads = sdk->Count("load-interstitial");
    sdk->interstitial.hidden.Invoke("", info);
    sdk->interstitial.displayFailed.Invoke("", noFill, info);
    EXPECT_EQ(sdk->Count("load-interstitial"), loads + 2);
}

TEST_F(AdControllerTest, TheRewardedFlowPaysOnceIgnoresDoubleTapsAndFailsVisibly) {
    Create();
    Initialised();
    // Far enough to pass the rewarded load at 7 + 5 = 12 seconds.
    t.Frames(12 * 60 + 5);
    ASSERT_EQ(sdk->Count("load-rewarded"), 1);
    int shownNotices = 0;
    std::vector<std::string> failures;
    auto c1 = AdsEventManager::e_rewarded_lodded.Connect([&] { ++shownNotices; });
    auto c2 = AdsEventManager::e_rewarder_failed.Connect(
        [&](const std::string& e) { failures.push_back(e); });

    ads->_RewardedAdCall();  // nothing loaded yet: ignored
    EXPECT_EQ(sdk->Count("show-rewarded"), 0);
    sdk->rewarded.loadFailed.Invoke("", noFill);
    EXPECT_EQ(failures, std::vector<std::string>{"No fill"});

    sdk->rewardedReady = true;
    sdk->rewarded.loaded.Invoke("", info);
    EXPECT_EQ(shownNotices, 1);
    EXPECT_TRUE(ads->m_rewarded_button_clickble);
    ads->_RewardedAdCall();
    // The first tap used up the advert, but this one must neither show again nor be taken for a
    // request with none ready, which would open a popup.
    ads->_RewardedAdCall();  // double tap
    EXPECT_EQ(sdk->Count("show-rewarded"), 1);
    sdk->rewarded.displayed.Invoke("", info);
    // As 999 differs from the setting, paying the SDK's amount would be noticed.
    sdk->rewarded.receivedReward.Invoke("", {"coins", 999}, info);
    EXPECT_EQ(coins->grants, std::vector<int>{20});  // the setting, not the SDK's amount
    // The card confirmed the reward: no popup asks for another click.
    EXPECT_TRUE(popups.shown.empty());
    sdk->rewarded.hidden.Invoke("", info);
    EXPECT_EQ(coins->grants.size(), 1u);

    // Requested with none ready: "reward_fail", a new load, later taps ignored until a load.
    const int loads = sdk->Count("load-rewarded");
    // After the close taps count again, but the show cleared rewardedReady, so this one finds
    // nothing.
    ads->_RewardedAdCall();
    EXPECT_EQ(popups.shown.back(), "reward_fail");
    EXPECT_EQ(sdk->Count("load-rewarded"), loads + 1);
    ads->_RewardedAdCall();
    EXPECT_EQ(popups.shown.size(), 1u);
    // A display failure opens "reward_fail" and loads again.
    sdk->rewarded.displayFailed.Invoke("", noFill, info);
    EXPECT_EQ(popups.shown.back(), "reward_fail");
    EXPECT_TRUE(ads->m_rewarded_button_clickble);
}

// ---- pacing: the shipped rules ----

struct AdPacing : AdControllerTest {
    // Seconds of play, read through playSeconds at each ask; the interstitial rules go by this and
    // not by the clock.
    double played = 0;
    void CreatePaced(bool returningPlayer = true) {
        // The started flag and the fixed clock are in place before the controller is made.
        // Pacing{} then replaces the zero spans of Settings with the default limits, before
        // Initialised sets off the first advert work.
        if (returningPlayer) t->Prefs().SetInt(AdController::kStartedKey, 1);
        t->Clock().SetFixed(kStart);
        Create();
        ads->pacing = ServiceSettings::Ads::Pacing{};
        ads->playSeconds = [this] { return played; };
        Initialised();
    }
    /// Asks for an app-open advert with one ready; whether it showed.
    bool AppOpenShows() {
        // Whether it showed is read from the change in the count. Lowering the flag at the end
        // keeps a refused advert from being ready in the next step.
        const int before = sdk->Count("show-appopen");
        sdk->appOpenReady = true;
        ads->ShowAppOpenAd();
        sdk->appOpenReady = false;
        return sdk->Count("show-appopen") > before;
    }
    void AwayFor(double minutes) {
        // Only the leaving half: the caller makes the resume. 5 minutes move the clock by 5 *
        // 60000 = 300000 milliseconds.
        ads->OnApplicationPause(true);
        t->Clock().Advance(static_cast<std::int64_t>(minutes * 60000));
    }
    static constexpr std::int64_t kStart = 1'750'000'000'000;
};

TEST_F(AdPacing, InterstitialsWaitForTenMinutesOfPlayThenKeepFourMinutesApart) {
    CreatePaced();
    // The first show comes at 600 seconds, the next is due at 600 + 240 = 840 and the one after at
    // 1080. Refused asks, such as at 839 or 900, do not push the due time back.
    const struct {
        double played;
        bool shows;
    } asks[] = {{0, false},   {300, false}, {599, false}, {600, true}, {601, false},
                {839, false}, {840, true},  {900, false}, {1080, true}};
    for (const auto& ask : asks) {
        SCOPED_TRACE(ask.played);
        played = ask.played;
        sdk->interstitialReady = true;
        const int before = sdk->Count("show-interstitial");
        ads->ShowInterstitialAd();
        EXPECT_EQ(sdk->Count("show-interstitial") > before, ask.shows);
    }
    // The span is kept across starts, and the player's switch turns them off.
    EXPECT_EQ(t->Prefs().GetInt(AdController::kLastInterstitialKey), 1080);
    // Far past 1080 + 240, so only the switch can hold the advert back.
    played = 5000;
    t->Prefs().SetInt(AdController::kAdsEnabledKey, 0);
    sdk->interstitialReady = true;
    ads->ShowInterstitialAd();
    EXPECT_EQ(sdk->Count("show-interstitial"), 3);
    EXPECT_TRUE(t->GetLog().Contains("No interstitial: the player turned adverts off"));
}

TEST_F(AdPacing, NoAppOpenAtANewPlayersFirstStart) {
    CreatePaced(/*returningPlayer=*/false);
    // The same steps show an advert at once in the unpaced test; here the missing started flag
    // stops it.
    sdk->appOpenReady = true;
    sdk->appOpen.loaded.Invoke("", info);
    EXPECT_EQ(sdk->Count("show-appopen"), 0);
    EXPECT_TRUE(t->GetLog().Contains("No app-open advert: this is a new player's first start"));
    EXPECT_EQ(t->Prefs().GetInt(AdController::kStartedKey), 1) << "the next start is not";
}

TEST_F(AdPacing, AppOpenAtMostOnceADayAndNotOnAQuickRestoreOrOverAnotherAdvert) {
    CreatePaced();
    EXPECT_TRUE(AppOpenShows());
    // Counted from the first show: 29 minutes away is under the 30-minute limit; 60 more make 89,
    // long enough away but within 24 hours; another 1440 make 1529, past the day, so it shows; 5
    // minutes then fail both limits.
    const struct {
        const char* what;
        double awayMinutes;
        bool shows;
    } resumes[] = {{"back after 29 minutes", 29, false},
                   {"an hour later, the same day", 60, false},
                   {"a day after the last one", 24 * 60, true},
                   {"restored 5 minutes later", 5, false}};
    for (const auto& resume : resumes) {
        SCOPED_TRACE(resume.what);
        const int before = sdk->Count("show-appopen");
        AwayFor(resume.awayMinutes);
        sdk->appOpenReady = true;
        ads->OnApplicationPause(false);
        sdk->appOpenReady = false;
        EXPECT_EQ(sdk->Count("show-appopen") > before, resume.shows);
    }
    // Two days on, the day limit is met, so each refusal below has a cause of its own: another
    // advert on screen, then the player's switch.
    t->Clock().Advance(48LL * 3600 * 1000);
    sdk->showing = true;  // a rewarded card is up
    EXPECT_FALSE(AppOpenShows());
    sdk->showing = false;
    t->Prefs().SetInt(AdController::kAdsEnabledKey, 0);
    EXPECT_FALSE(AppOpenShows());
    t->Prefs().SetInt(AdController::kAdsEnabledKey, 1);
    // The clock has not moved since, so refused asks did not use up the day's show.
    EXPECT_TRUE(AppOpenShows());
}

TEST_F(AdPacing, ClosingAnAppOpenAdvertOnTheGameSceneKeepsTheScene) {
    // With the game scene already up, closing the advert has nowhere to lead; without it, the
    // earlier test expects a load.
    t->LoadScene(AdController::kGameScene);
    t.Frames(1);
    ASSERT_EQ(sceneLoads, 1);
    CreatePaced();
    ASSERT_TRUE(AppOpenShows());
    sdk->appOpen.hidden.Invoke("", info);
    t.Frames(1);
    EXPECT_EQ(sceneLoads, 1) << "the level on screen is not thrown away";
}

TEST_F(AdControllerTest, ACopyFromALaterSceneRemovesItself) {
    Create();
    t->Canvas().CreateChild("Copy")->AddComponent<AdController>(sdk, Settings());
    // The checks after this frame show that the first controller stays the Instance and that the
    // copy did not initialise the SDK a second time.
    t.Frames(1);
    EXPECT_TRUE(t->GetLog().Contains("Destroed And Added to save Manager"));
    EXPECT_EQ(AdController::Instance.Get(), ads);
    EXPECT_EQ(sdk->Count("init"), 1);
}

}  // namespace
}  // namespace Lexora
