// SPDX-License-Identifier: GPL-3.0-or-later
// The daily level: one fixed level per seed (a golden file guards it against any change of
// arithmetic, library or platform), sized by the weekday, and never the same wheel twice in
// ten years.
#include <gtest/gtest.h>

#include <algorithm>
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
        R"({"id":"daily-20089","type":0,"letters":"RDEAHM","rowCount":6,"colCount":7,"words":[)"
        R"({"word":"HARMED","awardCoins":false,"vertical":false,"rowIndex":2,"colIndex":0,"coinIndices":[]},)"
        R"({"word":"HEARD","awardCoins":false,"vertical":false,"rowIndex":5,"colIndex":2,"coinIndices":[0,4]},)"
        R"({"word":"HEAR","awardCoins":false,"vertical":false,"rowIndex":0,"colIndex":2,"coinIndices":[]},)"
        R"({"word":"MADE","awardCoins":false,"vertical":true,"rowIndex":2,"colIndex":3,"coinIndices":[2]},)"
        R"({"word":"ARE","awardCoins":false,"vertical":true,"rowIndex":0,"colIndex":4,"coinIndices":[]},)"
        R"({"word":"HER","awardCoins":false,"vertical":true,"rowIndex":0,"colIndex":2,"coinIndices":[]},)"
        R"({"word":"HAD","awardCoins":false,"vertical":true,"rowIndex":2,"colIndex":0,"coinIndices":[]})"
        R"(]})";
    EXPECT_EQ(ToJson(*level).dump(), golden);
}

TEST(DailyLevel, DatesAndWeekdaysOfSeeds) {
    for (std::uint64_t seed : {0ull, 59ull, 11016ull, 20089ull, 47541ull, 60000ull}) {
        const DailyDate date = DailyDateOfSeed(seed);
        EXPECT_EQ(DailySeedForDate(date.year, date.month, date.day), seed);
    }
    EXPECT_EQ(DailyWeekday(DailySeedForDate(2027, 1, 4)), 0);  // a Monday
    EXPECT_EQ(DailyWeekday(DailySeedForDate(2027, 1, 10)), 6);
    EXPECT_EQ(DailyWeekday(0), 3);  // 1970-01-01, a Thursday
}

// Ten years of days from the launch year: sound grids of each weekday's size and words,
// every word under the weekday's familiarity cap, no wheel twice, and the week getting
// harder from Monday to Sunday.
TEST(DailyLevel, TenYearsOfDaysNeverRepeatAWheelAndHardenThroughTheWeek) {
    const std::uint64_t first = DailySeedForDate(2027, 1, 1);
    std::set<std::u32string> wheels;
    double words[7] = {};
    for (std::uint64_t seed = first; seed < first + 3653; ++seed) {
        SCOPED_TRACE(seed);
        auto generated = GenerateDailyLevel(CommonWords(), seed);
        ASSERT_TRUE(generated);
        EXPECT_EQ(generated->id, "daily-" + std::to_string(seed));
        const DailyTier& tier = kDailyTiers[DailyWeekday(seed)];
        LevelData level(ToJson(*generated).dump());
        EXPECT_EQ(CheckLevel(level), std::vector<std::string>{});
        EXPECT_EQ(level.LevelType(), LevelData::Grid);
        EXPECT_EQ(Utf8::Length(level.Letters()), static_cast<std::size_t>(tier.letters));
        // The layout may leave out a word or two that does not cross.
        EXPECT_LE(level.Words().size(), static_cast<std::size_t>(tier.maxWords));
        EXPECT_GE(level.Words().size() + 2, static_cast<std::size_t>(tier.maxWords));
        for (const WordData& word : level.Words()) {
            EXPECT_GE(CommonWords().RankOf(word.Word), 0) << word.Word;
            EXPECT_LT(CommonWords().RankOf(word.Word), tier.maxRank) << word.Word;
        }
        std::u32string wheel = level.WheelLetters();
        std::sort(wheel.begin(), wheel.end());
        EXPECT_TRUE(wheels.insert(wheel).second) << level.Letters();
        words[DailyWeekday(seed)] += static_cast<double>(level.Words().size());
    }
    for (int day = 1; day < 7; ++day) {
        EXPECT_GE(kDailyTiers[day].letters, kDailyTiers[day - 1].letters) << day;
        EXPECT_GE(kDailyTiers[day].maxWords, kDailyTiers[day - 1].maxWords) << day;
        EXPECT_GT(kDailyTiers[day].letters + kDailyTiers[day].maxWords,
                  kDailyTiers[day - 1].letters + kDailyTiers[day - 1].maxWords)
            << day;
        EXPECT_GT(kDailyTiers[day].maxRank, kDailyTiers[day - 1].maxRank) << day;
    }
    EXPECT_GT(words[6], words[0] + 4 * 500);
}

