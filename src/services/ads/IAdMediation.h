// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ad-mediation SDK as the advert controller uses it: start, privacy flags, and for each
// kind of advert load, is-ready and show, with the kind's callbacks. Every callback is
// raised on the main thread. A show passes no placement and no custom data.

#include <string>

#include "platform/Event.h"

namespace Lexora {

struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    /// The SDK's text for the advert information (may be empty).
    std::string description;
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct AppOpenCallbacks {
    Platform::Event<const std::string&, const AdInfo&> loaded;
    Platform::Event<const std::string&, const AdError&> loadFailed;
    Platform::Event<const std::string&, const AdInfo&> hidden;
};

struct InterstitialCallbacks {
    Platform::Event<const std::string&, const AdInfo&> loaded;
    Platform::Event<const std::string&, const AdError&> loadFailed;
    Platform::Event<const std::string&, const AdInfo&> displayed;
    Platform::Event<const std::string&, const AdInfo&> clicked;
    Platform::Event<const std::string&, const AdInfo&> hidden;
    Platform::Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
};

struct RewardedCallbacks {
    Platform::Event<const std::string&, const AdInfo&> loaded;
    Platform::Event<const std::string&, const AdError&> loadFailed;
    Platform::Event<const std::string&, const AdInfo&> displayed;
    Platform::Event<const std::string&, const AdInfo&> clicked;
    Platform::Event<const std::string&, const AdInfo&> revenuePaid;
    Platform::Event<const std::string&, const AdInfo&> hidden;
    Platform::Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
    Platform::Event<const std::string&, const AdReward&, const AdInfo&> receivedReward;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // ---- start ----
    virtual Platform::Event<>& SdkInitialized() = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;

    // ---- privacy ----
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;

    // ---- app-open ----
    virtual void LoadAppOpenAd(const std::string& adUnitId) = 0;
    virtual bool IsAppOpenAdReady(const std::string& adUnitId) = 0;
    virtual void ShowAppOpenAd(const std::string& adUnitId) = 0;
    virtual AppOpenCallbacks& AppOpen() = 0;

    // ---- interstitial ----
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;
    virtual InterstitialCallbacks& Interstitial() = 0;

    // ---- rewarded ----
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    virtual RewardedCallbacks& Rewarded() = 0;

    /// Whether an advert of any kind is on screen now.
    virtual bool IsShowingAd() const = 0;
};

}  // namespace Lexora
