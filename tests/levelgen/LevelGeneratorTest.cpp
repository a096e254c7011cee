// SPDX-License-Identifier: GPL-3.0-or-later
// The level generator: every level it makes keeps the level rules when read back through
// the game's parser, holds the seed and only words the wheel can spell, and is the same for
// the same inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/LevelData.h"
#include "content/Utf8.h"
#include "levelgen/CommonWords.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/LevelRules.h"
#include "levelgen/WordList.h"

namespace Lexora::LevelGen {
namespace {

using Testing::CommonWords;

// Goes through the dumped JSON text rather than copying fields, so the checks see exactly what the
// level parser makes of the generator's output.
LevelData ReadBack(const GeneratedLevel& level) {
    return LevelData(ToJson(level).dump());
}

// Keeps the level's order and any repeats, which lets a caller count how often one word occurs.
std::vector<std::string> WordsOf(const LevelData& level) {
    std::vector<std::string> words;
    for (const WordData& word : level.Words()) words.push_back(word.Word);
    return words;
}

// Two texts with the same letters, repeats included, sort to the same string: "TEA" and "ATE" both
// give "AET". It sorts bytes, so it suits only text whose letters take one byte each.
std::string Sorted(std::string text) {
    std::sort(text.begin(), text.end());
    return text;
}

// Repeated letters, seeds that spell few other words, seeds that spell many, and the
// shortest and longest seeds a grid takes.
TEST(LevelGenerator, GridLevelsFromTrickySeedsKeepEveryRule) {
    const char* seeds[] = {"letter",  "balloon",   "coffee",    "keeper", "banana",
                           "rhythm",  "crypt",     "nymph",     "tea",    "because",
                           "planets", "breakfast", "strengthen"};
    LevelGenerator generator(CommonWords(), {});
    for (const char* seed : seeds) {
        SCOPED_TRACE(seed);
        const std::string upper = Utf8::ToUpper(seed);
        auto generated = generator.Generate(seed, "t", LevelKind::Grid, 5);
        ASSERT_TRUE(generated);
        LevelData level = ReadBack(*generated);
        EXPECT_EQ(CheckLevel(level), std::vector<std::string>{});
        EXPECT_EQ(Sorted(level.Letters()), Sorted(upper));
        EXPECT_NE(level.Letters(), upper);
        auto words = WordsOf(level);
        EXPECT_LE(words.size(), 8u);
        EXPECT_EQ(std::count(words.begin(), words.end(), upper), 1);
        for (const std::string& word : words) {
            EXPECT_GE(word.size(), 3u) << word;
            EXPECT_TRUE(word == upper || CommonWords().RankOf(word) >= 0) << word;
        }
        // The grid is the words' bounding box: no empty first or last row or column.
        EXPECT_LE(level.BoardRows(), kMaxGridSide);
        EXPECT_LE(level.BoardCols(), kMaxGridSide);
        int top = level.BoardRows(), left = level.BoardCols(), bottom = -1, right = -1;
        for (const WordData& word : level.Words()) {
            top = std::min(top, word.BoardRowStartIndex);
            left = std::min(left, word.BoardColStartIndex);
            bottom = std::max(bottom, word.BoardRowEndIndex);
            right = std::max(right, word.BoardColEndIndex);
        }
        EXPECT_EQ(top, 0);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(bottom, level.BoardRows() - 1);
        EXPECT_EQ(right, level.BoardCols() - 1);
    }
}

TEST(LevelGenerator, SeedsWithFewWordsPlaceAllOfThem) {
    LevelGenerator generator(CommonWords(), {});
    for (const char* seed : {"rhythm", "crypt", "coffee"}) {
        SCOPED_TRACE(seed);
        auto candidates = generator.Candidates(seed);
        auto level = generator.Generate(seed, "t", LevelKind::Grid, 1);
        ASSERT_TRUE(level);
        std::set<std::string> placed;
        for (const GeneratedWord& word : level->words) placed.insert(word.word);
        EXPECT_EQ(placed, std::set<std::string>(candidates.begin(), candidates.end()));
    }
}

// The most familiar words first, whatever their length, so a level never takes a rare long
// word over a familiar short one; and nothing at or past the familiarity cap joins the seed.
TEST(LevelGenerator, CandidatesAreTheSeedThenTheMostFamiliarUnderTheCap) {
    WordList words({"eat", "tea", "seat", "east", "ate", "eats", "sat", "teas", "stew"});
    struct Case {
        int maxRank;
        std::vector<std::string> candidates;
    };
    const Case cases[] = {
        {0, {"EAST", "EAT", "TEA", "SEAT", "ATE", "EATS", "SAT", "TEAS"}},
        {5, {"EAST", "EAT", "TEA", "SEAT", "ATE"}},
        {1, {"EAST", "EAT"}},
    };
    for (const Case& c : cases) {
        GeneratorOptions options;
        options.maxRank = c.maxRank;
        EXPECT_EQ(LevelGenerator(words, options).Candidates("East"), c.candidates) << c.maxRank;
    }
}

// The board is wider than tall (about 1000 x 790): scored on the board's shape, grids come
// out wider and show larger cells than when scored on their own area.
TEST(LevelGenerator, GridsTakeTheShapeOfTheBoard) {
    auto measure = [](int boardWidth, int boardHeight) {
        GeneratorOptions options;
        options.maxWords = 10;
        options.crossword.boardWidth = boardWidth;
        options.crossword.boardHeight = boardHeight;
        const LevelGenerator generator(CommonWords(), options);
        int tall = 0;
        double cells = 0;
        int levels = 0;
        for (int rank = 0; levels < 60; ++rank) {
            if (CommonWords().Length(rank) != 7) continue;
            auto level = generator.Generate(CommonWords().Word(rank), "t", LevelKind::Grid, 1);
            if (!level) continue;
            ++levels;
            tall += level->rows > level->cols;
            cells += std::min(790.0 / level->rows, 1000.0 / level->cols);
        }
        return std::pair{tall, cells / levels};
    };
    const auto [tallOnBoard, cellOnBoard] = measure(1000, 790);
    const auto [tallByArea, cellByArea] = measure(0, 0);
    EXPECT_LT(tallOnBoard, tallByArea);
    EXPECT_GT(cellOnBoard, cellByArea);
}

// With three rows, RATES can only go across at the bottom, crossing a three-letter word
// that also crosses STARE: ART lets it (A over T), TAR does not (A over A is not R).
TEST(LevelGenerator, DropsOnlyWordsThatCannotBePlaced) {
    // Five-letter words fit only across, each filling a whole row. ART down from the A of STARE at
    // column 2 ends on T in the bottom row, just where RATES has its T; TAR down from column 1
    // ends on R, where RATES has A.
    GeneratorOptions options;
    options.crossword.maxRows = 3;
    options.crossword.maxCols = 5;
    struct Case {
        std::vector<std::string> list;
        std::set<std::string> placed;
    };
    const Case cases[] = {{{"stare", "rates", "art"}, {"STARE", "RATES", "ART"}},
                          {{"stare", "rates", "tar"}, {"STARE", "TAR"}}};
    for (const Case& c : cases) {
        WordList words(c.list);
        LevelGenerator generator(words, options);
        auto level = generator.Generate("stare", "t", LevelKind::Grid, 1);
        ASSERT_TRUE(level);
        std::set<std::string> placed;
        for (const GeneratedWord& word : level->words) placed.insert(word.word);
        EXPECT_EQ(placed, c.placed);
        EXPECT_EQ(CheckLevel(ReadBack(*level)), std::vector<std::string>{});
    }
}

// One generator makes both levels of a pair, so state carried over from an earlier call would show
// as a difference. The whole JSON text is compared, which takes in wheel order, positions and
// coins.
TEST(LevelGenerator, SameInputsGiveTheSameLevelAndTheSeedVariesIt) {
    LevelGenerator generator(CommonWords(), {});
    std::set<std::string> variants;
    for (uint64_t seed : {1, 2, 3, 4}) {
        auto first = generator.Generate("planets", "t", LevelKind::Grid, seed);
        auto second = generator.Generate("planets", "t", LevelKind::Grid, seed);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(ToJson(*first).dump(), ToJson(*second).dump());
        variants.insert(ToJson(*first).dump());
    }
    // Only two distinct levels are required, since different seeds may happen to give the same
    // one.
    EXPECT_GT(variants.size(), 1u);
}

TEST(LevelGenerator, GridCoinsLieOnCellsOfOneWordOnly) {
    LevelGenerator generator(CommonWords(), {});
    auto level = generator.Generate("because", "t", LevelKind::Grid, 9);
    ASSERT_TRUE(level);
    LevelData parsed = ReadBack(*level);
    int coins = 0;
    for (const WordData& word : parsed.Words()) {
        EXPECT_FALSE(word.AwardCoins);
        for (int index : *word.CoinIndices) {
            ++coins;
            GridCell cell = word.CellOfLetter(index);
            int letter = 0;
            int wordsOnCell = 0;
            // The word covers its own cell, so a count of 1 means no other word does; a crossing
            // would give 2.
            for (const WordData& other : parsed.Words())
                wordsOnCell += other.Covers(cell.row, cell.col);
            EXPECT_EQ(wordsOnCell, 1) << word.Word << " " << index;
            EXPECT_TRUE(parsed.GetLevelWordData(cell.row, cell.col, letter));
        }
    }
    // The lower bound also keeps the loop above from passing without having looked at a single
    // coin.
    EXPECT_GE(coins, 1);
    EXPECT_LE(coins, 3);
}

// A list level marks whole words with awardCoins, while a grid level marks single letters through
// coinIndices; the position keys are left out of its JSON altogether.
TEST(LevelGenerator, ListLevelsTakeTheFirstCandidatesAndFlagCoinWords) {
    GeneratorOptions options;
    options.maxWords = 6;
    LevelGenerator generator(CommonWords(), options);
    auto level = generator.Generate("garden", "list-1", LevelKind::List, 3);
    ASSERT_TRUE(level);
    auto json = ToJson(*level);
    EXPECT_EQ(json["type"], 1);
    EXPECT_FALSE(json.contains("rowCount"));
    EXPECT_FALSE(json["words"][0].contains("vertical"));
    auto candidates = generator.Candidates("garden");
    // Needs a seed with at least six candidates: resize would pad a shorter list with empty
    // strings and the comparison would fail. Order counts here, as vectors are compared.
    candidates.resize(6);
    std::vector<std::string> words;
    int coinWords = 0;
    for (const GeneratedWord& word : level->words) {
        words.push_back(word.word);
        coinWords += word.awardCoins;
    }
    EXPECT_EQ(words, candidates);
    EXPECT_GE(coinWords, 1);
    EXPECT_LE(coinWords, 2);
    EXPECT_EQ(CheckLevel(ReadBack(*level)), std::vector<std::string>{});
}

TEST(LevelGenerator, RefusesSeedsThatAreNoWordOrDoNotFitAGrid) {
    LevelGenerator generator(CommonWords(), {});
    std::string error;
    EXPECT_FALSE(generator.Generate("don't", "t", LevelKind::Grid, 1, &error));
    EXPECT_NE(error.find("is not a word of letters"), std::string::npos) << error;
    EXPECT_FALSE(generator.Generate("", "t", LevelKind::List, 1, &error));
    EXPECT_FALSE(generator.Generate("unbelievable", "t", LevelKind::Grid, 1, &error));
    EXPECT_NE(error.find("10 x 10"), std::string::npos) << error;
    EXPECT_TRUE(generator.Generate("unbelievable", "t", LevelKind::List, 1));
    // JAZZ spells no other common word: one word is no level, as a grid or a list.
    ASSERT_EQ(generator.Candidates("jazz"), std::vector<std::string>{"JAZZ"});
    for (const LevelKind kind : {LevelKind::Grid, LevelKind::List}) {
        error.clear();
        EXPECT_FALSE(generator.Generate("jazz", "t", kind, 1, &error));
        EXPECT_NE(error.find("a level needs at least 2"), std::string::npos) << error;
    }
}

// Words of other languages go through their letter rules: the wheel holds the letters a
// player spells (TAMBIEN, STRASSE), the level keeps the real spelling, and two spellings of
// one set of letters are offered once.
TEST(LevelGenerator, LevelsOfOtherLanguagesAreSpelledByTheirLetterRules) {
    struct Case {
        const char* language;
        const char* list;
        const char* seed;
        const char* wheel;  // sorted
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"es",
         "tambi\u00e9n\nbien\nmate\nmat\u00e9\nmienta\nmeta\n",
         "tambi\u00e9n",
         "ABEIMNT",
         {"TAMBI\u00c9N", "MIENTA", "BIEN", "MATE", "META"}},
        {"de",
         "stra\u00dfe\nrasse\nrast\nast\n",
         "stra\u00dfe",
         "AERSSST",
         {"STRA\u00dfE", "RASSE", "RAST", "AST"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const LetterRules& rules = *LetterRules::ForLanguage(c.language);
        const WordList list = WordList::FromText(c.list, rules);
        GeneratorOptions options;
        options.spareCandidates = 0;
        LevelGenerator generator(list, options);
        for (const LevelKind kind : {LevelKind::Grid, LevelKind::List}) {
            std::string error;
            const auto generated = generator.Generate(c.seed, "t", kind, 3, &error);
            ASSERT_TRUE(generated) << error;
            const LevelData level(ToJson(*generated).dump(), "", rules);
            EXPECT_EQ(CheckLevel(level), std::vector<std::string>{});
            EXPECT_EQ(Sorted(Utf8::Encode(level.WheelLetters())), c.wheel);
            std::vector<std::string> words = WordsOf(level);
            std::vector<std::string> expected = c.words;
            std::sort(words.begin(), words.end());
            std::sort(expected.begin(), expected.end());
            if (kind == LevelKind::List) {
                EXPECT_EQ(words, expected);
            }
            EXPECT_NE(std::find(words.begin(), words.end(), c.words.front()), words.end());
        }
    }
}

}  // namespace
}  // namespace Lexora::LevelGen
