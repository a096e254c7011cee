// SPDX-License-Identifier: GPL-3.0-or-later
// The daily level: one fixed level per seed (a golden file guards it against any change of
// arithmetic, library or platform), sized by the weekday, and never the same wheel twice in
// ten years, or in a smaller list's shorter cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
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
    const auto pool = DailyPoolOf(CommonWords());
    EXPECT_TRUE(pool->FullTiers());
    EXPECT_EQ(pool->CycleWeeks(), kDailyCycleWeeks);
}

const WordList& SpanishWords() {
    static const WordList words = [] {
        auto list = WordList::Load(LEXORA_ASSETS_DIR "/languages/es/words/common_words.txt",
                                   *LetterRules::ForLanguage("es"));
        if (!list) throw std::runtime_error("no Spanish common_words.txt");
        return *list;
    }();
    return words;
}

std::u32string SortedWheel(const GeneratedLevel& level) {
    std::u32string wheel = Utf8::Decode(level.letters);
    std::sort(wheel.begin(), wheel.end());
    return wheel;
}

// A list of about 7,000 words cannot fill the full tiers. Its own keep every weekday's
// wheel size and words, and its caps within the list; each day of a cycle (over five years)
// holds all its tier's words and a wheel no other day of the cycle has, and the cycle's
// next week brings the first week's wheels back.
TEST(DailyLevel, ASmallerListHasTiersOfItsOwnAndNoWheelTwiceInACycle) {
    const WordList& words = SpanishWords();
    const auto pool = DailyPoolOf(words);
    EXPECT_FALSE(pool->FullTiers());
    const int cycle = pool->CycleWeeks();
    ASSERT_GE(cycle, 5 * 52);
    for (int t = 0; t < 7; ++t) {
        EXPECT_EQ(pool->Tier(t).letters, kDailyTiers[t].letters) << t;
        EXPECT_EQ(pool->Tier(t).maxWords, kDailyTiers[t].maxWords) << t;
        EXPECT_EQ(pool->Tier(t).maxRank, std::min(kDailyTiers[t].maxRank, words.Size())) << t;
        EXPECT_EQ(pool->Seeds(t).size(), static_cast<std::size_t>(cycle)) << t;
    }
    const std::uint64_t first = DailySeedForDate(2027, 1, 4);  // a Monday
    const std::uint64_t days = 7 * static_cast<std::uint64_t>(cycle);
    std::set<std::u32string> wheels;
    for (std::uint64_t seed = first; seed < first + days; ++seed) {
        SCOPED_TRACE(seed);
        auto level = GenerateDailyLevel(words, seed);
        ASSERT_TRUE(level);
        const DailyTier& tier = pool->Tier(DailyWeekday(seed));
        EXPECT_EQ(Utf8::Length(level->letters), static_cast<std::size_t>(tier.letters));
        EXPECT_EQ(level->words.size(), static_cast<std::size_t>(tier.maxWords));
        for (const GeneratedWord& word : level->words) {
            EXPECT_GE(words.RankOf(word.word), 0) << word.word;
            EXPECT_LT(words.RankOf(word.word), tier.maxRank) << word.word;
        }
        EXPECT_TRUE(wheels.insert(SortedWheel(*level)).second) << level->letters;
    }
    for (std::uint64_t seed = first; seed < first + 7; ++seed)
        EXPECT_EQ(SortedWheel(*GenerateDailyLevel(words, seed + days)),
                  SortedWheel(*GenerateDailyLevel(words, seed)))
            << seed;
}

TEST(DailyLevel, SameSeedSameLevelAndListsWithoutSeedsGiveNone) {
    EXPECT_EQ(ToJson(*GenerateDailyLevel(CommonWords(), 42)).dump(),
              ToJson(*GenerateDailyLevel(CommonWords(), 42)).dump());
    EXPECT_FALSE(GenerateDailyLevel(WordList({"cat", "act", "tack", "stack"}), 1));
    EXPECT_FALSE(GenerateDailyLevel(WordList({}), 1));
}

// A list whose only seeds have seven letters still gives every weekday a level: the tiers
// without seeds borrow the nearest tier's. Of its two seven-letter wheels the catalogue
// keeps the more familiar, PLANETS; the daily puzzle takes PAINTER.
TEST(DailyLevel, AWeekdayWithoutSeedsBorrowsTheNearestTiers) {
    const WordList words({"planets", "plane", "plant", "plans", "slant",   "lane",  "pant",
                          "tale",    "nets",  "pets",  "plan",  "painter", "paint", "train",
                          "pain",    "rain",  "pine",  "ripe",  "tire",    "rate"});
    const auto pool = DailyPoolOf(words);
    EXPECT_FALSE(pool->FullTiers());
    EXPECT_EQ(pool->CycleWeeks(), 1);
    for (std::uint64_t seed = 0; seed < 7; ++seed) {
        auto level = GenerateDailyLevel(words, seed);
        ASSERT_TRUE(level) << seed;
        std::string wheel = level->letters;
        std::sort(wheel.begin(), wheel.end());
        EXPECT_EQ(wheel, "AEINPRT") << seed;
    }
}

// A seed is judged by the letters its language's rules give it: TAMBIÉN's wheel is TAMBIEN
// in Spanish, which spells BIEN, META and the rest, so it is a seed of the daily pool.
TEST(DailyLevel, AnAccentedSeedIsASeedInALanguageThatFoldsAccents) {
    // PLANETA, the more familiar seven-letter wheel, stays with the catalogue.
    const WordList words(
        {"planeta", "planta", "plena", "pelan", "tela", "pala",  "lata", "nata", "plan", "también",
         "bien",    "mate",   "meta",  "tina",  "mina", "nieta", "bate", "beta", "amén", "maní"},
        *LetterRules::ForLanguage("es"));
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
