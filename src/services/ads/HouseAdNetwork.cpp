// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ads/HouseAdNetwork.h"

#include "platform/Log.h"
#include "platform/Preferences.h"

namespace Lexora {

namespace {
// Each advert kind has one slot that goes from loading to ready to shown. Load sets a deadline,
// Tick compares it with the supplied clock, and Answer decides whether the slot fills and raises
// loaded or loadFailed. Show uses up a ready slot and hands a card to the presenter, whose close
// callback leads to Closed, where a reward is raised before the advert is reported hidden. The
// kinds share one on-screen flag, so a second show is refused while a card is up. State changes
// before the callbacks go out, so a handler may load or show again from inside one.
const char* const kCards[] = {"packs", "daily_gift", "more_games"};
constexpr double kDisabledAnswerSeconds = 1.0;
}  // namespace

HouseAdNetworkConfig HouseAdNetworkConfig::FromSettings(const ServiceSettings::Ads& ads) {
    HouseAdNetworkConfig c;
    // The array is indexed by the numeric value of AdKind, so this order must match the enum:
    // app-open 0, interstitial 1, rewarded 2.
    c.kinds = {ads.houseAppOpen, ads.houseInterstitial, ads.houseRewarded};
    c.interstitialCloseAfterSeconds = ads.interstitialCloseAfterSeconds;
    c.rewardedWatchSeconds = ads.rewardedWatchSeconds;
    c.rewardAmount = ads.coinIncentReward;
    return c;
}

HouseAdNetworkConfig HouseAdNetworkConfig::Disabled() {
    HouseAdNetworkConfig c;
    // The fill rate of 0 sends Answer down its failure branch without drawing a random number, 1
    // second after each load.
    for (auto& k : c.kinds) k = {kDisabledAnswerSeconds, 0.0};
    return c;
}

HouseAdNetwork::HouseAdNetwork(HouseAdNetworkConfig config, Now now, Platform::Preferences& prefs,
                               Platform::Log& log, std::uint64_t seed)
    : config_(std::move(config)), now_(std::move(now)), prefs_(prefs), log_(log), random_(seed) {}

void HouseAdNetwork::InitializeSdk() {
    if (!hasKey_) log_.Warning("[HouseAds] Started without an SDK key");
    initialising_ = true;
    // Completion is raised by Tick, not here, so a listener connected just after this call still
    // hears it. A second call before the deadline moves the deadline back.
    initialisedAt_ = now_() + kInitialiseSeconds;
}

void HouseAdNetwork::SetHasUserConsent(bool consent) {
    prefs_.SetInt(kConsentKey, consent ? 1 : 0);
}
void HouseAdNetwork::SetIsAgeRestrictedUser(bool restricted) {
    prefs_.SetInt(kAgeRestrictedKey, restricted ? 1 : 0);
}
void HouseAdNetwork::SetDoNotSell(bool doNotSell) {
    prefs_.SetInt(kDoNotSellKey, doNotSell ? 1 : 0);
}

void HouseAdNetwork::Tick() {
    const double now = now_();
    if (initialising_ && now >= initialisedAt_) {
        initialising_ = false;
        sdkInitialized_.Invoke();
    }
    for (AdKind kind : {AdKind::AppOpen, AdKind::Interstitial, AdKind::Rewarded}) {
        Slot& slot = SlotOf(kind);
        if (slot.loading && now >= slot.answerAt) Answer(kind);
    }
}

void HouseAdNetwork::Load(AdKind kind, const std::string& id) {
    Slot& slot = SlotOf(kind);
    if (slot.loading) return;  // the answer to the pending load will come
    // The slot takes the new id at once, even when it already holds a card, so from here on Ready
    // is false for the old id.
    slot.adUnitId = id;
    slot.loading = true;
    // A stocked advert answers at the next tick; a fresh one after the configured delay.
    slot.answerAt =
        now_() + (slot.ready ? 0 : config_.kinds[static_cast<int>(kind)].loadDelaySeconds);
}

void HouseAdNetwork::Answer(AdKind kind) {
    Slot& slot = SlotOf(kind);
    slot.loading = false;
    const double rate = config_.kinds[static_cast<int>(kind)].fillRate;
    // A card still in stock fills without a draw, and so does a rate of 1 or more. Otherwise a
    // rate of 0.7 fills on a draw of 0.65 and fails on 0.7.
    const bool fills = slot.ready || rate >= 1 || (rate > 0 && random_.Value() < rate);
    // Copied because a handler may call Load with another id, which would overwrite the slot's
    // string while the event is still passing it by reference.
    const std::string id = slot.adUnitId;
    if (!fills) {
        const AdError error{kNoFill, "No fill"};
        switch (kind) {
            case AdKind::AppOpen:
                appOpen_.loadFailed.Invoke(id, error);
                break;
            case AdKind::Interstitial:
                interstitial_.loadFailed.Invoke(id, error);
                break;
            case AdKind::Rewarded:
                rewarded_.loadFailed.Invoke(id, error);
                break;
        }
        return;
    }
    // A slot that is still stocked keeps its card. The counter is shared by the kinds: if app-open
    // fills first and rewarded second, they get "packs" and "daily_gift", and the fourth fresh
    // fill starts again at "packs".
    if (!slot.ready) slot.cardIndex = nextCard_++ % 3;
    slot.ready = true;
    const AdInfo info = Info(kind);
    switch (kind) {
        case AdKind::AppOpen:
            appOpen_.loaded.Invoke(id, info);
            break;
        case AdKind::Interstitial:
            interstitial_.loaded.Invoke(id, info);
            break;
        case AdKind::Rewarded:
            rewarded_.loaded.Invoke(id, info);
            break;
    }
}

bool HouseAdNetwork::Ready(AdKind kind, const std::string& id) const {
    const Slot& slot = slots_[static_cast<int>(kind)];
    return slot.ready && slot.adUnitId == id;
}

AdInfo HouseAdNetwork::Info(AdKind kind) const {
    const Slot& slot = slots_[static_cast<int>(kind)];
    return {slot.adUnitId, "house", std::string("house card ") + kCards[slot.cardIndex]};
}

void HouseAdNetwork::Show(AdKind kind, const std::string& id) {
    // This describes the slot, not the request: in a refused show its adUnitId can differ from the
    // id that was asked for.
    const AdInfo info = Info(kind);
    auto displayFailed = [&](const char* why) {
        log_.Warning(std::string("[HouseAds] Cannot show the advert: ") + why);
        const AdError error{-1, why};
        if (kind == AdKind::Interstitial) interstitial_.displayFailed.Invoke(id, error, info);
        if (kind == AdKind::Rewarded) rewarded_.displayFailed.Invoke(id, error, info);
        // An app-open advert has no display-failure callback: it closes at once.
        if (kind == AdKind::AppOpen) appOpen_.hidden.Invoke(id, info);
    };
    if (!Ready(kind, id)) return displayFailed("none is loaded");
    if (showing_) return displayFailed("another advert is on screen");
    if (!presenter_) return displayFailed("there is no place to show it");
    // Cleared before the displayed event, so a handler that loads the next advert gets a fresh
    // load with the full delay.
    SlotOf(kind).ready = false;
    showing_ = true;
    HouseAdCard card;
    card.kind = kind;
    card.id = kCards[SlotOf(kind).cardIndex];
    card.countdownSeconds = kind == AdKind::Interstitial ? config_.interstitialCloseAfterSeconds
                            : kind == AdKind::Rewarded   ? config_.rewardedWatchSeconds
                                                         : 0;
    if (kind == AdKind::Interstitial) interstitial_.displayed.Invoke(id, info);
    if (kind == AdKind::Rewarded) rewarded_.displayed.Invoke(id, info);
    const double shownAt = now_();
    // The presenter may close the card after the network has been destroyed. The weak pointer
    // expires with the network, and the callback then does nothing instead of using a dead this.
    std::weak_ptr<bool> alive = alive_;
    presenter_->Present(card, [this, alive, kind, info, shownAt](bool completed) {
        if (alive.lock()) Closed(kind, info, shownAt, completed);
    });
}

void HouseAdNetwork::Closed(AdKind kind, const AdInfo& info, double shownAt, bool completed) {
    // A repeated close finds the flag already cleared and raises nothing, so it cannot pay the
    // reward twice.
    if (!showing_) return;
    showing_ = false;
    const std::string& id = info.adUnitId;
    switch (kind) {
        case AdKind::AppOpen:
            appOpen_.hidden.Invoke(id, info);
            break;
        case AdKind::Interstitial:
            interstitial_.hidden.Invoke(id, info);
            break;
        // With a watch time of 15 s, a card closed after 14.9 s pays nothing even if reported
        // completed, and one closed after 20 s but not completed pays nothing either. The 1e-6
        // absorbs rounding in the subtraction of clock values.
        case AdKind::Rewarded:
            // The network checks the watch time itself: a presenter closed early pays nothing.
            if (completed && now_() - shownAt >= config_.rewardedWatchSeconds - 1e-6)
                rewarded_.receivedReward.Invoke(id, {"coins", config_.rewardAmount}, info);
            rewarded_.hidden.Invoke(id, info);
            break;
    }
}

}  // namespace Lexora
