// SPDX-License-Identifier: GPL-3.0-or-later
// The daily-gift popup as the game builds it, with the real manager and save registry: the
// choice, the flight onto the marker, the opening, the close and the grant 5 s after the tap.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/popups/PopupScene.h"
#include "foundation/SaveManager.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Text.h"
#include "services/GameBonusCoins.h"
#include "services/gift/DailyGiftManager.h"
#include "services/gift/DailyGiftPopup.h"
#include "services/gift/GiftBox.h"

namespace Lexora {
namespace {

using Testing::PopupScene;

struct RecordingCoins : IBonusCoins {
    std::vector<std::pair<int, double>> grants;  // amount, game time
    Platform::Engine* engine = nullptr;
    void GiveBonusCoins(int coins) override { grants.push_back({coins, engine->Time().Time()}); }
};

struct CountingMeter : ICoinsAnimator {
    int bounces = 0;
    void CoinMeterAnimation() override { ++bounces; }
};

struct GiftPopup : ::testing::Test {
    PopupScene scene;
    std::shared_ptr<RecordingCoins> coins = std::make_shared<RecordingCoins>();
    CountingMeter meter;
    DailyGiftManager* manager = nullptr;
    DailyGiftPanel& panel = scene.layer->dailyGift;
    std::vector<std::pair<bool, double>> closed;  // cancelled, game time

    GiftPopup() {
        coins->engine = &scene.Eng();
        Platform::Element* root = scene.Eng().Canvas().CreateChild("Gift");
        root->CreateChild("Saves")->AddComponent<Quillfeather::SaveManager>();
        manager = root->CreateChild("Manager")->AddComponent<DailyGiftManager>();
        manager->bonusCoins = coins;
        manager->giftInfos = {{"coins", 0, Platform::Sprites::Get("coin"), 20, 200}};
        panel.giftPopup.coinsAnimator = &meter;
        scene.Controller().Show("daily_gift", std::nullopt,
                                [this](bool cancelled, const std::optional<PopupData>&) {
                                    closed.push_back({cancelled, scene.Eng().Time().Time()});
                                });
        scene.Seconds(0.5);
    }
    Platform::Vec2 BoxOnScreen(std::size_t i) { return panel.giftBoxes[i].box.Position().XY(); }
};

TEST_F(GiftPopup, TheChosenBoxFliesToTheMarkerOpensAndTheCoinsArriveFiveSecondsAfterTheTap) {
    GiftBoxParts& chosen = panel.giftBoxes[2];
    const Platform::Vec2 before = BoxOnScreen(2);
    scene.app->Click(before);
    const double tappedAt = scene.Eng().Time().Time() - PopupScene::kFrame;

    // Moved under the marker where it was on screen; no box takes a tap any more.
    EXPECT_EQ(chosen.box.Parent(), &panel.giftAnimMarker);
    EXPECT_NEAR(BoxOnScreen(2).x, before.x, 1);
    EXPECT_NEAR(BoxOnScreen(2).y, before.y, 1);
    for (const GiftBoxParts& box : panel.giftBoxes) EXPECT_FALSE(box.button.Interactable());
    EXPECT_TRUE(chosen.animator.IsInState(GiftBox::kIdleState));

    scene.Seconds(1.05);  // the flight: onto the marker, at its scale
    EXPECT_NEAR(chosen.box.AnchoredPosition().x, 0, 0.5);
    EXPECT_NEAR(chosen.box.AnchoredPosition().y, 0, 0.5);
    EXPECT_NEAR(chosen.box.LocalScale().x, panel.giftAnimMarker.LocalScale().x, 1e-3);

    scene.Seconds(1.3);  // the opening: lid and base gone, the prize shows its amount
    const int amount = manager->giftInfos[0].giftAmount;
    EXPECT_EQ(chosen.giftAmountText.GetText(), "+" + std::to_string(amount));
    EXPECT_FALSE(chosen.giftTop.ActiveSelf());
    EXPECT_FALSE(chosen.giftBase.ActiveSelf());
    EXPECT_NEAR(chosen.giftContainer.AnchoredPosition().y, chosen.gift.prizeLiftY, 0.5);
    EXPECT_TRUE(closed.empty());

    scene.Seconds(2.6);  // closed about 4.2 s after the tap, not cancelled, the meter bounced
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_FALSE(closed[0].first);
    EXPECT_NEAR(closed[0].second - tappedAt, 4.15, 0.15);
    EXPECT_EQ(meter.bounces, 1);
    EXPECT_TRUE(coins->grants.empty());

    scene.Seconds(1.0);
    ASSERT_EQ(coins->grants.size(), 1u);
    EXPECT_EQ(coins->grants[0].first, amount);
    EXPECT_NEAR(coins->grants[0].second - tappedAt, 5.0, PopupScene::kFrame + 1e-9);
}

TEST_F(GiftPopup, OnlyTheFirstOfTwoQuickTapsCountsAndClosingEarlyKeepsTheGift) {
    scene.app->Click(BoxOnScreen(0));
    scene.app->Click(BoxOnScreen(1));
    panel.giftPopup.OnGiftSelected(1);  // a stray call: refused as well
    EXPECT_EQ(panel.giftBoxes[0].box.Parent(), &panel.giftAnimMarker);
    EXPECT_NE(panel.giftBoxes[1].box.Parent(), &panel.giftAnimMarker);

    scene.app->Click(panel.closeButton.GetElement()->Position().XY());
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_TRUE(closed[0].first);
    scene.Seconds(5.0);
    ASSERT_EQ(coins->grants.size(), 1u);  // one pick, one grant
    EXPECT_EQ(manager->lastGiftTimestampNew,
              DailyGiftManager::FormatStamp(scene.Eng().Clock().NowUtcMillis()));
}

TEST_F(GiftPopup, WithoutAManagerTheChoiceClosesThePopupAndSaysWhy) {
    manager->GetElement()->Destroy();
    scene.Step(1);
    scene.app->Click(BoxOnScreen(1));
    EXPECT_TRUE(scene.Eng().GetLog().Contains("[DailyGiftPopup] There is no daily-gift manager"));
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_TRUE(closed[0].first);
}

TEST(GiftBoxText, TheAmountIsAPlusAndThePlainNumber) {
    EXPECT_EQ(GiftBox::AmountText(57), "+57");
    EXPECT_EQ(GiftBox::AmountText(150), "+150");
    EXPECT_EQ(GiftBox::AmountText(1500), "+1500");
}

}  // namespace
}  // namespace Lexora
