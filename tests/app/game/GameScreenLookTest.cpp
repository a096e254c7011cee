// SPDX-License-Identifier: GPL-3.0-or-later
// The game screen as a player sees it on the shipped catalogue: level 1 rendered through the
// software renderer after 90 frames, the way `lexora --headless --screenshot` does. The
// picture is kept in the test's temporary folder for a look; the checks read the colours
// where the parts of the screen are.

#include <gtest/gtest.h>

#include <string>

#include "app/GameScene.h"
#include "app/game/GameSceneHarness.h"
#include "app/popups/PopupParts.h"
#include "platform/Element.h"

namespace {

using Lexora::Platform::Vec2;
using Lexora::Platform::Headless::Rgba8;
using Lexora::Testing::DataFolder;
using Lexora::Testing::GameSceneHarness;
using Lexora::Testing::Live;
namespace Names = Lexora::GameSceneNames;

int Brightness(Rgba8 p) {
    return (p.r + p.g + p.b) / 3;
}

class GameScreenLookTest : public ::testing::Test {
protected:
    DataFolder data;
    GameSceneHarness game{data.path, LEXORA_ASSETS_DIR, /*fonts=*/true};

    Vec2 ScreenOf(const std::string& name) { return Live(game.Find(name)).Position().XY(); }
};

TEST_F(GameScreenLookTest, LevelOneReadsAsAGameScreen) {
    game.Frames(90);
    const std::string path = ::testing::TempDir() + "lexora-game-screen.png";
    std::string error;
    ASSERT_TRUE(game.app->RenderToPng(path, &error)) << error;
    RecordProperty("screenshot", path);

    // A deep backdrop, a light wheel disc, light empty tiles and a coloured hint button.
    const Rgba8 corner = game.app->PixelAt({20, 20});
    EXPECT_LT(Brightness(corner), 110);
    const Vec2 wheel = ScreenOf(Names::kWheel);
    EXPECT_GT(Brightness(game.app->PixelAt(wheel)), 200);
    const Vec2 blankTile = Live(game.GridCell(1, 0).RectT()).Position().XY();
    EXPECT_GT(Brightness(game.app->PixelAt(blankTile + Vec2{0, 30})), 200);
    const Rgba8 hint = game.app->PixelAt(ScreenOf(Names::kHintButton) + Vec2{40, 40});
    EXPECT_GT(hint.g, hint.r);  // level 1 is in the green pack
}

TEST_F(GameScreenLookTest, AFoundWordLightsItsTilesInThePackColour) {
    game.Spell(game.Game().CurrentActiveLevel()->levelData->Words().front().Word);
    game.Frames(60);
    const std::string path = ::testing::TempDir() + "lexora-game-screen-found.png";
    ASSERT_TRUE(game.app->RenderToPng(path));
    RecordProperty("screenshot", path);
    const auto cells =
        game.Grid().GetWordGridCells(game.Game().CurrentActiveLevel()->levelData->Words().front());
    ASSERT_FALSE(cells.empty());
    // Below the letter, inside the tile.
    const Rgba8 tile =
        game.app->PixelAt(Live(cells.front()->RectT()).Position().XY() + Vec2{0, -60});
    EXPECT_GT(tile.g, tile.b);
    EXPECT_GT(tile.g, tile.r);
}

TEST_F(GameScreenLookTest, TheSelectionIsDrawnOnTheWheelAndSpelledInTheBanner) {
    const auto points =
        game.LetterPoints(game.Game().CurrentActiveLevel()->levelData->Words().front().Word);
    ASSERT_GE(points.size(), 2u);
    game.Eng().PointerDown(0, points[0]);
    game.Eng().PointerMove(0, points[1]);
    game.Frames(1);
    const std::string path = ::testing::TempDir() + "lexora-game-screen-drag.png";
    ASSERT_TRUE(game.app->RenderToPng(path));
    RecordProperty("screenshot", path);
    // The line joins the two letters in the pack's green; the banner's pill is green too.
    const Rgba8 line = game.app->PixelAt((points[0] + points[1]) / 2);
    EXPECT_GT(line.g, line.r + 40);
    const Vec2 banner = ScreenOf(Names::kBanner);
    const Rgba8 pill = game.app->PixelAt(banner + Vec2{0, 40});
    EXPECT_GT(pill.g, pill.r + 40);
    game.Eng().PointerUp(0, points[1]);
}

TEST_F(GameScreenLookTest, TheLevelCompletePopupShowsOverTheDimmedGameUnderALitCounter) {
    for (const auto& word : game.Game().CurrentActiveLevel()->levelData->Words())
        game.Spell(word.Word);
    game.Seconds(GameSceneHarness::kPopupUp);
    const std::string path = ::testing::TempDir() + "lexora-game-screen-complete.png";
    ASSERT_TRUE(game.app->RenderToPng(path));
    RecordProperty("screenshot", path);
    ASSERT_TRUE(game.PanelUp());
    // The card is light, the game around it dimmed, and the coin counter above the dimmer
    // still shows its gold coin where the prizes land.
    Lexora::Platform::Element* card =
        game.PopupPart(Lexora::PopupNames::kLevelComplete, Lexora::PopupNames::kCard);
    const Vec2 cardLeft = Live(card).Position().XY() + Vec2{-400, -200};
    EXPECT_GT(Brightness(game.app->PixelAt(cardLeft)), 200);
    EXPECT_LT(Brightness(game.app->PixelAt({20, 400})), 60);
    const Rgba8 coin = game.app->PixelAt(ScreenOf(Names::kCoinIcon));
    EXPECT_GT(coin.r, 200);
    EXPECT_GT(coin.r, coin.b + 100);
}

}  // namespace
