// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Element.h"
#include "ui/CoinController.h"
#include "ui/UIAnimation.h"
#include "ui/coins/CoinScene.h"

namespace {

using Lexora::CoinController;
using Lexora::UIAnimation;
using Lexora::Platform::Element;
using Lexora::Platform::Vec2;
using Lexora::Testing::CoinScene;

// Plays coin rewards through CoinController and checks the counter, the meter's bounces, the
// sounds and the flying coins. AddArrivingCoins takes the new total and how many of its coins are
// still on their way; the counter shows the total less those held coins. The Animate calls then
// release them step by step: the extra and board variants as each flying coin lands, AnimateCoins
// on timing alone. SetCoinsText changes the total while coins are held, and SettleCoins shows it
// at once. A scene frame lasts 0.01 s, so frame counts translate directly into the durations set
// in each test.
constexpr float kNear = 0.01f;

// Uses the scale accumulated over all parents, so a coin on the flight layer can be compared with
// a source inside a scaled panel.
Vec2 WorldSize(const Element* e) {
    const Vec2 scale = e->LossyScale();
    return {e->Width() * scale.x, e->Height() * scale.y};
}

// A source that is hard to land on: anchored to the corner of a moved, scaled panel.
Element* TuckedAwayMark(CoinScene& scene) {
    Element* panel = scene.engine->Canvas().CreateChild("panel");
    panel->SetAnchoredPosition({-250, -400});
    panel->SetSizeDelta({400, 300});
    // Halves all that is inside, so the 40 x 40 mark measures 20 x 20 in the world. A coin that
    // copied only the local size would come out twice too large.
    panel->SetLocalScale({0.5f, 0.5f, 1});
    Element* mark = panel->CreateChild("mark");
    mark->SetAnchors({1, 1}, {1, 1});
    mark->SetSizeDelta({40, 40});
    mark->SetAnchoredPosition({-30, -20});
    return mark;
}

TEST(CoinCounterSteps, AmountShownAsEachCoinArrives) {
    struct Case {
        int from, to, count;
        std::vector<int> shown;
    };
    // Each step shows the start plus the share of the gain reached so far, rounded down: from 10
    // to 20 in three steps that is 10 + 3.33, 10 + 6.67 and 20. With fewer coins than steps, as
    // from 50 to 53 in six, some steps repeat a number.
    const Case cases[] = {
        {10, 20, 3, {13, 16, 20}},
        {100, 105, 5, {101, 102, 103, 104, 105}},
        {0, 1, 1, {1}},
        {50, 53, 6, {50, 51, 51, 52, 52, 53}},
        // Large totals still end exactly on the real total.
        {2000000000, 2000000007, 3, {2000000002, 2000000004, 2000000007}},
    };
    for (const Case& c : cases) {
        std::vector<int> shown;
        for (int i = 0; i < c.count; ++i)
            shown.push_back(CoinController::CounterStep(c.from, c.to, i, c.count));
        EXPECT_EQ(shown, c.shown) << c.from << " -> " << c.to << " in " << c.count;
    }
}

TEST(CoinController, BonusCoinsLeaveOneAfterAnotherAndStepTheCounterAsTheyLand) {
    CoinScene scene;
    scene.coins->animationDurationExtraCoins = 0.3f;
    scene.coins->delayBetweenCoinsExtraCoins = 0.1f;
    // The total is 105 with 5 held back, so the counter starts at 100 before anything flies.
    scene.coins->AddArrivingCoins(105, 5);
    EXPECT_EQ(scene.Shown(), "100");
    Element* mark = TuckedAwayMark(scene);
    const double start = scene.Now();

    // The list names the same source five times: one coin leaves for each entry, not for each
    // distinct element.
    scene.coins->AnimateCoinsExtraCoins(5, std::vector<Element*>(5, mark));
    ASSERT_EQ(scene.Coins().size(), 5u);
    EXPECT_EQ(scene.CoinsInFlight(), 5);

    // Half way through the second coin's delay, the first coin has left and the rest wait
    // where they started.
    scene.Frames(5);
    const auto coins = scene.Coins();
    const Vec2 home = mark->Position().XY();
    EXPECT_GT((coins[0]->Position().XY() - home).Length(), 1.f);
    for (std::size_t i = 1; i < coins.size(); ++i)
        EXPECT_LT((coins[i]->Position().XY() - home).Length(), kNear) << "coin " << i;

    // Runs the scene for a further second and notes each change with its time. The last coin is
    // due 0.3 + 4 x 0.1 = 0.7 s after the start, well inside that span.
    std::vector<std::pair<double, std::string>> changes = scene.RecordCounter(1.0);
    ASSERT_EQ(changes.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(changes[static_cast<std::size_t>(i)].second, std::to_string(101 + i));
        EXPECT_NEAR(changes[static_cast<std::size_t>(i)].first - start, 0.3 + 0.1 * i, 0.025)
            << "coin " << i;
    }
    // Each landing gives one bounce, one sound and one counter step, so all three must agree with
    // the number of coins.
    EXPECT_EQ(scene.meter.bounces, 5);
    EXPECT_EQ(scene.sound.played, std::vector<std::string>(5, "coin"));
    EXPECT_EQ(scene.CoinsInFlight(), 0);
}

// A board tile's coin mark fills its tile: stretched anchors, so its size comes from its
// parent. The coin must start at the mark's size, not at the size of the flight layer.
TEST(CoinController, ACoinFromAStretchedSourceStartsAtTheSourcesSize) {
    CoinScene scene;
    scene.coins->animationDurationBoardCoins = 0.2f;
    Element* tile = scene.engine->Canvas().CreateChild("tile");
    tile->SetAnchoredPosition({-120, 200});
    tile->SetSizeDelta({100, 60});
    Element* mark = tile->CreateChild("mark");
    mark->SetAnchors({0, 0}, {1, 1});
    mark->SetSizeDelta({-20, -10});  // 80 x 50
    mark->SetAnchoredPosition({5, 0});

    scene.coins->AnimateCoinsBoardCoins(1, {mark});
    ASSERT_EQ(scene.Coins().size(), 1u);
    // Position and size are compared before any frame has run, because the coin must already look
    // right in the frame in which it appears.
    const Element* coin = scene.Coins()[0];
    EXPECT_NEAR(WorldSize(coin).x, 80, kNear);
    EXPECT_NEAR(WorldSize(coin).y, 50, kNear);
    EXPECT_NEAR(coin->Position().x, mark->Position().x, kNear);
    EXPECT_NEAR(coin->Position().y, mark->Position().y, kNear);
}

TEST(CoinController, CoinStartsOverItsSourceAndLandsOnTheIconAtNineTenths) {
    CoinScene scene;
    scene.coins->animationDurationBoardCoins = 0.2f;
    scene.coins->delayBetweenCoinsBoardCoins = 0.1f;
    Element* mark = TuckedAwayMark(scene);
    Element* other = scene.engine->Canvas().CreateChild("other");
    other->SetAnchoredPosition({100, 100});
    other->SetSizeDelta({60, 60});

    // Both coins are held, so the counter starts at 0 and can reach 2 only through the two
    // landings.
    scene.coins->AddArrivingCoins(2, 2);
    scene.coins->AnimateCoinsBoardCoins(2, {mark, other});
    const auto coins = scene.Coins();
    ASSERT_EQ(coins.size(), 2u);
    Element* first = coins[0];
    Element* second = coins[1];
    EXPECT_EQ(first->Parent(), scene.flights);
    // Start values show at once: both coins sit exactly on their sources.
    for (auto [coin, source] : {std::pair{first, mark}, std::pair{second, other}}) {
        EXPECT_NEAR(coin->Position().x, source->Position().x, kNear);
        EXPECT_NEAR(coin->Position().y, source->Position().y, kNear);
        EXPECT_NEAR(WorldSize(coin).x, WorldSize(source).x, kNear);
        EXPECT_NEAR(WorldSize(coin).y, WorldSize(source).y, kNear);
    }

    // The second coin is still held by its delay when the first lands.
    scene.Frames(22);
    // After 0.22 s the first coin has landed, at 0.2, while the second is not due until 0.1 + 0.2
    // = 0.3. A landed coin is switched off and not destroyed, so its final place and size can
    // still be read.
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_NEAR(first->Position().x, scene.icon->Position().x, kNear);
    EXPECT_NEAR(first->Position().y, scene.icon->Position().y, kNear);
    EXPECT_NEAR(first->Width(), scene.icon->Width(), kNear);
    EXPECT_NEAR(first->Height(), scene.icon->Height(), kNear);
    // The coin's width and height match the icon's, so the landing scale alone makes it appear
    // smaller than the icon.
    EXPECT_NEAR(first->LocalScale().x, CoinController::kLandingScale, kNear);
    EXPECT_NEAR(first->LocalScale().y, CoinController::kLandingScale, kNear);
    EXPECT_EQ(scene.sound.played.size(), 1u);

    // Brings the time to 0.42 s, past the second landing.
    scene.Frames(20);
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(scene.sound.played.size(), 2u);
    EXPECT_EQ(scene.Shown(), "2");
}

// Three sources make three steps, at 0.2, 0.25 and 0.3 s, for the 10 held coins: 13, 16 and 20.
// The meter bounces at each step, but no coin element flies and no sound is played.
TEST(CoinController, CategoryPrizeStepsTheCounterWithoutFlyingCoins) {
    CoinScene scene;
    scene.coins->animationDuration = 0.2f;
    scene.coins->delayBetweenCoins = 0.05f;
    Element* prize = TuckedAwayMark(scene);
    const double start = scene.Now();

    scene.coins->AddArrivingCoins(20, 10);
    EXPECT_EQ(scene.Shown(), "10");
    scene.coins->AnimateCoins(10, {prize, prize, prize});
    EXPECT_EQ(scene.CoinsInFlight(), 0);
    const auto changes = scene.RecordCounter(0.5);

    ASSERT_EQ(changes.size(), 3u);
    const char* shown[] = {"13", "16", "20"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(changes[i].second, shown[i]);
        EXPECT_NEAR(changes[i].first - start, 0.2 + 0.05 * static_cast<double>(i), 0.015);
    }
    EXPECT_EQ(scene.meter.bounces, 3);
    EXPECT_TRUE(scene.sound.played.empty());
    EXPECT_EQ(scene.CoinsInFlight(), 0);
}

// The number of steps comes from the source list, so an amount of 8 with an empty list must have
// no effect. The 100 frames give a step scheduled by mistake time to show up.
TEST(CoinController, NoCoinsDoNothingAtAll) {
    CoinScene scene;
    scene.coins->SetCoinsText(42);
    scene.coins->AnimateCoins(8, {});
    scene.coins->AnimateCoinsExtraCoins(8, {});
    scene.coins->AnimateCoinsBoardCoins(8, {});
    scene.Frames(100);
    EXPECT_EQ(scene.Shown(), "42");
    EXPECT_EQ(scene.meter.bounces, 0);
    EXPECT_TRUE(scene.sound.played.empty());
    EXPECT_EQ(scene.CoinsInFlight(), 0);
}

// Every step only releases coins held back, so sequences that overlap add up, whatever
// order their steps come in, and the counter ends on the real total.
TEST(CoinController, OverlappingSequencesAddUpToTheRealTotal) {
    CoinScene scene;
    scene.coins->animationDurationBoardCoins = 0.3f;
    scene.coins->delayBetweenCoinsBoardCoins = 0.1f;
    scene.coins->animationDuration = 0.35f;
    scene.coins->delayBetweenCoins = 0.1f;
    scene.coins->SetCoinsText(10);
    Element* mark = TuckedAwayMark(scene);

    scene.coins->AddArrivingCoins(13, 3);
    // Grants add up: the total is now 15 with 3 + 2 = 5 coins held, so the counter still shows 10.
    scene.coins->AddArrivingCoins(15, 2);
    scene.coins->AnimateCoinsBoardCoins(3, {mark, mark, mark});  // steps at 0.3, 0.4, 0.5
    scene.coins->AnimateCoins(2, {mark, mark});                  // steps at 0.35, 0.45
    std::vector<std::string> shown;
    for (const auto& change : scene.RecordCounter(0.8)) shown.push_back(change.second);

    // In time order the steps alternate between the two sequences, and each releases one coin. A
    // step that wrote its own sequence's target would make the counter jump or run backwards.
    EXPECT_EQ(shown, (std::vector<std::string>{"11", "12", "13", "14", "15"}));
    EXPECT_EQ(scene.coins->Held(), 0);
}

// Whatever happens while coins are on their way, the counter comes to rest on the total it
// was last told.
TEST(CoinController, TheCounterComesToRestOnTheRealTotal) {
    // What happens between the two steps, when 5 of the 10 coins have been released and 5 are
    // still held.
    enum class Meanwhile { Spend, SpendMoreThanIsOnItsWay, Settle, SettleThenNewCoins };
    struct Case {
        const char* name;
        Meanwhile meanwhile;
        std::vector<std::string> shown;  // the counter's changes after the event
        const char* rest;
    };
    // 100 coins, 10 granted and released in two steps of 5 at 0.2 and 0.3 s; at 0.25 s:
    const Case cases[] = {
        {"25 coins spent", Meanwhile::Spend, {"80", "85"}, "85"},
        {"all but 2 coins spent", Meanwhile::SpendMoreThanIsOnItsWay, {"0", "2"}, "2"},
        {"settled by leaving the popup", Meanwhile::Settle, {"110"}, "110"},
        {"settled, then board coins of the next level",
         Meanwhile::SettleThenNewCoins,
         {"110", "111"},
         "111"},
    };
    for (const Case& c : cases) {
        CoinScene scene;
        scene.coins->animationDuration = 0.2f;
        scene.coins->delayBetweenCoins = 0.1f;
        scene.coins->animationDurationBoardCoins = 0.3f;
        scene.coins->SetCoinsText(100);
        Element* mark = TuckedAwayMark(scene);
        scene.coins->AddArrivingCoins(110, 10);
        scene.coins->AnimateCoins(10, {mark, mark});
        scene.Frames(25);
        // Makes sure the event really falls between the steps, as the expected texts rest on that.
        ASSERT_EQ(scene.Shown(), "105") << c.name;
        std::vector<std::string> shown;
        // Adds the counter's text only when it differs from the last one noted, so a step that
        // changes nothing leaves no entry.
        const auto note = [&] {
            if (shown.empty() || shown.back() != scene.Shown()) shown.push_back(scene.Shown());
        };
        switch (c.meanwhile) {
            case Meanwhile::Spend:
                scene.coins->SetCoinsText(85);
                break;
            case Meanwhile::SpendMoreThanIsOnItsWay:
                scene.coins->SetCoinsText(2);
                break;
            case Meanwhile::Settle:
                scene.coins->SettleCoins(110);
                break;
            case Meanwhile::SettleThenNewCoins:
                scene.coins->SettleCoins(110);
                // Noted before the next grant, so the list shows that settling alone already
                // reached 110. The new grant then holds one coin of 111, which keeps the counter
                // at 110 until that coin lands.
                note();
                scene.coins->AddArrivingCoins(111, 1);
                scene.coins->AnimateCoinsBoardCoins(1, {mark});
                break;
        }
        note();
        for (const auto& change : scene.RecordCounter(1.0)) {
            (void)change;
            note();
        }
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(scene.Shown(), c.rest) << c.name;
    }
}

// A large prize counts up in at most kMaxSteps steps and still ends on the total.
TEST(CoinController, ALargePrizeCountsUpInAFewSteps) {
    CoinScene scene;
    scene.coins->animationDuration = 0.2f;
    scene.coins->delayBetweenCoins = 0.05f;
    Element* prize = TuckedAwayMark(scene);
    // All 150 coins are held, so the counter climbs from 0.
    scene.coins->AddArrivingCoins(150, 150);
    scene.coins->AnimateCoins(150, std::vector<Element*>(150, prize));
    // The recording must outlast the last step, which comes at 0.2 s plus 0.05 s for each step
    // after the first. Two seconds cover about 36 steps, so a larger kMaxSteps would need a longer
    // recording here.
    const auto changes = scene.RecordCounter(2.0);
    ASSERT_EQ(changes.size(), static_cast<std::size_t>(CoinController::kMaxSteps));
    EXPECT_EQ(changes.back().second, "150");
    EXPECT_EQ(scene.meter.bounces, CoinController::kMaxSteps);
}

TEST(CoinController, ACoinTakenAgainAfterLandingFliesWithFreshAnimations) {
    CoinScene scene;
    scene.coins->animationDurationBoardCoins = 0.1f;
    Element* mark = TuckedAwayMark(scene);

    scene.coins->AddArrivingCoins(1, 1);
    scene.coins->AnimateCoinsBoardCoins(1, {mark});
    // The flight takes 0.1 s, so after 0.2 s the coin has landed and can be taken again.
    scene.Frames(20);
    scene.coins->AddArrivingCoins(2, 1);
    scene.coins->AnimateCoinsBoardCoins(1, {mark});
    // A single coin element after two flights means the landed one was used again and no second
    // one was made.
    ASSERT_EQ(scene.Coins().size(), 1u);
    Element* coin = scene.Coins().front();
    EXPECT_NEAR(coin->Position().x, mark->Position().x, kNear);
    // The count includes animations still attached while being destroyed, so six means that none
    // from the first flight are left beside the new ones. A leftover could pull the coin away from
    // its new path.
    EXPECT_EQ(coin->GetAttachedComponents<UIAnimation>().size(), 6u);
    scene.Frames(20);

    EXPECT_FALSE(coin->ActiveSelf());
    // One sound for each flight: a finished handler left over from the first would add another.
    EXPECT_EQ(scene.sound.played.size(), 2u);
    EXPECT_EQ(scene.Shown(), "2");
}

}  // namespace
