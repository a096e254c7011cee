// SPDX-License-Identifier: GPL-3.0-or-later
// Documents nested past the cap are refused by every reader the game has, and a save nested
// a hundred thousand deep (200 KB) no longer takes start-up down.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/CatalogueFile.h"
#include "content/LevelData.h"
#include "game/GameScene.h"

namespace Lexora {
namespace {

using Testing::GameScene;
using Testing::SceneOptions;
namespace fs = std::filesystem;

std::string Arrays(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + "1" +
           std::string(static_cast<std::size_t>(depth), ']');
}

std::size_t CountFiles(const std::string& folder, const std::string& prefix) {
    std::size_t n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) ++n;
    return n;
}

// A section whose one record carries an unknown key nested `depth` arrays deep: five levels
// of the document lie above it.
std::string SaveNestedTo(int totalDepth) {
    return R"({"save":{"version":2,"coins":7,"levels":[{"id":"arts","data":{"x":)" +
           Arrays(totalDepth - 5) + "}}]}}";
}

TEST(DeepDocuments, ASaveNestedPastTheCapIsKeptAsideAndThePlayerStartsAfresh) {
    {
        SceneOptions options;
        options.dataFiles = {{"save.json", SaveNestedTo(64)}};
        GameScene scene(options);
        EXPECT_EQ(scene.Start().Coins(), 7);
    }
    SceneOptions options;
    options.dataFiles = {{"save.json", SaveNestedTo(65)}};
    GameScene scene(options);
    EXPECT_EQ(scene.Start().Coins(), 500);
    EXPECT_EQ(CountFiles(scene.engine->dataDir, "save.corrupt-"), 1u);
    EXPECT_TRUE(scene.LogHas("the document nests deeper than 64 levels"));
}

TEST(DeepDocuments, TheLegacyFileCatalogueAndLevelFilesRefuseDeepNesting) {
    const std::string deep = R"({"levels":)" + Arrays(64) + "}";
    {
        auto catalogue = Testing::StandardCatalogue();
        catalogue.settings.saveFileName = "progress";
        SceneOptions options;
        options.dataFiles = {{"progress.json", deep}};
        GameScene scene(options);
        EXPECT_EQ(scene.Start(catalogue).Coins(), 500);
        EXPECT_EQ(CountFiles(scene.engine->dataDir, "progress.corrupt-"), 1u);
        EXPECT_TRUE(scene.LogHas("nests deeper than 64 levels"));
    }
    std::string error;
    EXPECT_FALSE(ReadCatalogueFile(deep, {}, &error));
    EXPECT_EQ(error, "the text nests deeper than 64 levels");
    EXPECT_EQ(LevelData(deep).PlayabilityProblem(), "the text nests deeper than 64 levels");
}

bool StartsAsNewPlayerWithTheSaveAside(const std::string& save) {
    SceneOptions options;
    options.dataFiles = {{"save.json", save}};
    GameScene scene(options);
    return scene.Start().Coins() == 500 && CountFiles(scene.engine->dataDir, "save.corrupt-") == 1;
}

// Run in a child process: before the cap, a copy of the section recursed off the stack.
TEST(DeepDocuments, AHundredThousandDeepSaveDoesNotCrashStartUp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string save = R"({"save":)" + Arrays(100000) + "}";
    EXPECT_EXIT(std::_Exit(StartsAsNewPlayerWithTheSaveAside(save) ? 0 : 3),
                ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Lexora
