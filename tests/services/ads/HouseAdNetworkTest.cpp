// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "services/ads/HouseAdNetwork.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

// Drives the house advert network through loading, showing and closing on a clock the test sets by
// hand, with a presenter that records cards instead of drawing them. The rewarded listeners turn
// each callback into a string in events, so a test can compare the exact order of what happened. A
// test calls Make first, then requests an advert, moves time with At, shows the advert, and ends
// it by calling the stored close callback.
struct StandInPresenter : IHouseAdPresenter {
    std::vector<HouseAdCard> cards;
    std::function<void(bool)> close;
    void Present(const HouseAdCard& card, std::function<void(bool)> onClosed) override {
        cards.push_back(card);
        // Kept so that the test decides when the card closes and whether it counts as completed.
        // Each new card replaces the callback of the one before.
        close = std::move(onClosed);
    }
};

struct HouseAdNetworkTest : ::testing::Test {
    Testing::TestEngine t;
    double now = 0;
    std::shared_ptr<StandInPresenter> presenter = std::make_shared<StandInPresenter>();
    std::unique_ptr<HouseAdNetwork> network;
    std::vector<std::string> events;

    // Listeners go on the rewarded format only, so interstitials add nothing to events. A second
    // call in one test swaps the network but keeps the clock, the preferences and the recorded
    // events.
    void Make(HouseAdNetworkConfig config) {
        network = std::make_unique<HouseAdNetwork>(
            config, [this] { return now; }, t->Prefs(), t->GetLog(), 7);
        network->SetPresenter(presenter);
        auto& r = network->Rewarded();
        r.loaded.Add([this](const std::string&, const AdInfo&) { events.push_back("loaded"); });
        r.loadFailed.Add([this](const std::string&, const AdError& e) {
            events.push_back("failed:" + e.message);
        });
        r.displayed.Add(
            [this](const std::string&, const AdInfo&) { events.push_back("displayed"); });
        r.hidden.Add([this](const std::string&, const AdInfo&) { events.push_back("hidden"); });
        r.displayFailed.Add([this](const std::string&, const AdError&, const AdInfo&) {
            events.push_back("display-failed");
        });
        r.receivedReward.Add([this](const std::string&, const AdReward& reward, const AdInfo&) {
            events.push_back("reward:" + std::to_string(reward.amount));
        });
    }
    static HouseAdNetworkConfig Config(double delay, double fill) {
        HouseAdNetworkConfig c;
        for (auto& k : c.kinds) k = {delay, fill};
        c.interstitialCloseAfterSeconds = 5;
        c.rewardedWatchSeconds = 15;
        return c;
    }
    // The clock moves before the tick, so the tick works with the new time. The argument is an
    // absolute time, not a step, which is why relative moves are written as now + something.
    void At(double seconds) {
        now = seconds;
        network->Tick();
    }
};

TEST_F(HouseAdNetworkTest, LoadsAnswerAfterTheConfiguredDelayAndRepeatedLoadsWaitForIt) {
    Make(Config(3, 1));
    int initialised = 0;
    network->SdkInitialized().Add([&] { ++initialised; });
    network->InitializeSdk();
    At(0.05);
    EXPECT_EQ(initialised, 0);
    At(HouseAdNetwork::kInitialiseSeconds);
    EXPECT_EQ(initialised, 1);
    network->LoadRewardedAd("r");
    // This request gets no answer of its own: the check at 3.2 s finds a single "loaded".
    network->LoadRewardedAd("r");
    At(3.0);  // asked at 0.1 s
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(network->IsRewardedAdReady("r"));
    // The answer is due at 0.1 + 3 = 3.1 s, so 3.0 is still too early and 3.2 is past it.
    At(3.2);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(network->IsRewardedAdReady("r"));
    EXPECT_FALSE(network->IsRewardedAdReady("other-unit"));
}

