// The shipped catalogue as a player meets it: enough packs, categories and levels, each
// pack its own colour and background, a prize per category that grows along the
// catalogue, difficulty that rises from pack to pack (wheel letters, words, word length,
// grid size) from small wheels to nine letters, and about one list level in five.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "catalogue/CatalogueFigures.h"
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

TEST(ShippedContent, CatalogueShape) {
    nlohmann::json catalogue = ReadJson("catalogue.json");
    const auto& packs = catalogue["packInfos"];
    ASSERT_GE(packs.size(), 10u);
    std::set<std::string> colours, backgrounds;
    std::vector<std::string> files;
    int categories = 0;
    int previousPrize = 0;
    for (const auto& pack : packs) {
        colours.insert(pack["color"].dump());
        backgrounds.insert(pack["background"].get<std::string>());
        for (const auto& category : pack["categoryInfos"]) {
            ++categories;
            EXPECT_GT(category["coinsAwarded"].get<int>(), previousPrize)
                << category["displayName"];
            previousPrize = category["coinsAwarded"].get<int>();
            for (const auto& file : category["levelFiles"]) files.push_back(file);
        }
    }
    EXPECT_EQ(colours.size(), packs.size());
    EXPECT_EQ(backgrounds.size(), packs.size());
    EXPECT_GE(categories, 50);
    ASSERT_GE(files.size(), 2000u);

    for (size_t i = 0; i < 5; ++i) {
        LevelData level = ReadLevel(files[i]);
        EXPECT_GE(level.Letters().size(), 3u);
        EXPECT_LE(level.Letters().size(), 4u);
        EXPECT_GE(level.Words().size(), 3u);
        EXPECT_LE(level.Words().size(), 4u);
    }
    for (size_t i = files.size() - 5; i < files.size(); ++i) {
        LevelData level = ReadLevel(files[i]);
        EXPECT_EQ(level.Letters().size(), 9u) << files[i];
        EXPECT_GE(level.Words().size(), 13u) << files[i];
    }
}

TEST(ShippedContent, DifficultyRisesFromPackToPack) {
    CatalogueFigures figures = MeasureCatalogue(LEXORA_ASSETS_DIR);
    ASSERT_TRUE(figures.readable) << figures.error;
    ASSERT_GE(figures.packs.size(), 10u);
    for (size_t i = 1; i < figures.packs.size(); ++i) {
        const PackFigures& before = figures.packs[i - 1];
        const PackFigures& pack = figures.packs[i];
        SCOPED_TRACE(pack.packName);
        EXPECT_GE(pack.meanLetters, before.meanLetters);
        EXPECT_GE(pack.minLetters, before.minLetters);
        EXPECT_GE(pack.meanWords, before.meanWords);
        EXPECT_GE(pack.minWords, before.minWords);
        // Grids grow until they reach the largest the phone shows.
        EXPECT_GE(pack.meanRows * pack.meanCols, before.meanRows * before.meanCols - 1.0);
        // More words fit only as shorter ones, so word length may dip a little.
        EXPECT_GE(pack.meanWordLength, before.meanWordLength - 0.3);
    }
    EXPECT_GT(figures.packs.back().meanWordLength, figures.packs.front().meanWordLength + 1.0);
    EXPECT_NEAR(figures.all.listLevels, figures.all.levels / 5.0, figures.all.levels / 40.0);
}

}  // namespace
}  // namespace Lexora::Tools
