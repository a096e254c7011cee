// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The static hub through which the advert controller tells the UI that a rewarded advert
// became available or failed to load. Each event is a callback list: Add / Remove one
// callback, and a Notify… operation that calls them in the order added (nothing when the
// list is empty). Only e_rewarded_lodded and e_rewarder_failed carry traffic; the others
// belong to the hub's interface all the same.

#include <string>

#include "platform/Event.h"

namespace Lexora {

class AdsEventManager {
public:
    using AdsDelegateEvents = Platform::Event<>;
    using RewardedEvents = Platform::Event<int>;
    using AdFailEvent = Platform::Event<const std::string&>;

    inline static AdsDelegateEvents e_showbanner;
    inline static AdsDelegateEvents e_hidebaner;
    inline static AdsDelegateEvents e_load_interstial;
    inline static AdsDelegateEvents e_show_interstial;
    inline static AdsDelegateEvents e_interstial_close;
    inline static AdsDelegateEvents e_rewarded_lodded;
    inline static AdsDelegateEvents e_show_rewarded;
    inline static AdsDelegateEvents e_rewarded_canceled;
    inline static RewardedEvents e_recived_reward;
    inline static AdFailEvent e_bannder_failed;
    inline static AdFailEvent e_interstal_failed;
    inline static AdFailEvent e_rewarder_failed;

    static void NotifyToShowBanner() { e_showbanner.Invoke(); }
    static void NotifyHideBanner() { e_hidebaner.Invoke(); }
    static void NotifyLoadInterstial() { e_load_interstial.Invoke(); }
    static void NotifyShowInterstial() { e_show_interstial.Invoke(); }
    static void NotifyCloseInterstial() { e_interstial_close.Invoke(); }
    static void NotifyOnRewaerdedLodded() { e_rewarded_lodded.Invoke(); }
    static void NotifyShowRewarded() { e_show_rewarded.Invoke(); }
    static void NotifyRewardedCanceled() { e_rewarded_canceled.Invoke(); }
    static void NotifyRewwrdDistriButed(int rewarde_amount) {
        e_recived_reward.Invoke(rewarde_amount);
    }
    static void NotifyOnBannerFailed(const std::string& error) { e_bannder_failed.Invoke(error); }
    static void NotifyOnRewardedFailed(const std::string& error) {
        e_rewarder_failed.Invoke(error);
    }
};

}  // namespace Lexora
