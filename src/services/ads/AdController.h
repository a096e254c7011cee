// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one component that talks to the ad-mediation SDK: starts it, loads the three kinds of
// advert, retries failed loads, shows adverts and pays the reward. One controller lives for
// the whole app: the first survives scene loads, a copy brought by a later scene removes
// itself at once.
//
// App-open adverts show once one loads after a cold start, and on return from the
// background, never while the player plays, and only as the pacing allows: none at a new
// player's first start, at most one per configured span (a day), none when a window comes
// back after a short time away (restoring a window is not opening the app), none while
// another advert is on screen. Interstitials wait for a new player's first minutes of play
// and keep a span of play between them. With the player's "ads_enabled" preference at 0
// neither shows; the rewarded advert stays, as the player's own choice. Closing an app-open
// advert brings the player to the game scene only from another scene: on the game scene the
// reload would throw away the level they are on. Interstitial and rewarded loads that fail are
// retried for ever after 2, 4, 8 … 64 s (game time). Three app-open load failures in a row
// load the game scene, but only to bring the player there: once play has started, or while
// the game scene is already up (the player may be using its menus), the reload would only
// throw away what they did, so the limit is logged instead.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/GameNeighbours.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "services/ServiceSettings.h"
#include "services/ads/IAdMediation.h"

namespace Lexora {

class IBonusCoins;

enum class AdPlatform { IOS, Android, Other };

class AdController : public Platform::Component, public IAdController {
public:
    AdController(std::shared_ptr<IAdMediation> sdk, const ServiceSettings::Ads& settings,
                 AdPlatform platform = CurrentPlatform());

    inline static Platform::Ref<AdController> Instance;

    // ---- settings ----
    std::string app_open_IOS, interstitialAdUnitId, rewardedAdUnitId, app_open_Android;
    int coinIncentReward = 20;
    std::string sdkKey;
    ServiceSettings::Ads::Pacing pacing;

    // ---- state ----
    int retryAttempt = 0;
    int retryAttemptRewarded = 0;
    std::string app_open_id;
    bool m_rewarded_button_clickble = false;
    int m_open_ad_atempt = 0;
    bool m_game_started = false;
    bool m_first_app_open = false;

    // ---- neighbours, set by the scene composition ----
    NeighbourRef<IPopupController> popupController;
    /// The player's play time so far, in seconds (the interstitials' pacing runs on it).
    std::function<double()> playSeconds;
    std::shared_ptr<IBonusCoins> bonusCoins;
    /// True while a prompt that must be answered first is on screen (the tracking-consent
    /// question): a ready app-open advert waits for its answer instead of covering it.
    std::function<bool()> holdAppOpen;

    /// The platform this build runs on.
    static AdPlatform CurrentPlatform();
    static constexpr const char* kGameScene = "Main_Grid";
    /// The player's switch: 0 turns interstitial and app-open adverts off.
    static constexpr const char* kAdsEnabledKey = "ads_enabled";
    /// Set at the first start: later starts are not a new player's first.
    static constexpr const char* kStartedKey = "ads_started_before";
    static constexpr const char* kLastAppOpenKey = "ads_last_app_open_minute";
    static constexpr const char* kLastInterstitialKey = "ads_last_interstitial_play_seconds";

    /// Whether a rewarded advert can be offered now (the "+20" button shows while it can).
    bool RewardedReady() const;

    // ---- operations used by other parts ----
    void ShowInterstitialAd() override;
    void _RewardedAdCall();
    void _GameStart();
    void SetupKeys();
    /// The app went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);

    // ---- the controller's own steps (public for the UI and tests) ----
    void InitilizedAppOpen();
    void ShowAppOpenAd();
    void InitializeInterstitialAds();
    void LoadInterstitial();
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void ShowRewardedAd();
    void RewardCoins();
    void ShowRewardFailedPopup();

    /// The wait before the retry after the given number of consecutive failures.
    static double RetryDelaySeconds(int failures);

protected:
    void Awake() override;

private:
    void StartSdk();
    void OnSdkInitialized();
    Platform::Routine _WaitAndLoadOtherAds();
    void _AppOpenWaiter();
    void LodedAppOpen();
    void onAdLoadFailed();
    void OnAppOpenDismissedEvent(const AdInfo& info);
    Platform::Routine LoadAfter(double seconds, bool rewarded);
    void ShowPopup(const char* id);
    void LoadGameScene();
    Platform::Routine ShowAfterPrompt();
    Platform::Log& GetLog();
    bool AdsEnabled();
    /// Why an app-open or interstitial advert may not show now ("" when it may).
    std::string AppOpenRefusal();
    std::string InterstitialRefusal(double played);
    std::int64_t NowMillis();

    std::shared_ptr<IAdMediation> sdk_;
    AdPlatform platform_;
    /// Set by the first _GameStart and never cleared (unlike m_game_started, which every
    /// resume clears): the failure limit must not reload the scene once play has begun.
    bool playStarted_ = false;
    bool firstStart_ = false;
    /// When the window went to the background (wall clock), while it is there.
    std::optional<std::int64_t> pausedAt_;
    Platform::RoutineId promptWait_ = 0;
    std::vector<Platform::Connection> connections_;
};

}  // namespace Lexora
