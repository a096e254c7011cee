// The daily level: one fixed level per seed (a golden file guards it against any change of
// arithmetic, library or platform), medium sized, and sound for every day of a year.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/LevelData.h"
#include "content/Utf8.h"
#include "levelgen/CommonWords.h"
#include "levelgen/DailyLevel.h"
#include "levelgen/LevelRules.h"
#include "levelgen/WordList.h"

namespace Lexora::LevelGen {
namespace {

using Testing::CommonWords;

TEST(DailyLevel, SeedsCountDaysFromTheEpoch) {
    struct Case {
        int year, month, day;
        std::uint64_t seed;
    };
    const Case cases[] = {{1970, 1, 1, 0},     {1970, 3, 1, 59},      {2000, 2, 29, 11016},
                          {2000, 3, 1, 11017}, {2024, 12, 31, 20088}, {2025, 1, 1, 20089},
                          {2100, 3, 1, 47541}};
    for (const Case& c : cases) {
        EXPECT_EQ(DailySeedForDate(c.year, c.month, c.day), c.seed)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

// Made once from assets/words/common_words.txt; a new word list changes it on purpose, any
// other change means players on two builds would see different puzzles on one day.
TEST(DailyLevel, TheLevelOfAFixedDateIsGolden) {
    auto level = GenerateDailyLevel(CommonWords(), DailySeedForDate(2025, 1, 1));
    ASSERT_TRUE(level);
    const std::string golden =
        R"({"id":"daily-20089","type":0,"letters":"IGNPUJM","rowCount":5,"colCount":10,"words":[)"
        R"({"word":"JUMPING","awardCoins":false,"vertical":false,"rowIndex":2,"colIndex":0,"coinIndices":[0,4]},)"
        R"({"word":"JUMP","awardCoins":false,"vertical":true,"rowIndex":1,"colIndex":1,"coinIndices":[]},)"
        R"({"word":"PING","awardCoins":false,"vertical":false,"rowIndex":4,"colIndex":1,"coinIndices":[]},)"
        R"({"word":"MUNG","awardCoins":false,"vertical":false,"rowIndex":4,"colIndex":6,"coinIndices":[1]},)"
        R"({"word":"PIN","awardCoins":false,"vertical":true,"rowIndex":2,"colIndex":3,"coinIndices":[]},)"
        R"({"word":"GUN","awardCoins":false,"vertical":true,"rowIndex":0,"colIndex":5,"coinIndices":[]},)"
        R"({"word":"PIG","awardCoins":false,"vertical":false,"rowIndex":0,"colIndex":3,"coinIndices":[]},)"
        R"({"word":"GUM","awardCoins":false,"vertical":true,"rowIndex":2,"colIndex":6,"coinIndices":[]})"
        R"(]})";
    EXPECT_EQ(ToJson(*level).dump(), golden);
}

TEST(DailyLevel, EveryDayOfAYearIsAMediumGridThatKeepsTheRules) {
    const std::uint64_t first = DailySeedForDate(2025, 1, 1);
    std::set<std::string> wheels;
    for (std::uint64_t seed = first; seed < first + 365; ++seed) {
        SCOPED_TRACE(seed);
        auto generated = GenerateDailyLevel(CommonWords(), seed);
        ASSERT_TRUE(generated);
        EXPECT_EQ(generated->id, "daily-" + std::to_string(seed));
        LevelData level(ToJson(*generated).dump());
        EXPECT_EQ(CheckLevel(level), std::vector<std::string>{});
        EXPECT_EQ(level.LevelType(), LevelData::Grid);
        const auto letters = Utf8::Length(level.Letters());
        EXPECT_GE(letters, static_cast<std::size_t>(kDailyMinLetters));
        EXPECT_LE(letters, static_cast<std::size_t>(kDailyMaxLetters));
        EXPECT_GE(level.Words().size(), static_cast<std::size_t>(kDailyMinWords));
        EXPECT_LE(level.Words().size(), static_cast<std::size_t>(kDailyMaxWords));
        wheels.insert(level.Letters());
    }
    // Seeds are drawn among a thousand words of each size: a year repeats few wheels.
    EXPECT_GE(wheels.size(), 330u);
}

TEST(DailyLevel, SameSeedSameLevelAndWordListsWithoutSixOrSevenLettersGiveNone) {
    EXPECT_EQ(ToJson(*GenerateDailyLevel(CommonWords(), 42)).dump(),
              ToJson(*GenerateDailyLevel(CommonWords(), 42)).dump());
    EXPECT_FALSE(GenerateDailyLevel(WordList({"cat", "act", "tack", "stack"}), 1));
    EXPECT_FALSE(GenerateDailyLevel(WordList({}), 1));
}

// A list that only holds seven-letter seeds still yields a level for a seed that would
// have picked six letters.
TEST(DailyLevel, TakesTheOtherWheelSizeWhenTheListLacksOne) {
    const WordList words({"planets", "plane", "plant", "plans", "slant", "lane", "pant", "tale",
                          "nets", "pets", "plan"});
    std::set<std::size_t> sizes;
    for (std::uint64_t seed = 0; seed < 8; ++seed) {
        auto level = GenerateDailyLevel(words, seed);
        ASSERT_TRUE(level) << seed;
        sizes.insert(Utf8::Length(level->letters));
    }
    EXPECT_EQ(sizes, std::set<std::size_t>{7});
}

}  // namespace
}  // namespace Lexora::LevelGen
