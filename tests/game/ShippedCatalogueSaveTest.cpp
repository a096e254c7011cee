// SPDX-License-Identifier: GPL-3.0-or-later
// A save made before the catalogue was regenerated, played on the shipped catalogue: the
// progress marker keeps its level number, and the record of a level whose words changed
// (level 3 was TEA with EAT, TEA and ATE) loads and is refit when the level starts.
#include <gtest/gtest.h>

#include "content/LevelData.h"
#include "game/GameScene.h"
#include "game/LevelSaveData.h"

namespace Lexora {
namespace {

using Testing::GameScene;
using Testing::SceneOptions;

constexpr const char* kOldLevelThree =
    R"({"id":"meadow-sprout-003","type":0,"letters":"TEA","rowCount":3,"colCount":3,"words":[)"
    R"({"word":"EAT","awardCoins":false,"vertical":false,"rowIndex":2,"colIndex":0,"coinIndices":[]},)"
    R"({"word":"TEA","awardCoins":false,"vertical":true,"rowIndex":0,"colIndex":1,"coinIndices":[]},)"
    R"({"word":"ATE","awardCoins":false,"vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[]}]})";

TEST(ShippedCatalogueSave, AnOldSaveKeepsItsPlaceAndRefitsAChangedLevel) {
    LevelSaveData old{LevelData(kOldLevelThree)};
    old.foundWords = {"EAT"};
    nlohmann::json record = {{"id", "meadow-sprout-003"}, {"data", old.Save()}};
    nlohmann::json save = {{"save",
                            {{"version", 2},
                             {"levels", {record}},
                             {"coins", 120},
                             {"game_points", 40},
                             {"num_levels_till_ad_shown", 3},
                             {"last_completed_level_number", 320}}}};
    SceneOptions options;
    options.assetsDir = LEXORA_ASSETS_DIR;
    options.dataFiles = {{"save.json", save.dump()}};
    GameScene scene(options);
    auto& game = scene.Start(std::nullopt);
    EXPECT_FALSE(scene.LogHas("is broken"));
    EXPECT_EQ(game.LastCompletedLevelNumber(), 320);

    game.StartLevel(3);
    EXPECT_TRUE(scene.LogHas("The saved progress of level meadow-sprout-003 does not fit"));
    const LevelData& level = *game.CurrentActiveLevel()->levelData;
    EXPECT_EQ(level.Id(), "meadow-sprout-003");
    EXPECT_TRUE(scene.Record()->FitsLevel(level));
    EXPECT_EQ(game.LastCompletedLevelNumber(), 320);
}

}  // namespace
}  // namespace Lexora
