// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue shipped in the assets folder: every entry names a readable level file and
// every level can be played, with ids unique across the catalogue.
#include <gtest/gtest.h>

#include <set>

#include "content/CatalogueFile.h"
#include "platform/TextAssets.h"

namespace Lexora {
namespace {

TEST(ShippedCatalogue, EveryLevelCanBePlayed) {
    Platform::TextAssets assets(LEXORA_ASSETS_DIR);
    const auto text = assets.Load("catalogue.json");
    ASSERT_TRUE(text) << "no catalogue.json in " << LEXORA_ASSETS_DIR;
    std::string error;
    auto catalogue = ReadCatalogueFile(
        *text, [&](const std::string& path) { return assets.Load(path); }, &error);
    ASSERT_TRUE(catalogue) << error;
    EXPECT_TRUE(assets.Exists(catalogue->settings.wordFile)) << catalogue->settings.wordFile;
    std::vector<std::string> logged;
    CreateCategoryLevelDatas(catalogue->packInfos,
                             [&](const std::string& line) { logged.push_back(line); });
    EXPECT_TRUE(logged.empty()) << logged.front();
    std::set<std::string> ids;
    int levels = 0;
    for (const auto& pack : catalogue->packInfos)
        for (const auto& category : pack.categoryInfos)
            for (const auto& level : category.LevelDatas) {
                ++levels;
                EXPECT_EQ(level.PlayabilityProblem(), "") << level.SourceName();
                EXPECT_TRUE(ids.insert(level.Id()).second) << "repeated id " << level.Id();
            }
    EXPECT_GT(levels, 0);
}

}  // namespace
}  // namespace Lexora
