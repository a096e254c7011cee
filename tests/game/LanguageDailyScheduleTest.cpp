// SPDX-License-Identifier: GPL-3.0-or-later
// The daily puzzle of a language with a shorter list than English's, as the game starts it
// from the language's folder: the level the level tool lists for that day, in the weekday's
// size, and the same wheel again one cycle of weeks later.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/Utf8.h"
#include "game/GameScene.h"
#include "levelgen/DailyLevel.h"
#include "levelgen/GeneratedLevel.h"

namespace Lexora {
namespace {

constexpr const char* kSpanishFolder = LEXORA_ASSETS_DIR "/languages/es";
constexpr const char* kCommonWords = "words/common_words.txt";
constexpr std::int64_t kMillisPerDay = 86'400'000;

// The list as `lexora-levels daily assets/languages/es` reads it.
const LevelGen::WordList& ToolList() {
    static const LevelGen::WordList words = *LevelGen::WordList::Load(
        std::string(kSpanishFolder) + "/" + kCommonWords, *LetterRules::ForLanguage("es"));
    return words;
}

CatalogueFile SpanishCatalogue() {
    Testing::CatalogueBuilder b;
    b.file.settings.language = "es";
    b.file.settings.dailyPuzzleWordFile = kCommonWords;
    b.Pack("playa").Category("arena", 15, {Testing::ListLevelText("sol", "SOL", {"SOL", "LOS"})});
    return b.file;
}

std::u32string SortedWheel(const LevelData& level) {
    std::u32string wheel = level.WheelLetters();
    std::sort(wheel.begin(), wheel.end());
    return wheel;
}

TEST(LanguageDailySchedule, TheGameStartsTheToolsPuzzleOfEachSpanishDay) {
    Testing::SceneOptions options;
    options.progressLanguage = "es";
    options.contentDir = kSpanishFolder;
    options.waitForWords = false;
    Testing::GameScene scene(options);
    const long monday = static_cast<long>(LevelGen::DailySeedForDate(2027, 1, 4));
    scene.Eng().Clock().SetFixed(monday * kMillisPerDay + kMillisPerDay / 2);
    GameController& game = scene.Start(SpanishCatalogue());
    const auto pool = LevelGen::DailyPoolOf(ToolList());
    const long cycleDays = 7L * pool->CycleWeeks();
    ASSERT_GT(cycleDays, 0);

    std::vector<std::u32string> firstWeek;
    for (long day = monday; day < monday + 7; ++day) {
        SCOPED_TRACE(day);
        scene.Eng().Clock().SetFixed(day * kMillisPerDay + kMillisPerDay / 2);
        ASSERT_TRUE(game.StartDailyPuzzle());
        const LevelData& level = *game.CurrentActiveLevel()->levelData;
        const auto tool = LevelGen::GenerateDailyLevel(ToolList(), static_cast<std::uint64_t>(day));
        ASSERT_TRUE(tool);
        EXPECT_EQ(level.LevelFileContents(), LevelGen::ToJson(*tool).dump());
        const LevelGen::DailyTier& tier = pool->Tier(LevelGen::DailyWeekday(day));
        EXPECT_EQ(level.WheelLetters().size(), static_cast<std::size_t>(tier.letters));
        EXPECT_EQ(level.Words().size(), static_cast<std::size_t>(tier.maxWords));
        firstWeek.push_back(SortedWheel(level));
    }
    scene.Eng().Clock().SetFixed((monday + cycleDays) * kMillisPerDay + kMillisPerDay / 2);
    ASSERT_TRUE(game.StartDailyPuzzle());
    EXPECT_EQ(SortedWheel(*game.CurrentActiveLevel()->levelData), firstWeek.front());
}

}  // namespace
}  // namespace Lexora
