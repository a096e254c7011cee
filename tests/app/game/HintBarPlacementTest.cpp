// SPDX-License-Identifier: GPL-3.0-or-later
// The bar shown while the player picks a tile for the target hint: the player may still drag
// a word meanwhile, so the bar must leave the banner, the wheel, the buttons and the board in
// sight.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameScene.h"
#include "app/game/GameSceneHarness.h"
#include "platform/Element.h"

namespace {

using Lexora::Platform::Element;
using Lexora::Platform::Vec2;
using Lexora::Testing::DataFolder;
using Lexora::Testing::GameSceneHarness;
using Lexora::Testing::Live;
namespace Names = Lexora::GameSceneNames;

struct ScreenBox {
    Vec2 min, max;
    bool Overlaps(const ScreenBox& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

// The element's rectangle on screen (the game screen neither rotates nor mirrors).
ScreenBox BoxOf(const Element* e) {
    const auto r = Live(e).GetRect();
    const Vec2 a = e->LocalToWorld({r.x, r.y});
    const Vec2 b = e->LocalToWorld({r.x + r.width, r.y + r.height});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

TEST(HintBarPlacement, TheBarLeavesTheBannerWheelButtonsAndBoardInSight) {
    DataFolder data;
    GameSceneHarness game{data.path};
    game.Tap(Names::kTargetHintButton);
    ASSERT_TRUE(game.Game().PlayerSelectingHint());
    ASSERT_TRUE(game.Active("overlay"));
    const ScreenBox bar = BoxOf(game.Find(Names::kHintOverlay));
    const ScreenBox screen = BoxOf(&game.Eng().Canvas());
    EXPECT_GE(bar.min.y, screen.min.y);
    EXPECT_GE(bar.min.x, screen.min.x);
    EXPECT_LE(bar.max.x, screen.max.x);
    for (const char* name :
         {Names::kBanner, Names::kWheelDisc, Names::kShuffleButton, Names::kHintButton,
          Names::kTargetHintButton, Names::kMultiHintButton, Names::kGridBoard})
        EXPECT_FALSE(bar.Overlaps(BoxOf(game.Find(name)))) << name;
}

}  // namespace
