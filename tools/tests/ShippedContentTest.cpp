// The shipped catalogue as a player meets it: enough packs, categories and levels, each
// pack its own colour and background, a prize per category, difficulty that rises from
// small wheels to seven letters and eight or more words, and about one list level in five.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "content/LevelData.h"

namespace Lexora::Tools {
namespace {

nlohmann::json ReadJson(const std::string& relative) {
    std::ifstream in(std::string(LEXORA_ASSETS_DIR) + "/" + relative);
    return nlohmann::json::parse(in);
}

LevelData ReadLevel(const std::string& relative) {
    std::ifstream in(std::string(LEXORA_ASSETS_DIR) + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return LevelData(text.str());
}

TEST(ShippedContent, CatalogueShapeAndDifficulty) {
    nlohmann::json catalogue = ReadJson("catalogue.json");
    const auto& packs = catalogue["packInfos"];
    ASSERT_GE(packs.size(), 3u);
    std::set<std::string> colours, backgrounds;
    std::vector<std::string> files;
    int categories = 0;
    for (const auto& pack : packs) {
        colours.insert(pack["color"].dump());
        backgrounds.insert(pack["background"].get<std::string>());
        for (const auto& category : pack["categoryInfos"]) {
            ++categories;
            EXPECT_GT(category["coinsAwarded"].get<int>(), 0) << category["displayName"];
            for (const auto& file : category["levelFiles"]) files.push_back(file);
        }
    }
    EXPECT_EQ(colours.size(), packs.size());
    EXPECT_EQ(backgrounds.size(), packs.size());
    EXPECT_GE(categories, 12);
    ASSERT_GE(files.size(), 300u);

    int lists = 0;
    for (const std::string& file : files) lists += ReadLevel(file).LevelType() == LevelData::List;
    EXPECT_NEAR(lists, static_cast<double>(files.size()) / 5, files.size() / 20.0);

    for (size_t i = 0; i < 5; ++i) {
        LevelData level = ReadLevel(files[i]);
        EXPECT_GE(level.Letters().size(), 3u);
        EXPECT_LE(level.Letters().size(), 4u);
        EXPECT_GE(level.Words().size(), 3u);
        EXPECT_LE(level.Words().size(), 4u);
    }
    for (size_t i = files.size() - 5; i < files.size(); ++i) {
        LevelData level = ReadLevel(files[i]);
        EXPECT_EQ(level.Letters().size(), 7u) << files[i];
        EXPECT_GE(level.Words().size(), 8u) << files[i];
    }
}

}  // namespace
}  // namespace Lexora::Tools