TEST_F(HouseAdNetworkTest, TheFillRateDecidesHowManyLoadsFillAndNoneNeverFills) {
    Make(Config(0, 0.5));
    int filled = 0;
    for (int i = 0; i < 400; ++i) {
        network->LoadInterstitial("i");
        At(i);
        if (network->IsInterstitialReady("i")) {
            ++filled;
            network->ShowInterstitial("i");  // spends it
            presenter->close(false);
        }
    }
    // 400 loads at a rate of 0.5 give 200 on average with a standard deviation of 10, so these
    // bounds leave five deviations on either side.
    EXPECT_GT(filled, 150);
    EXPECT_LT(filled, 250);

    // The clock stands at 399 after the loop above, so the times below go on from 1000 and never
    // run backwards.
    Make(HouseAdNetworkConfig::Disabled());
    for (int i = 0; i < 20; ++i) {
        network->LoadRewardedAd("r");
        At(1000 + i * 2);
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), "failed:No fill"), 20);
    EXPECT_FALSE(network->IsRewardedAdReady("r"));
}

TEST_F(HouseAdNetworkTest, ARewardedCardPaysOnceAndOnlyWhenWatchedToTheEnd) {
    Make(Config(0, 1));
    network->LoadRewardedAd("r");
    At(1);
    network->ShowRewardedAd("r");
    ASSERT_EQ(presenter->cards.size(), 1u);
    EXPECT_EQ(presenter->cards[0].kind, AdKind::Rewarded);
    EXPECT_DOUBLE_EQ(presenter->cards[0].countdownSeconds, 15);
    // Shown at 1 s, so 16 s is exactly the 15 s of watching required: reaching the limit is
    // enough.
    At(16);
    presenter->close(true);
    presenter->close(true);  // a second close from the card changes nothing
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "displayed", "reward:20", "hidden"}));

    // Closed early, or reported complete too soon: no reward.
    for (const auto& [watched, completed] : {std::pair{20.0, false}, std::pair{9.0, true}}) {
        events.clear();
        network->LoadRewardedAd("r");
        At(now + 1);
        network->ShowRewardedAd("r");
        At(now + watched);
        // Neither sign is enough alone: 20 s on the clock with completed false pays nothing, and
        // neither does completed true after 9 of the 15 s.
        presenter->close(completed);
        EXPECT_EQ(events, (std::vector<std::string>{"loaded", "displayed", "hidden"}));
    }
}

TEST_F(HouseAdNetworkTest, ShowingWithoutAnAdvertOrAPlaceFailsAndConsentFlagsAreStored) {
    Make(Config(0, 1));
    network->ShowRewardedAd("r");
    EXPECT_EQ(events, std::vector<std::string>{"display-failed"});
    network->SetPresenter(nullptr);
    network->LoadRewardedAd("r");
    At(1);
    // An advert is loaded this time, so the failure comes from the missing presenter alone.
    network->ShowRewardedAd("r");
    EXPECT_EQ(events.back(), "display-failed");
    EXPECT_TRUE(
        t->GetLog().Contains("[HouseAds] Cannot show the advert: there is no place to show it"));

    network->SetHasUserConsent(true);
    network->SetIsAgeRestrictedUser(false);
    network->SetDoNotSell(true);
    EXPECT_EQ(t->Prefs().GetInt(HouseAdNetwork::kConsentKey, -1), 1);
    // The default of -1 tells a stored 0 from a flag that was never written.
    EXPECT_EQ(t->Prefs().GetInt(HouseAdNetwork::kAgeRestrictedKey, -1), 0);
    EXPECT_EQ(t->Prefs().GetInt(HouseAdNetwork::kDoNotSellKey, -1), 1);
}

TEST_F(HouseAdNetworkTest, CardsTakeTurnsAndTheInterstitialCountdownIsTheSetting) {
    Make(Config(0, 1));
    std::vector<std::string> ids;
    for (int i = 0; i < 4; ++i) {
        network->LoadInterstitial("i");
        At(i);
        network->ShowInterstitial("i");
        ids.push_back(presenter->cards.back().id);
        EXPECT_DOUBLE_EQ(presenter->cards.back().countdownSeconds, 5);
        presenter->close(false);
    }
    // Three cards take turns, so the fourth showing comes back to the first.
    EXPECT_EQ(ids, (std::vector<std::string>{"packs", "daily_gift", "more_games", "packs"}));
}

}  // namespace
}  // namespace Lexora
