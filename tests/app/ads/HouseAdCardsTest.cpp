// SPDX-License-Identifier: GPL-3.0-or-later
// The house-ad network's cards on screen: when each kind may be closed, what a rewarded card
// reports, the one answer per card, and the cards' content. The last test runs the real
// network with the cards, so a rewarded advert pays only when watched to its end.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ads/HouseAdCards.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessApp.h"
#include "services/ads/HouseAdNetwork.h"

namespace Lexora {
namespace {

using Platform::Element;
using Platform::Headless::HeadlessApp;
using Platform::Headless::HeadlessOptions;

// Seconds of engine time per frame, so 20 frames make a second. The tests' waits are counted in
// these frames, not in real time.
constexpr double kFrame = 0.05;

HeadlessOptions Options() {
    HeadlessOptions o;
    o.assetsDir = LEXORA_ASSETS_DIR;
    o.fonts = false;
    o.frameTime = kFrame;
    return o;
}

// Members are destroyed in reverse order: the cards go first, then the app, then the answers that
// a late callback may still write to.
struct Cards : ::testing::Test {
    std::vector<bool> answers;  // first: a card still up answers as the engine goes
    HeadlessApp app{Options()};
    HouseAdCards cards{app.GetEngine(),
                       {[] {
                            return std::vector<HouseAdPack>{
                                {"Meadow", Platform::Color::Hex(0x4CAF50), 40},
                                {"Ocean", Platform::Color::Hex(0x2E86DE), 20}};
                        },
                        "https://lexora.example/games"}};

