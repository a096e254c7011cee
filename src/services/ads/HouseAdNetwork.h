// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shipped ad network: it serves the game's own full-screen cards (its packs, the daily
// gift, more games) instead of outside adverts. Each kind loads after its configured delay
// and fills with its configured rate (a rate below 1 makes some loads fail, which the
// controller retries). A shown advert is drawn by a presenter the scene supplies; the
// network decides what the player earned: a rewarded card pays only when it ran its full
// watch time and the presenter reports it completed. Consent flags are stored in the
// preference store.
//
// Time is the engine's real time, so adverts load while the game is paused; Tick runs the
// pending loads once per frame (the services' pump calls it). Every callback is raised on
// the main thread, from Tick or from the call that caused it.
//
// "--ads none" is Disabled(): a network that never fills.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "services/ServiceSettings.h"
#include "services/ads/IAdMediation.h"

namespace Lexora::Platform {
class Log;
class Preferences;
}  // namespace Lexora::Platform

namespace Lexora {

enum class AdKind { AppOpen = 0, Interstitial = 1, Rewarded = 2 };

/// What a shown card is about; the presenter draws it in the game's style.
struct HouseAdCard {
    AdKind kind = AdKind::Interstitial;
    std::string id;  // "packs", "daily_gift" or "more_games"
    /// Interstitial: the close button appears after this. Rewarded: the card must run this
    /// long to pay. App-open: 0 (closable at once).
    double countdownSeconds = 0;
};

class IHouseAdPresenter {
public:
    virtual ~IHouseAdPresenter() = default;
    /// Shows the card full screen; calls onClosed once when the player closes it, with
    /// whether a rewarded card ran to its end.
    virtual void Present(const HouseAdCard& card, std::function<void(bool completed)> onClosed) = 0;
};

struct HouseAdNetworkConfig {
    std::array<HouseAdKindSettings, 3> kinds;  // by AdKind
    double interstitialCloseAfterSeconds = 5;
    double rewardedWatchSeconds = 15;
    int rewardAmount = 20;

    static HouseAdNetworkConfig FromSettings(const ServiceSettings::Ads& ads);
    /// Never fills (for "--ads none"): loads fail after a short delay.
    static HouseAdNetworkConfig Disabled();
};

class HouseAdNetwork : public IAdMediation {
public:
    using Now = std::function<double()>;  // real seconds

    HouseAdNetwork(HouseAdNetworkConfig config, Now now, Platform::Preferences& prefs,
                   Platform::Log& log, std::uint64_t seed);

    void SetPresenter(std::shared_ptr<IHouseAdPresenter> presenter) {
        presenter_ = std::move(presenter);
    }
    /// Main thread, once per frame.
    void Tick();

    Platform::Event<>& SdkInitialized() override { return sdkInitialized_; }
    void SetSdkKey(const std::string& key) override { hasKey_ = !key.empty(); }
    void InitializeSdk() override;
    void SetHasUserConsent(bool consent) override;
    void SetIsAgeRestrictedUser(bool restricted) override;
    void SetDoNotSell(bool doNotSell) override;

    void LoadAppOpenAd(const std::string& id) override { Load(AdKind::AppOpen, id); }
    bool IsAppOpenAdReady(const std::string& id) override { return Ready(AdKind::AppOpen, id); }
    void ShowAppOpenAd(const std::string& id) override { Show(AdKind::AppOpen, id); }
    AppOpenCallbacks& AppOpen() override { return appOpen_; }

    void LoadInterstitial(const std::string& id) override { Load(AdKind::Interstitial, id); }
    bool IsInterstitialReady(const std::string& id) override {
        return Ready(AdKind::Interstitial, id);
    }
    void ShowInterstitial(const std::string& id) override { Show(AdKind::Interstitial, id); }
    InterstitialCallbacks& Interstitial() override { return interstitial_; }

    void LoadRewardedAd(const std::string& id) override { Load(AdKind::Rewarded, id); }
    bool IsRewardedAdReady(const std::string& id) override { return Ready(AdKind::Rewarded, id); }
    void ShowRewardedAd(const std::string& id) override { Show(AdKind::Rewarded, id); }
    RewardedCallbacks& Rewarded() override { return rewarded_; }

    /// Whether a card is on screen now.
    bool Showing() const { return showing_; }
    bool IsShowingAd() const override { return showing_; }

    static constexpr const char* kConsentKey = "AdsHasUserConsent";
    static constexpr const char* kAgeRestrictedKey = "AdsAgeRestrictedUser";
    static constexpr const char* kDoNotSellKey = "AdsDoNotSell";
    static constexpr int kNoFill = 204;
    static constexpr double kInitialiseSeconds = 0.1;

private:
    struct Slot {
        std::string adUnitId;
        bool ready = false;
        bool loading = false;
        double answerAt = 0;
        int cardIndex = 0;
    };
    void Load(AdKind kind, const std::string& id);
    bool Ready(AdKind kind, const std::string& id) const;
    void Show(AdKind kind, const std::string& id);
    void Answer(AdKind kind);
    void Closed(AdKind kind, const AdInfo& info, double shownAt, bool completed);
    AdInfo Info(AdKind kind) const;
    Slot& SlotOf(AdKind kind) { return slots_[static_cast<int>(kind)]; }

    HouseAdNetworkConfig config_;
    Now now_;
    Platform::Preferences& prefs_;
    Platform::Log& log_;
    Platform::Random random_;
    std::shared_ptr<IHouseAdPresenter> presenter_;
    std::array<Slot, 3> slots_;
    bool hasKey_ = false;
    bool initialising_ = false;
    double initialisedAt_ = 0;
    bool showing_ = false;
    int nextCard_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    Platform::Event<> sdkInitialized_;
    AppOpenCallbacks appOpen_;
    InterstitialCallbacks interstitial_;
    RewardedCallbacks rewarded_;
};

}  // namespace Lexora
