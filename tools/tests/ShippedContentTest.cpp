// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped catalogue as a player meets it: enough packs, categories and levels, each
// pack its own colour and background, a prize per category that grows along the
// catalogue, difficulty that rises from pack to pack (wheel letters, words, word length,
// grid size) from small wheels to nine letters, and about one list level in five; a curve
// without long plateaus, familiar words, and daily puzzles of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "catalogue/CatalogueFigures.h"
#include "catalogue/DailySchedule.h"
#include "content/LetterRules.h"
#include "content/LevelData.h"
#include "levelgen/DailyLevel.h"
#include "levelgen/WordList.h"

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
    // The last levels: nine letters but for a breather.
    int nineLetters = 0;
    for (size_t i = files.size() - 5; i < files.size(); ++i) {
        LevelData level = ReadLevel(files[i]);
        EXPECT_GE(level.Letters().size(), 8u) << files[i];
        nineLetters += level.Letters().size() == 9u;
        EXPECT_GE(level.Words().size(), 13u) << files[i];
    }
    EXPECT_GE(nineLetters, 4);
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

std::vector<LevelData> AllLevels() {
    std::vector<LevelData> levels;
    const nlohmann::json catalogue = ReadJson("catalogue.json");
    for (const auto& pack : catalogue["packInfos"])
        for (const auto& category : pack["categoryInfos"])
            for (const auto& file : category["levelFiles"]) levels.push_back(ReadLevel(file));
    return levels;
}

const LevelGen::WordList& Common() {
    static const LevelGen::WordList words =
        *LevelGen::WordList::Load(std::string(LEXORA_ASSETS_DIR) + "/words/common_words.txt");
    return words;
}

// Wheels from 3 to 9 letters and word counts up to 15, never a step back over the first 100
// levels, never more than 60 levels of one (letters, words) shape in a row, and every word
// familiar: the first 320 levels among the 4,000 most familiar words, all among 15,000.
TEST(ShippedContent, TheCurveRisesWithBreathersAndFamiliarWords) {
    const std::vector<LevelData> levels = AllLevels();
    ASSERT_GE(levels.size(), 2000u);
    size_t fewestLetters = 99, mostLetters = 0, mostWords = 0;
    int run = 0, longestRun = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelData& level = levels[i];
        SCOPED_TRACE("level " + std::to_string(i + 1));
        const size_t letters = level.WheelLetters().size(), words = level.Words().size();
        fewestLetters = std::min(fewestLetters, letters);
        mostLetters = std::max(mostLetters, letters);
        mostWords = std::max(mostWords, words);
        if (i > 0 && i < 100) {
            EXPECT_GE(letters, levels[i - 1].WheelLetters().size());
            EXPECT_GE(words, levels[i - 1].Words().size());
        }
        const bool sameShape = i > 0 && letters == levels[i - 1].WheelLetters().size() &&
                               words == levels[i - 1].Words().size();
        run = sameShape ? run + 1 : 1;
        longestRun = std::max(longestRun, run);
        const int cap = i < 320 ? 4000 : 15000;
        for (const WordData& word : level.Words()) {
            const int rank = Common().RankOf(word.Word);
            EXPECT_GE(rank, 0) << word.Word;
            EXPECT_LT(rank, cap) << word.Word;
        }
    }
    EXPECT_EQ(fewestLetters, 3u);
    EXPECT_EQ(mostLetters, 9u);
    EXPECT_GE(mostWords, 15u);
    EXPECT_LE(longestRun, 60);
}

// Ten years of daily puzzles from the launch year: every day a puzzle, none with a catalogue
// level's wheel, and no wheel back before the list's cycle is over (English's is longer
// than ten years; the shorter lists of Spanish, French and German give shorter ones).
TEST(ShippedContent, TheDailyPuzzleNeverRepeatsNorTakesACatalogueWheel) {
    struct Case {
        const char* folder;
        const char* language;
        int minCycleWeeks;
    };
    const Case cases[] = {{"", "en", 530},
                          {"/languages/es", "es", 5 * 52},
                          {"/languages/fr", "fr", 6 * 52},
                          {"/languages/de", "de", 2 * 52}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const std::string assets = std::string(LEXORA_ASSETS_DIR) + c.folder;
        const auto common = LevelGen::WordList::Load(assets + "/words/common_words.txt",
                                                     *LetterRules::ForLanguage(c.language));
        ASSERT_TRUE(common);
        const int cycle = LevelGen::DailyPool(*common).CycleWeeks();
        EXPECT_GE(cycle, c.minCycleWeeks);
        const int days = 3653;
        const auto schedule = MakeDailySchedule(*common, *ParseIsoDate("2027-01-01"), days);
        const DailyFigures figures =
            MeasureDaily(schedule, CatalogueWheels(assets), common->Rules());
        EXPECT_EQ(figures.missing, 0);
        EXPECT_EQ(figures.repeats, std::max(0, days - 7 * cycle));
        EXPECT_EQ(figures.catalogueReuse, 0);
    }
}

}  // namespace
}  // namespace Lexora::Tools
