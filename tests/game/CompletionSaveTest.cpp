// SPDX-License-Identifier: GPL-3.0-or-later
// A completion reaches the save file in the step that finds the last word, so a game closed
// before the level-complete popup opens still has the level completed after a restart; and
// a save that already holds every word of a level (written before that was so) completes
// the level as soon as it starts.
#include <gtest/gtest.h>

#include "game/GameScene.h"

namespace Lexora {
namespace {

using Testing::GameScene;
using Testing::SceneOptions;
using Strings = std::vector<std::string>;

SceneOptions Restarted(const std::string& saveText) {
    SceneOptions options;
    options.dataFiles = {{"save.json", saveText}};
    return options;
}

TEST(CompletionSave, ClosingBeforeThePopupKeepsTheCompletion) {
    struct Case {
        const char* what;
        int level;
        Strings words;
        int points, coins;
    };
    // Level 1 is a list level (one extra word found first), level 2 a grid whose last word
    // also completes its crossing word.
    const Case cases[] = {
        {"list level", 1, {"TSAR", "ART", "RAT", "TAR", "ARTS", "STAR"}, 5, 501},
        {"grid level", 2, {"TO", "CAT"}, 2, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string saved;
        {
            GameScene scene;
            scene.Start();
            scene.Play(c.level);
            for (const auto& w : c.words) scene.Select(w);
            // Closed at once: no frame ran, the popup never opened.
            EXPECT_FALSE(scene.calls.Has("popup.level_complete"));
            saved = scene.SaveText();
        }
        GameScene again(Restarted(saved));
        auto& game = again.Start();
        EXPECT_EQ(game.LastCompletedLevelNumber(), c.level);
        EXPECT_EQ(game.GamePoints(), c.points);
        EXPECT_EQ(game.Coins(), c.coins);
        EXPECT_TRUE(game.LevelSaveDatas().empty());
        EXPECT_FALSE(game.IsLevelLocked(*game.GetLevelData(0, 0, c.level)));
    }
}

TEST(CompletionSave, ARestoredCompleteBoardCompletesWhenItsLevelStarts) {
    // Every word of "arts" found and one extra word, the marker still before it: what the
    // game used to leave when it was closed within half a second of the last word.
    const std::string save =
        R"({"save":{"version":2,"levels":[{"id":"arts","data":{"found_words":)"
        R"(["ART","RAT","TSAR","TAR","ARTS","STAR"],"hint_indices":[)"
        R"({"key":"ART","value":[false,false,false]},{"key":"RAT","value":[false,false,false]},)"
        R"({"key":"TAR","value":[false,false,false]},{"key":"ARTS","value":[false,false,false,false]},)"
        R"({"key":"STAR","value":[false,false,false,false]}],"extra_words":1}}],"coins":40,)"
        R"("game_points":0,"num_levels_till_ad_shown":3,"last_completed_level_number":0}})";
    std::string saved;
    {
        GameScene scene(Restarted(save));
        auto& game = scene.Start();
        EXPECT_EQ(game.LastCompletedLevelNumber(), 0);
        scene.Play(1);
        EXPECT_EQ(game.LastCompletedLevelNumber(), 1);
        EXPECT_EQ(game.GamePoints(), 5);
        EXPECT_EQ(game.Coins(), 41);
        EXPECT_EQ(game.GetLevelSaveData("arts"), nullptr);
        scene.PassHalfASecond();
        EXPECT_EQ(scene.calls.Count("popup.level_complete"), 1u);
        EXPECT_TRUE(scene.LogHas("[GameController] Level 1 complete"));
        saved = scene.SaveText();
    }
    GameScene again(Restarted(saved));
    auto& game = again.Start();
    EXPECT_EQ(game.LastCompletedLevelNumber(), 1);
    EXPECT_EQ(game.GamePoints(), 5);
    EXPECT_TRUE(game.LevelSaveDatas().empty());
    // Playing level 1 again is an ordinary replay with a fresh board.
    again.Play(1);
    EXPECT_FALSE(again.Record()->HasChanged());
    again.PassHalfASecond();
    EXPECT_FALSE(again.calls.Has("popup.level_complete"));
}

}  // namespace
}  // namespace Lexora