    // Presents a card and runs one frame so that it is on screen before it is returned. That frame
    // already counts towards the countdown or the watched time.
    HouseAdCardView* Show(AdKind kind, const char* id, double countdown) {
        cards.Present({kind, id, countdown},
                      [this](bool completed) { answers.push_back(completed); });
        app.Step(1);
        return cards.Current();
    }
    Element* Find(const char* name) { return app.GetEngine().PersistentRoot().FindInSubtree(name); }
    // False both for an element that does not exist and for one that is hidden, itself or through
    // a parent.
    bool Shown(const char* name) {
        Element* e = Find(name);
        return e && e->ActiveInHierarchy();
    }
    // The assertion leaves this helper but not the test calling it, so after a missing element the
    // test runs on without the click.
    void ClickOn(const char* name) {
        Element* e = Find(name);
        ASSERT_NE(e, nullptr) << name;
        app.Click(e->Position().XY());
    }
    // Adding 0.5 rounds to the nearest frame. Without it a quotient such as 298.9999 would be cut
    // to 298 and the wait would be a frame short.
    void Seconds(double s) { app.Step(static_cast<int>(s / kFrame + 0.5)); }
    std::string TextOf(const char* name) {
        Element* e = Find(name);
        auto* text = e ? e->GetComponentInChildren<Platform::Text>(true) : nullptr;
        return text ? text->GetText() : "";
    }
};

TEST_F(Cards, AnInterstitialClosesOnlyAfterItsCountdown) {
    HouseAdCardView* view = Show(AdKind::Interstitial, "packs", 5);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(HouseAdNames::kCountdown));
    EXPECT_FALSE(Shown(HouseAdNames::kClose));
    EXPECT_EQ(TextOf(HouseAdNames::kCountdown), "5");
    Seconds(2);
    EXPECT_EQ(TextOf(HouseAdNames::kCountdown), "3");
    // The countdown is its only control: no button that looks pressable and does nothing.
    EXPECT_EQ(Find(HouseAdNames::kAction), nullptr);
    // Neither Escape, Enter, nor a tap where the close button will be closes it.
    app.PressKey({Platform::Key::Escape, 0});
    app.PressKey({Platform::Key::Enter, 0});
    ClickOn(HouseAdNames::kCountdown);
    EXPECT_TRUE(answers.empty());
    Seconds(3);
    EXPECT_FALSE(Shown(HouseAdNames::kCountdown));
    EXPECT_TRUE(Shown(HouseAdNames::kClose));
    ClickOn(HouseAdNames::kClose);
    EXPECT_EQ(answers, std::vector<bool>{false});
    app.Step(1);
    EXPECT_EQ(Find(HouseAdNames::kRoot), nullptr);
}

TEST_F(Cards, ARewardedCardClosedEarlyReportsNotCompletedAndWatchedToItsEndReportsCompleted) {
    struct Case {
        double watched;
        bool completed;
    };
    // The cases lie on both sides of the 15 s limit: 14.9 s is two frames short and 15.05 s is one
    // frame over, which leaves room for rounding in the summed frame times.
    for (const Case& c : {Case{10, false}, Case{14.9, false}, Case{15.05, true}}) {
        SCOPED_TRACE(c.watched);
        answers.clear();
        Show(AdKind::Rewarded, "daily_gift", 15);
        EXPECT_TRUE(Shown(HouseAdNames::kClose));
        // One frame is taken off because Show has already run it: 10 s means 199 frames here and 1
        // there.
        Seconds(c.watched - kFrame);
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test that ignores the seconds in the text.
        EXPECT_EQ(
            TextOf(HouseAdNames::kStatus).rfind(c.completed ? "Reward earned" : "Reward in", 0),
            0u);
        ClickOn(HouseAdNames::kClose);
        EXPECT_EQ(answers, std::vector<bool>{c.completed});
        app.Step(1);
    }
}

TEST_F(Cards, AnAppOpenCardClosesAtOnceByItsButtonOrEscape) {
    Show(AdKind::AppOpen, "more_games", 0);
    EXPECT_TRUE(Shown(HouseAdNames::kClose));
    app.PressKey({Platform::Key::Escape, 0});
    EXPECT_EQ(answers, std::vector<bool>{false});
    app.Step(1);
    Show(AdKind::AppOpen, "packs", 0);
    // On this card the action button closes it, unlike on the interstitial above, whose countdown
    // was still running. Both ways out report false, since there is nothing to complete.
    ClickOn(HouseAdNames::kAction);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

TEST_F(Cards, EveryCardAnswersOnceHoweverItGoes) {
    HouseAdCardView* view = Show(AdKind::Rewarded, "packs", 15);
    Seconds(16);
    view->Close();
    // The second call comes before a frame has run, when the card may still exist. It must not add
    // a second answer.
    view->Close();  // twice in one frame
    app.Step(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // Removed some other way (its tree torn down): it answers, with nothing earned.
    Show(AdKind::Rewarded, "packs", 15);
    Seconds(20);
    // The 20 s watched are past the limit of 15 s, so the false answer comes from the way the card
    // went and not from the time.
    Find(HouseAdNames::kRoot)->Destroy();
    app.Step(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(Cards, TheCardsShowThePacksInTurnTheGiftAndALinkToMoreGames) {
    Show(AdKind::Interstitial, "packs", 0);
    EXPECT_EQ(TextOf("Title"), "Meadow");
    EXPECT_NE(TextOf("Body").find("40 levels"), std::string::npos);
    cards.Current()->Close();
    app.Step(1);
    // The same advert id shows the next pack, so the turn is remembered between cards.
    Show(AdKind::Interstitial, "packs", 0);
    EXPECT_EQ(TextOf("Title"), "Ocean");
    cards.Current()->Close();
    app.Step(1);
    Show(AdKind::Interstitial, "daily_gift", 0);
    EXPECT_EQ(TextOf("Title"), "A gift every day");
    cards.Current()->Close();
    app.Step(1);
    // The "more games" card opens the free-games page and stays up.
    Show(AdKind::Interstitial, "more_games", 5);
    EXPECT_EQ(TextOf(HouseAdNames::kAction), "See more games");
    ClickOn(HouseAdNames::kAction);
    EXPECT_EQ(app.OpenedUrls(), std::vector<std::string>{"https://lexora.example/games"});
    // Three cards were closed before this one. A count still at three shows that opening the link
    // neither closed the card nor answered for it.
    EXPECT_TRUE(answers.size() == 3);
}

// The real network with the cards: it pays a rewarded advert only when watched to the end.
TEST(HouseAdsWithCards, ARewardIsPaidOnlyForACardWatchedToItsEnd) {
    HeadlessApp app(Options());
    Platform::Engine& engine = app.GetEngine();
    HouseAdNetworkConfig config;
    config.kinds[static_cast<int>(AdKind::Rewarded)] = {0.5, 1.0};
    config.rewardedWatchSeconds = 3;
    // The network gets its clock from the engine, so stepping the app moves the load delay and the
    // cards' watching time together.
    HouseAdNetwork network(
        config, [&engine] { return engine.Time().RealTime(); }, engine.Prefs(), engine.GetLog(), 1);
    auto cards = std::make_shared<HouseAdCards>(engine, HouseAdSources{});
    network.SetPresenter(cards);
    int rewards = 0, hidden = 0;
    auto r = network.Rewarded().receivedReward.Connect(
        [&](const std::string&, const AdReward&, const AdInfo&) { ++rewards; });
    auto h =
        network.Rewarded().hidden.Connect([&](const std::string&, const AdInfo&) { ++hidden; });
    // Loads, shows and closes one advert. The network has to be ticked by hand while it loads, for
    // at most 20 frames or 1 s. The card is then closed after the given time, against a watch time
    // of 3 s.
    const auto watch = [&](double seconds) {
        network.LoadRewardedAd("unit");
        for (int i = 0; i < 20 && !network.IsRewardedAdReady("unit"); ++i) {
            app.Step(1);
            network.Tick();
        }
        ASSERT_TRUE(network.IsRewardedAdReady("unit"));
        network.ShowRewardedAd("unit");
        ASSERT_TRUE(network.Showing());
        app.Step(static_cast<int>(seconds / kFrame + 0.5));
        cards->Current()->Close();
    };
    watch(1.5);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(network.Showing());
    // At 3.1 s the advert is past its end and pays. The counters are not reset, so hidden reaches
    // 2 while rewards goes from 0 to 1.
    watch(3.1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(hidden, 2);
}

}  // namespace
}  // namespace Lexora
