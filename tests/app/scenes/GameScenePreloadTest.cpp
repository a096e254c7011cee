// SPDX-License-Identifier: GPL-3.0-or-later
// The game scene's background preparation: the shipped catalogue read off the main thread,
// its progress, and the fall-back when there is nothing to read.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "app/scenes/GameScenePreload.h"
#include "platform/TextAssets.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

TEST(GameScenePreload, ReadsTheShippedCatalogueOnAnotherThreadAndHandsItOverOnce) {
    Platform::TextAssets assets(LEXORA_ASSETS_DIR);
    GameScenePreload preload(assets);
    EXPECT_FLOAT_EQ(preload.Fraction(), 0);
    std::thread([&] { preload.Prepare(); }).join();
    EXPECT_FLOAT_EQ(preload.Fraction(), 1);
    std::optional<CatalogueFile> taken = preload.Take();
    ASSERT_TRUE(taken.has_value());
    const auto direct = ReadCatalogueFile(*assets.Load("catalogue.json"),
                                          [&](const std::string& p) { return assets.Load(p); });
    ASSERT_TRUE(direct.has_value());
    ASSERT_EQ(taken->packInfos.size(), direct->packInfos.size());
    for (std::size_t i = 0; i < direct->packInfos.size(); ++i) {
        EXPECT_EQ(taken->packInfos[i].packName, direct->packInfos[i].packName);
        EXPECT_EQ(taken->packInfos[i].categoryInfos.size(),
                  direct->packInfos[i].categoryInfos.size());
    }
    EXPECT_FALSE(preload.Take().has_value());  // a later reload reads the catalogue itself
}

TEST(GameScenePreload, LevelsReadLaterThroughTheCatalogueAndAMissingCatalogueLeavesNothing) {
    const std::string root = Testing::MakeTempDir("preload");
    {
        std::ofstream(root + "/catalogue.json")
            << R"({"packInfos":[{"packName":"P","categoryInfos":[{"displayName":"C",)"
               R"("levelFiles":["a.json","b.json","c.json"]}]}]})";
        std::ofstream(root + "/a.json") << R"({"id":"a"})";
    }
    Platform::TextAssets assets(root);
    GameScenePreload preload(assets);
    preload.Prepare();
    EXPECT_FLOAT_EQ(preload.Fraction(), 1);
    auto taken = preload.Take();
    ASSERT_TRUE(taken.has_value());
    const auto& category = taken->packInfos.front().categoryInfos.front();
    ASSERT_EQ(category.fileNames.Size(), 3u);
    // Long after the preparation returned, a level's file is read through its loader.
    ASSERT_TRUE(category.fileLoader);
    EXPECT_EQ((*category.fileLoader)("a.json"), std::optional<std::string>(R"({"id":"a"})"));

    std::filesystem::remove(root + "/catalogue.json");
    preload.Prepare();
    EXPECT_FLOAT_EQ(preload.Fraction(), 1);
    EXPECT_FALSE(preload.Take().has_value());
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Lexora
