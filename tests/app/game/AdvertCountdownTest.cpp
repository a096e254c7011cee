// SPDX-License-Identifier: GPL-3.0-or-later
// The interstitial countdown is saved as each level starts: a game closed before the level's
// first word comes back with the count where it was, not one level earlier.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game/GameSceneHarness.h"

using namespace Lexora;
using namespace Lexora::Testing;

namespace {

int SavedCountdown(const std::string& dataDir) {
    std::ifstream in(dataDir + "/save.json");
    const auto save = nlohmann::json::parse(in, nullptr, false);
    return save.is_object() ? save["save"].value("num_levels_till_ad_shown", -1) : -1;
}

TEST(AdvertCountdown, EachLevelStartSavesTheCountAndARestartKeepsIt) {
    DataFolder data;
    int counted = 0;
    {
        GameSceneHarness game(data.path, kGameFixture, false, /*openGame=*/false);
        const int before = game.Game().NumLevelsTillAdShows();
        game.Tap(GameSceneNames::kPlayButton);
        game.Seconds(GameSceneHarness::kSwipe);
        counted = game.Game().NumLevelsTillAdShows();
        ASSERT_NE(counted, before) << "starting a level counts down";
        EXPECT_EQ(SavedCountdown(data.path), counted);
    }
    GameSceneHarness again(data.path, kGameFixture, false, /*openGame=*/false);
    EXPECT_EQ(again.Game().NumLevelsTillAdShows(), counted);
}

}  // namespace
