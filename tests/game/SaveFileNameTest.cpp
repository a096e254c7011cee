// SPDX-License-Identifier: GPL-3.0-or-later
// The save id from the catalogue names the legacy save file; like every other name in the
// data folder it may not lead out of it.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/GameScene.h"
#include "platform/FileSystem.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

using Testing::GameScene;
namespace fs = std::filesystem;
namespace FileSystem = Platform::FileSystem;

TEST(SaveFileName, ANameLeadingOutOfTheDataFolderIsNeverReadMovedOrDeleted) {
    const std::string outside = Testing::MakeTempDir("outside");
    const std::string victim = outside + "/victim.json";
    const std::string legacy = R"({"version":2,"levels":[],"coins":321})";
    for (const std::string& broken : {legacy, std::string("{broken")}) {
        SCOPED_TRACE(broken);
        ASSERT_TRUE(FileSystem::WriteAllAtomic(victim, broken));
        for (const bool relative : {true, false}) {
            GameScene scene;
            const std::string name =
                relative ? fs::relative(outside, scene.engine->dataDir).string() + "/victim"
                         : outside + "/victim";
            SCOPED_TRACE(name);
            auto catalogue = Testing::StandardCatalogue();
            catalogue.settings.saveFileName = name;
            auto& game = scene.Start(catalogue);
            EXPECT_EQ(game.Coins(), 500);
            EXPECT_EQ(FileSystem::ReadAll(victim), broken);
            EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
            EXPECT_EQ(scene.LogCount("[GameController] The save id \"" + name +
                                     "\" does not name a file in the data folder; no legacy save "
                                     "file is read"),
                      1u);
            // The id still keys the section of the registry's file.
            game.GiveCoins(1);
            EXPECT_EQ(nlohmann::json::parse(scene.SaveText())[name]["coins"], 501);
        }
    }
    fs::remove_all(outside);
}

}  // namespace
}  // namespace Lexora