TEST(DailyLevel, SameSeedSameLevelAndListsWithoutSeedsGiveNone) {
    EXPECT_EQ(ToJson(*GenerateDailyLevel(CommonWords(), 42)).dump(),
              ToJson(*GenerateDailyLevel(CommonWords(), 42)).dump());
    EXPECT_FALSE(GenerateDailyLevel(WordList({"cat", "act", "tack", "stack"}), 1));
    EXPECT_FALSE(GenerateDailyLevel(WordList({}), 1));
}

// A list whose only seeds have seven letters still gives every weekday a level: the tiers
// without seeds borrow the nearest tier's.
TEST(DailyLevel, AWeekdayWithoutSeedsBorrowsTheNearestTiers) {
    // Four-letter fillers of letters PLANETS lacks, so the seven-letter seed ranks past the
    // words a tier leaves to the catalogue.
    std::vector<std::string> list;
    const std::string letters = "bcdfghijkm";
    for (int i = 0; i < 8000; ++i)
        list.push_back(
            {letters[i % 10], letters[i / 10 % 10], letters[i / 100 % 10], letters[i / 1000 % 10]});
    for (const char* word : {"planets", "plane", "plant", "plans", "slant", "lane", "pant", "tale",
                             "nets", "pets", "plan"})
        list.push_back(word);
    const WordList words(list);
    std::set<std::size_t> sizes;
    for (std::uint64_t seed = 0; seed < 7; ++seed) {
        auto level = GenerateDailyLevel(words, seed);
        ASSERT_TRUE(level) << seed;
        sizes.insert(Utf8::Length(level->letters));
    }
    EXPECT_EQ(sizes, std::set<std::size_t>{7});
}

// A seed is judged by the letters its language's rules give it: TAMBIÉN's wheel is TAMBIEN
// in Spanish, which spells BIEN, META and the rest, so it is a seed of the daily pool.
TEST(DailyLevel, AnAccentedSeedIsASeedInALanguageThatFoldsAccents) {
    std::vector<std::string> list;
    const std::string letters = "cdfghjklop";
    for (int i = 0; i < 8000; ++i)
        list.push_back(
            {letters[i % 10], letters[i / 10 % 10], letters[i / 100 % 10], letters[i / 1000 % 10]});
    for (const char* word : {"también", "bien", "mate", "meta", "tina", "mina", "nieta", "bate",
                             "beta", "amén", "maní"})
        list.push_back(word);
    const WordList words(list, *LetterRules::ForLanguage("es"));
    for (std::uint64_t seed = 0; seed < 7; ++seed) {
        auto level = GenerateDailyLevel(words, seed);
        ASSERT_TRUE(level) << seed;
        std::u32string wheel = Utf8::Decode(level->letters);
        std::sort(wheel.begin(), wheel.end());
        EXPECT_EQ(wheel, U"ABEIMNT") << level->letters;
        std::set<std::string> spelled;
        for (const auto& word : level->words) spelled.insert(word.word);
        EXPECT_TRUE(spelled.count("TAMBIÉN")) << seed;
    }
}

}  // namespace
}  // namespace Lexora::LevelGen
