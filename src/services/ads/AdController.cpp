// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ads/AdController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "services/GameBonusCoins.h"
#include "services/ads/AdsEventManager.h"
#include "services/ads/CustomWaiting.h"

namespace Lexora {

// Runs the adverts' life cycle as callbacks and routines around one mediation SDK object. Awake
// keeps a single instance, picks the app-open id and starts the SDK; its initialized event then
// starts app-open adverts at once and, after two waits in turn, interstitials and rewarded
// adverts. For each kind the handlers are connected before the first load, and closing an advert
// asks for the next one. Show requests pass through the refusal checks, which compare the pacing
// settings with stamps kept in the preferences, so the spans hold across restarts. The handlers
// hold a Ref and test it before use, because the SDK object is shared and may outlive the
// controller.
AdController::AdController(std::shared_ptr<IAdMediation> sdk, const ServiceSettings::Ads& settings,
                           AdPlatform platform)
    : app_open_IOS(settings.appOpenIos),
      interstitialAdUnitId(settings.interstitial),
      rewardedAdUnitId(settings.rewarded),
      app_open_Android(settings.appOpenAndroid),
      coinIncentReward(settings.coinIncentReward),
      sdkKey(settings.sdkKey),
      pacing(settings.pacing),
      sdk_(std::move(sdk)),
      platform_(platform) {}

AdPlatform AdController::CurrentPlatform() {
#if defined(__ANDROID__)
    return AdPlatform::Android;
#elif defined(__APPLE__) && defined(LEXORA_IOS)
    return AdPlatform::IOS;
#else
    return AdPlatform::Other;
#endif
}

double AdController::RetryDelaySeconds(int failures) {
    // Both retry handlers raise their counter before asking, so the first failure gives 2^1 = 2 s.
    // The exponent is capped at 6, which keeps the seventh and later failures at 64 s.
    return std::pow(2.0, std::min(6, failures));
}

Platform::Log& AdController::GetLog() {
    return GetEngine()->GetLog();
}

std::int64_t AdController::NowMillis() {
    return GetEngine()->Clock().NowUtcMillis();
}

bool AdController::AdsEnabled() {
    return GetEngine()->Prefs().GetInt(kAdsEnabledKey, 1) != 0;
}

// Returns the reason as text for the log, with an empty string meaning "may show". It uses sdk_
// without a test, so the caller must have checked it, as ShowAppOpenAd does.
std::string AdController::AppOpenRefusal() {
    if (!AdsEnabled()) return "the player turned adverts off";
    if (sdk_->IsShowingAd()) return "another advert is on screen";
    // firstStart_ is set once in Awake and not cleared, so this refusal covers returns from the
    // background during the first run too, not just the cold start.
    if (firstStart_ && !pacing.appOpenOnFirstStart) return "this is a new player's first start";
    const Platform::Preferences& prefs = GetEngine()->Prefs();
    if (prefs.HasKey(kLastAppOpenKey)) {
        const double minutes =
            static_cast<double>(NowMillis() / 60000 - prefs.GetInt(kLastAppOpenKey));
        // With 24 hours the limit is 1440 minutes: 1439 refuses, 1440 allows. A negative
        // difference means the clock was set back since the stamp; it does not refuse, or a stamp
        // in the future could block adverts for a long time.
        if (minutes >= 0 && minutes < pacing.appOpenMinHoursApart * 60)
            return "the last one showed " + std::to_string(static_cast<long>(minutes)) +
                   " minutes ago";
    }
    return {};
}

// The argument is play time in seconds while the settings are in minutes, hence the factors of 60.
// With the defaults nothing shows before 600 s, and then 240 s must pass after the last stamp.
std::string AdController::InterstitialRefusal(double played) {
    if (!AdsEnabled()) return "the player turned adverts off";
    const double first = pacing.playMinutesBeforeFirstInterstitial * 60;
    if (played < first)
        return "a new player's first " + std::to_string(static_cast<long>(first / 60)) +
               " minutes of play are free of them";
    const Platform::Preferences& prefs = GetEngine()->Prefs();
    if (prefs.HasKey(kLastInterstitialKey)) {
        const double since = played - prefs.GetInt(kLastInterstitialKey);
        // If the stamp was 700, a request at 900 s is refused (200 < 240) and one at 940 s passes.
        // A negative result, when the play counter is behind the stamp, is let through.
        if (since >= 0 && since < pacing.playMinutesBetweenInterstitials * 60)
            return "the last one showed " + std::to_string(static_cast<long>(since)) +
                   " s of play ago";
    }
    return {};
}

bool AdController::RewardedReady() const {
    return sdk_ && m_rewarded_button_clickble && sdk_->IsRewardedAdReady(rewardedAdUnitId) &&
           !sdk_->IsShowingAd();
}

void AdController::Awake() {
    // A duplicate must leave before it touches the preferences or the SDK, otherwise it would
    // connect a second set of handlers and initialize again.
    if (Instance && Instance.Get() != this) {
        GetLog().Info("Destroed And Added to save Manager");
        GetElement()->Destroy();
        return;
    }
    Instance = this;
    Platform::Preferences& prefs = GetEngine()->Prefs();
    // The key has to be read before it is written on the next line, since afterwards every start
    // would look like a later one.
    firstStart_ = !prefs.HasKey(kStartedKey);
    if (firstStart_) prefs.SetInt(kStartedKey, 1);
    // The app-open id must be chosen before the SDK starts, because the initialized handler loads
    // with it.
    SetupKeys();
    StartSdk();
    GetEngine()->DontDestroyOnLoad(GetElement());
}

void AdController::SetupKeys() {
    switch (platform_) {
        case AdPlatform::IOS:
            app_open_id = app_open_IOS;
            break;
        case AdPlatform::Android:
            app_open_id = app_open_Android;
            break;
        case AdPlatform::Other:
            break;
    }
}

void AdController::StartSdk() {
    if (!sdk_) {
        GetLog().Error("[AdController] No ad-mediation SDK is configured");
        return;
    }
    Platform::Ref<AdController> self = this;
    // Connected before InitializeSdk, so that an answer given during that call is not missed.
    connections_.push_back(sdk_->SdkInitialized().Connect([self] {
        if (AdController* a = self.Get()) a->OnSdkInitialized();
    }));
    sdk_->SetSdkKey(sdkKey);
    sdk_->InitializeSdk();
    m_rewarded_button_clickble = false;
}

void AdController::OnSdkInitialized() {
    GetLog().Info("You Can Load Ads From Here");
    // The privacy flags are passed on before the first load request, so that every load is made
    // with them set.
    sdk_->SetHasUserConsent(true);
    sdk_->SetIsAgeRestrictedUser(false);
    sdk_->SetDoNotSell(true);
    GetLog().Info("SDK INITILIZED START INITILIZATION OF ADS");
    InitilizedAppOpen();
    StartRoutine(_WaitAndLoadOtherAds());
}

Platform::Routine AdController::_WaitAndLoadOtherAds() {
    // The waits add up: interstitials start after the first one, rewarded adverts only after both.
    // This keeps their loads apart from the app-open load.
    co_await CustomWaiting::_Waiter(7000);
    GetLog().Info("Now Loading interstial");
    InitializeInterstitialAds();
    GetLog().Info("Now Loading Rewarded");
    co_await CustomWaiting::_Waiter(5000);
    InitializeRewardedAds();
}

// ---- app-open ----

void AdController::InitilizedAppOpen() {
    // Meant to run once per controller: the connections are kept in connections_, so a second call
    // would make each event run its handler twice.
    Platform::Ref<AdController> self = this;
    AppOpenCallbacks& c = sdk_->AppOpen();
    connections_.push_back(c.hidden.Connect([self](const std::string&, const AdInfo& info) {
        if (AdController* a = self.Get()) a->OnAppOpenDismissedEvent(info);
    }));
    connections_.push_back(c.loaded.Connect([self](const std::string&, const AdInfo&) {
        if (AdController* a = self.Get()) a->LodedAppOpen();
    }));
    connections_.push_back(c.loadFailed.Connect([self](const std::string&, const AdError&) {
        if (AdController* a = self.Get()) a->onAdLoadFailed();
    }));
    sdk_->LoadAppOpenAd(app_open_id);
    _AppOpenWaiter();
}

void AdController::_AppOpenWaiter() {
    GetLog().Info("Wait Over Show Ad Now");
    ShowAppOpenAd();
}

// Serves the start, the first load, a return from the background and the end of a prompt. The
// checks run from play state to pacing to readiness, and a refusal ends the call without
// requesting a load.
void AdController::ShowAppOpenAd() {
    if (!sdk_) return;
    if (m_game_started) {
        GetLog().Info("Game Started");
        return;
    }
    if (const std::string refusal = AppOpenRefusal(); !refusal.empty()) {
        GetLog().Info("[AdController] No app-open advert: " + refusal);
        return;
    }
    if (sdk_->IsAppOpenAdReady(app_open_id)) {
        if (holdAppOpen && holdAppOpen()) {
            // Several calls can arrive while one prompt is up; the stored routine id makes them
            // share a single wait instead of each showing an advert afterwards.
            if (!IsRoutineRunning(promptWait_)) {
                GetLog().Info(
                    "[AdController] A prompt awaits the player's answer: the app-open advert "
                    "shows after it");
                promptWait_ = StartRoutine(ShowAfterPrompt());
            }
            return;
        }
        // The failure count is cleared here, at a show, and not when a load succeeds.
        m_open_ad_atempt = 0;
        // Stored as whole minutes because the preference is an int, which current time in
        // milliseconds would overflow.
        GetEngine()->Prefs().SetInt(kLastAppOpenKey, static_cast<int>(NowMillis() / 60000));
        sdk_->ShowAppOpenAd(app_open_id);
        return;
    }
    GetLog().Info("Loading App Open Id");
    sdk_->LoadAppOpenAd(app_open_id);
}

Platform::Routine AdController::ShowAfterPrompt() {
    co_await Platform::WaitWhile([this] { return holdAppOpen && holdAppOpen(); });
    // Cleared before the show, so that ShowAppOpenAd does not take this routine, now in its last
    // steps, for a wait still pending.
    promptWait_ = 0;
    // Play may have started meanwhile, or the advert gone: the show checks both again.
    ShowAppOpenAd();
}

void AdController::LodedAppOpen() {
    GetLog().Info("AppOpen loaded");
    // Only the first load shows by itself. Later ones, such as the load requested when an advert
    // closes, just keep one ready; without the flag, closing an advert could lead straight to the
    // next. The failure limit clears it, so the next successful load tries to show again.
    if (m_first_app_open) return;
    m_first_app_open = true;
    ShowAppOpenAd();
}

void AdController::onAdLoadFailed() {
    GetLog().Info("AppOpen Failed");
    m_open_ad_atempt += 1;
    // Failures 1 and 2 load again at once, without a delay; the third stops. The count is not
    // reset here, so a further failure before any show goes straight to the limit branch.
    if (m_open_ad_atempt < 3) {
        sdk_->LoadAppOpenAd(app_open_id);
        return;
    }
    m_first_app_open = false;
    GetLog().Info("AppOpen Failed Limit Exided");
    if (playStarted_) {
        GetLog().Info("[AdController] Play has started: the game scene is not reloaded");
        return;
    }
    // The reload only has a job while the player is somewhere else (a start-up scene). On
    // the game scene it would bring them back to where they are and drop what they did
    // meanwhile: a gift box picked, a screen or popup opened.
    if (GetEngine()->CurrentSceneName() == kGameScene) {
        GetLog().Info("[AdController] The game scene is already up: it is not reloaded");
        return;
    }
    LoadGameScene();
}

void AdController::OnAppOpenDismissedEvent(const AdInfo& info) {
    GetLog().Info("Open ad dismissed event = " + info.description);
    // Requested before the scene check, since the early return on the game scene would otherwise
    // leave no advert for the next return.
    sdk_->LoadAppOpenAd(app_open_id);
    // The game scene is where the player is: reloading it would throw the level away.
    if (GetEngine()->CurrentSceneName() == kGameScene) return;
    LoadGameScene();
}

void AdController::OnApplicationPause(bool paused) {
    if (paused) {
        pausedAt_ = NowMillis();
        return;
    }
    // Takes the stamp and clears it in one step, so each absence is measured once. A resume with
    // no stamp skips the short-absence check and goes on to the show.
    const auto since = std::exchange(pausedAt_, std::nullopt);
    const double awayMinutes = since ? static_cast<double>(NowMillis() - *since) / 60000.0 : 0;
    // With the default 30 minutes, 29 minutes away logs 1740 s and returns, leaving m_game_started
    // as it was, so play goes on undisturbed.
    if (since && awayMinutes < pacing.appOpenMinMinutesAway) {
        GetLog().Info("[AdController] The window came back after " +
                      std::to_string(static_cast<long>(awayMinutes * 60)) +
                      " s away: not an opening of the game, no app-open advert");
        return;
    }
    GetLog().Info("Paush Status False So Showing App Open");
    // Must come before the call, which returns at once while this flag is set. It stays false
    // until the next _GameStart.
    m_game_started = false;
    ShowAppOpenAd();
}

void AdController::_GameStart() {
    m_game_started = true;
    playStarted_ = true;
}

void AdController::LoadGameScene() {
    Platform::Engine* engine = GetEngine();
    if (engine->HasScene(kGameScene))
        engine->LoadScene(kGameScene);
    else
        GetLog().Error(std::string("[AdController] The scene ") + kGameScene +
                       " is not registered");
}

// ---- interstitial ----

void AdController::InitializeInterstitialAds() {
    Platform::Ref<AdController> self = this;
    InterstitialCallbacks& c = sdk_->Interstitial();
    connections_.push_back(c.loaded.Connect([self](const std::string&, const AdInfo&) {
        if (AdController* a = self.Get()) a->retryAttempt = 0;
    }));
    connections_.push_back(c.loadFailed.Connect([self](const std::string&, const AdError&) {
        AdController* a = self.Get();
        if (!a) return;
        a->retryAttempt += 1;
        // The counter rises with each failure and the loaded handler sets it back to 0, so after a
        // success the waits begin at 2 s again.
        a->StartRoutine(a->LoadAfter(RetryDelaySeconds(a->retryAttempt), false));
    }));
    connections_.push_back(c.displayed.Connect([](const std::string&, const AdInfo&) {}));
    connections_.push_back(c.clicked.Connect([](const std::string&, const AdInfo&) {}));
    connections_.push_back(c.hidden.Connect([self](const std::string&, const AdInfo&) {
        if (AdController* a = self.Get()) a->LoadInterstitial();
    }));
    connections_.push_back(
        c.displayFailed.Connect([self](const std::string&, const AdError&, const AdInfo&) {
            if (AdController* a = self.Get()) a->LoadInterstitial();
        }));
    LoadInterstitial();
}

void AdController::LoadInterstitial() {
    if (sdk_) sdk_->LoadInterstitial(interstitialAdUnitId);
}

void AdController::ShowInterstitialAd() {
    GetLog().Info("[AdController] Interstitial requested");
    // Without a play-time source the time counts as 0, which is refused as long as the first span
    // is above zero.
    const double played = playSeconds ? playSeconds() : 0;
    if (const std::string refusal = InterstitialRefusal(played); !refusal.empty()) {
        GetLog().Info("[AdController] No interstitial: " + refusal);
        return;
    }
    if (sdk_ && sdk_->IsInterstitialReady(interstitialAdUnitId) && !sdk_->IsShowingAd()) {
        // Stamped only once an advert is ready and the screen is free, so a request that shows
        // nothing does not start a new span. Fractions of a second are dropped.
        GetEngine()->Prefs().SetInt(kLastInterstitialKey, static_cast<int>(played));
        GetLog().Info("[AdController] Interstitial shown after " +
                      std::to_string(static_cast<long>(played)) + " s of play");
        sdk_->ShowInterstitial(interstitialAdUnitId);
    }
}

Platform::Routine AdController::LoadAfter(double seconds, bool rewarded) {
    co_await Platform::WaitSeconds(seconds);
    if (rewarded)
        LoadRewardedAd();
    else
        LoadInterstitial();
}

// ---- rewarded ----

void AdController::InitializeRewardedAds() {
    Platform::Ref<AdController> self = this;
    RewardedCallbacks& c = sdk_->Rewarded();
    connections_.push_back(c.loaded.Connect([self](const std::string&, const AdInfo&) {
        AdController* a = self.Get();
        if (!a) return;
        a->retryAttemptRewarded = 0;
        // Set before the notification, so a listener that asks RewardedReady in its callback
        // already sees the new state.
        a->m_rewarded_button_clickble = true;
        a->GetLog().Info("Rewarded Ad Loded");
        AdsEventManager::NotifyOnRewaerdedLodded();
    }));
    connections_.push_back(c.loadFailed.Connect([self](const std::string&, const AdError& error) {
        AdController* a = self.Get();
        if (!a) return;
        a->retryAttemptRewarded += 1;
        a->StartRoutine(a->LoadAfter(RetryDelaySeconds(a->retryAttemptRewarded), true));
        AdsEventManager::NotifyOnRewardedFailed(error.message);
    }));
    connections_.push_back(c.displayed.Connect([self](const std::string&, const AdInfo&) {
        AdController* a = self.Get();
        if (!a) return;
        a->GetLog().Info("Ad Displayed");
        // The button flag is back on while the card is up, but RewardedReady still answers false
        // then because it also asks IsShowingAd.
        a->m_rewarded_button_clickble = true;
    }));
    connections_.push_back(
        c.displayFailed.Connect([self](const std::string&, const AdError&, const AdInfo&) {
            AdController* a = self.Get();
            if (!a) return;
            a->LoadRewardedAd();
            a->ShowRewardFailedPopup();
        }));
    connections_.push_back(c.hidden.Connect([self](const std::string&, const AdInfo&) {
        if (AdController* a = self.Get()) a->LoadRewardedAd();
    }));
    connections_.push_back(c.clicked.Connect([](const std::string&, const AdInfo&) {}));
    connections_.push_back(c.revenuePaid.Connect([](const std::string&, const AdInfo&) {}));
    connections_.push_back(
        c.receivedReward.Connect([self](const std::string&, const AdReward&, const AdInfo&) {
            if (AdController* a = self.Get()) a->RewardCoins();
        }));
    LoadRewardedAd();
}

void AdController::LoadRewardedAd() {
    if (sdk_) sdk_->LoadRewardedAd(rewardedAdUnitId);
}

void AdController::_RewardedAdCall() {
    if (!m_rewarded_button_clickble) return;
    // Works as a latch: a second tap before the advert is displayed finds the flag off and is
    // ignored. It is set again by a load, a display, a failed display or a paid reward.
    m_rewarded_button_clickble = false;
    ShowRewardedAd();
}

void AdController::ShowRewardedAd() {
    if (sdk_ && sdk_->IsRewardedAdReady(rewardedAdUnitId)) {
        sdk_->ShowRewardedAd(rewardedAdUnitId);
        return;
    }
    LoadRewardedAd();
    // Opens the popup directly and not through ShowRewardFailedPopup, which would turn the button
    // flag on again; here it stays as it is until an advert has loaded.
    ShowPopup("reward_fail");
}

// The amount is the configured coinIncentReward, not the one the SDK reports. Without a receiver
// the coins are not paid, but the next advert is still loaded and the button freed.
void AdController::RewardCoins() {
    if (bonusCoins)
        bonusCoins->GiveBonusCoins(coinIncentReward);
    else
        GetLog().Error("[AdController] No game to pay the reward to");
    // The card itself said "Reward earned" and the coins fly to the counter: no second
    // confirmation to click away.
    LoadRewardedAd();
    m_rewarded_button_clickble = true;
}

void AdController::ShowRewardFailedPopup() {
    ShowPopup("reward_fail");
    m_rewarded_button_clickble = true;
}

void AdController::ShowPopup(const char* id) {
    if (IPopupController* popups = popupController.Get())
        popups->Show(id, std::nullopt, {});
    else
        GetLog().Error(std::string("[AdController] No popup controller to open ") + id);
}

}  // namespace Lexora
