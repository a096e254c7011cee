// SPDX-License-Identifier: GPL-3.0-or-later
// The top bar's title beside the back and home buttons: however long it is ("LEVEL 1000" and
// on, a long pack name), its letters end before the first control on the bar's right (the
// settings button; the sound switch beside it in a wide window), upright and sideways.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/SceneNames.h"
#include "app/game/GameSceneHarness.h"
#include "platform/Element.h"
#include "platform/Text.h"

namespace {

using Lexora::Platform::Element;
using Lexora::Platform::Text;
using Lexora::Platform::Vec2;
using Lexora::Testing::DataFolder;
using Lexora::Testing::GameSceneHarness;
using Lexora::Testing::Live;
namespace Names = Lexora::GameSceneNames;

float LeftEdge(const Element* e) {
    const auto r = Live(e).GetRect();
    return std::min(e->LocalToWorld({r.x, r.y}).x, e->LocalToWorld({r.x + r.width, r.y}).x);
}

/// The rightmost point of the text's letters on screen.
float InkRight(Text& text) {
    float right = -1e9f;
    for (const auto& quad : text.GlyphQuads())
        for (const Vec2& corner : quad.corners)
            right = std::max(right, text.GetElement()->LocalToWorld(corner).x);
    return right;
}

TEST(TopBarTitle, LongTitlesEndBeforeTheControlsOnTheRight) {
    const Vec2 sizes[] = {{1080, 1920}, {1920, 1080}, {720, 1600}};
    for (const Vec2 size : sizes) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" +
                     std::to_string(static_cast<int>(size.y)));
        DataFolder data;
        GameSceneHarness game{data.path, LEXORA_ASSETS_DIR, /*fonts=*/true, /*openGame=*/false,
                              size};
        game.Game().SetLastCompletedLevelNumber(1999);
        game.Tap(Names::kPlayButton);
        game.Seconds(GameSceneHarness::kSwipe);
        auto& level = game.Component<Text>(Names::kTopBarLevel);
        ASSERT_EQ(level.GetText(), "LEVEL 2000");
        // A narrow bar leaves the sound switches to the settings screen.
        const bool switches = game.Find(Names::kSoundSwitch)->ActiveInHierarchy();
        EXPECT_EQ(switches, size.x > size.y);
        Element* settings = Live(game.Find(Names::kTopBar)).FindInSubtree(Names::kSettingsButton);
        const float sound = std::min(LeftEdge(settings),
                                     switches ? LeftEdge(game.Find(Names::kSoundSwitch)) : 1e9f);
        for (const char* title : {"LEVEL 2000", "LEVEL 100000"}) {
            level.SetText(title);
            game.Frames(1);
            EXPECT_LT(InkRight(level), sound) << title;
        }
        // The pack and category names on the level list keep the same room.
        for (const char* name : {Names::kTopBarPack, Names::kTopBarCategory}) {
            auto& text = game.Component<Text>(name);
            text.SetText("Wonderful Wildflowers");
            game.Frames(1);
            EXPECT_LT(InkRight(text), sound) << name;
        }
    }
}

}  // namespace
