// SPDX-License-Identifier: GPL-3.0-or-later
// The daily puzzle in the game: one level per UTC day made from the shipped common-word list,
// its prize paid once a day, the streak across days (midnight, a missed day, a clock set
// back), its progress surviving a restart, and the progress marker left alone.
#include <gtest/gtest.h>

#include <chrono>

#include "game/DailyPuzzleDate.h"
#include "game/GameScene.h"

namespace Lexora {
namespace {

using Testing::GameScene;
using Testing::SceneOptions;
using Strings = std::vector<std::string>;

// Gives the milliseconds since 1970 in UTC, whatever time zone the machine is in. The time
// defaults to noon, well away from both midnights, for tests in which only the day matters.
std::int64_t UtcMillis(int year, unsigned month, unsigned day, int hour = 12, int minute = 0,
                       int second = 0) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} /
                        std::chrono::day{day}};
    return duration_cast<milliseconds>(date.time_since_epoch() + hours{hour} + minutes{minute} +
                                       seconds{second})
        .count();
}

// The shipped assets (for the common-word list) with the small test catalogue. The scene's
// controllers are singletons: one scene at a time.
struct DailyScene {
    // Held by pointer because the options have to be filled in before the scene can be built from
    // them.
    std::unique_ptr<GameScene> scene;
    std::int64_t now;

    // Builds a game on the given instant and, if there is one, on an earlier save. An empty
    // saveText puts no save.json in place, which is a first start.
    explicit DailyScene(std::int64_t utcMillis, const std::string& saveText = "") : now(utcMillis) {
        SceneOptions options;
        options.assetsDir = "assets";
        // The extra words are not waited for, which keeps scenes that do not need them quick. A
        // test that spells an extra word must call WaitForWords first.
        options.waitForWords = false;
        if (!saveText.empty()) options.dataFiles = {{"save.json", saveText}};
        scene = std::make_unique<GameScene>(options);
        // The clock is fixed before Start, so whatever the game works out from the date while it
        // loads already sees the test's day and not the machine's.
        scene->Eng().Clock().SetFixed(now);
        auto catalogue = Testing::StandardCatalogue();
        catalogue.settings.wordFile = "words/extra_words.txt";
        scene->Start(std::move(catalogue));
    }
    GameController& Game() { return scene->Game(); }
    DailyPuzzle& Daily() { return Game().GetDailyPuzzle(); }
    long Today() { return Game().Today(); }
    void SetClock(std::int64_t utcMillis) { scene->Eng().Clock().SetFixed(utcMillis); }
    // Forces a save and returns its text. Giving 0 coins goes through the ordinary saving path
    // without changing the balance, so the tests can call this between two coin checks.
    std::string Saved() {
        Game().GiveCoins(0);  // a save, as any event makes
        return scene->SaveText();
    }
    // Saves first, so the section shows the present state and not that of the last event. It is a
    // separate parsed value: changing it does not touch the game.
    nlohmann::json Section() { return nlohmann::json::parse(Saved())[DailyPuzzle::kSaveId]; }
    // Needs a started level, since the pointers are followed without a check.
    const LevelData& Level() { return *Game().CurrentActiveLevel()->levelData; }
    // Copies the words in level order. Tests keep the list after the level has been replaced, or
    // after its whole scene is gone, so it must not refer into the level.
    Strings Words() {
        Strings words;
        for (const auto& word : Level().Words()) words.push_back(word.Word);
        return words;
    }
    /// Starts today's puzzle and spells every word of it; the popup opens half a second on.
    void Solve() {
        // A failed ASSERT leaves only this helper, not the test that called it. The words are
        // copied once before the first selection, so completing the level on the last word does
        // not disturb the loop.
        ASSERT_TRUE(Game().StartDailyPuzzle());
        for (const auto& word : Words()) scene->Select(word);
        scene->PassHalfASecond();
    }
    // Gives nothing if no popup data has been recorded or if it is not a valid record, so callers
    // assert the result before they read from it.
    std::optional<LevelCompleteRecord> LastPopupRecord() {
        if (!scene->popups.lastData) return std::nullopt;
        return LevelCompleteRecord::FromPopupData(*scene->popups.lastData);
    }
};

TEST(DailyPuzzleDate, DaysStampsAndDisplay) {
    EXPECT_EQ(UtcDayOf(0), 0);
    // The day must be rounded down. Plain integer division would round -1 towards zero and put the
    // end of 1969 on day 0 together with the first day of 1970.
    EXPECT_EQ(UtcDayOf(-1), -1);  // the last millisecond of 1969
    // The extra 999 milliseconds reach the very last instant of the day, one before the stamp
    // changes to 20260316.
    EXPECT_EQ(DayStamp(UtcDayOf(UtcMillis(2026, 3, 15, 23, 59, 59) + 999)), "20260315");
    EXPECT_EQ(DayStamp(UtcDayOf(UtcMillis(2026, 3, 16, 0, 0))), "20260316");
    EXPECT_EQ(ParseDayStamp("20240229"), UtcDayOf(UtcMillis(2024, 2, 29)));
    // In turn: 29 February in a common year, month 13, day 0, one digit short, separators, year 0,
    // a trailing space, and no text at all. A stamp is exactly eight digits that name a real date.
    for (const char* bad :
         {"20230229", "20261301", "20260100", "2026031", "2026-3-15", "00001231", "20260315 ", ""})
        EXPECT_EQ(ParseDayStamp(bad), std::nullopt) << bad;
    EXPECT_EQ(DisplayDate(*ParseDayStamp("20260315")), "15 March 2026");
}

// The number in the id counts days since 1970: 15 March 2026 is day 20527, and the day after is
// 20528. The first and the last minute of the day must give the same text, letter for letter.
TEST(DailyPuzzle, OneLevelPerUtcDayTheSameAllDayAndGolden) {
    // The generator's own form of the level for 2026-03-15 from the shipped word list: the
    // same on every machine and every run.
    const std::string golden =
        R"({"id":"daily-20527","type":0,"letters":"TLIVSAOE","rowCount":7,"colCount":8,"words":[)"
        R"({"word":"VIOLATES","awardCoins":false,"vertical":false,"rowIndex":2,"colIndex":0,"coinIndices":[6]},)"
        R"({"word":"LOVE","awardCoins":false,"vertical":true,"rowIndex":0,"colIndex":0,"coinIndices":[]},)"
        R"({"word":"LAST","awardCoins":false,"vertical":true,"rowIndex":2,"colIndex":3,"coinIndices":[]},)"
        R"({"word":"LIVE","awardCoins":false,"vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[]},)"
        R"({"word":"LOST","awardCoins":false,"vertical":false,"rowIndex":5,"colIndex":0,"coinIndices":[0]},)"
        R"({"word":"LET","awardCoins":false,"vertical":true,"rowIndex":0,"colIndex":5,"coinIndices":[1]},)"
        R"({"word":"LOT","awardCoins":false,"vertical":false,"rowIndex":0,"colIndex":5,"coinIndices":[]},)"
        R"({"word":"SIT","awardCoins":false,"vertical":true,"rowIndex":2,"colIndex":7,"coinIndices":[]},)"
        R"({"word":"SET","awardCoins":false,"vertical":false,"rowIndex":4,"colIndex":5,"coinIndices":[]},)"
        R"({"word":"EAT","awardCoins":false,"vertical":true,"rowIndex":4,"colIndex":6,"coinIndices":[]})"
        R"(]})";
    {
        // The inner blocks end each scene before the next one is built, as the controllers exist
        // only once.
        DailyScene morning(UtcMillis(2026, 3, 15, 0, 0));
        ASSERT_TRUE(morning.Game().StartDailyPuzzle());
        const LevelData& level = morning.Level();
        // The whole text is compared, so a change to the word list or to the generator that alters
        // this day's level fails here, even if the new level is playable.
        EXPECT_EQ(level.LevelFileContents(), golden);
        EXPECT_EQ(level.PlayabilityProblem(), "");
        // Catalogue levels count from 1, so 0 keeps the daily level out of that numbering and away
        // from the progress marker.
        EXPECT_EQ(level.GameLevelNumber, 0);
        const auto& active = *morning.Game().CurrentActiveLevel();
        EXPECT_EQ(active.packInfo->packName, "Daily puzzle");
        EXPECT_EQ(active.categoryInfo->displayName, "15 March 2026");
        EXPECT_TRUE(morning.scene->calls.Has("grid.Setup(daily-20527)"));
        EXPECT_TRUE(morning.scene->calls.Has("wheel.Setup(daily-20527)"));
    }
    {
        DailyScene lastSecond(UtcMillis(2026, 3, 15, 23, 59, 59));
        ASSERT_TRUE(lastSecond.Game().StartDailyPuzzle());
        EXPECT_EQ(lastSecond.Level().LevelFileContents(), golden);
    }
    DailyScene nextDay(UtcMillis(2026, 3, 16, 0, 0));
    ASSERT_TRUE(nextDay.Game().StartDailyPuzzle());
    const LevelData& level = nextDay.Level();
    EXPECT_EQ(level.Id(), "daily-20528");
    EXPECT_EQ(level.LevelType(), LevelData::Grid);
    EXPECT_EQ(level.WheelLetters().size(), 5u);  // a Monday: the week's smallest wheel
    EXPECT_EQ(level.PlayabilityProblem(), "");
}

TEST(DailyPuzzle, SolvingPaysThePrizeOnceADayAndLeavesTheCatalogueAlone) {
    DailyScene day(UtcMillis(2026, 3, 15));
    auto& game = day.Game();
    ASSERT_TRUE(game.StartDailyPuzzle());
    // The scene started without waiting for the extra words, and TSAR can only be recognised once
    // they are loaded.
    day.scene->WaitForWords();
    day.scene->Select("TSAR");  // not a word of this day's level, but an English word
    // Taken after TSAR was found and before the solve. The coin for an extra word is paid at
    // completion, so the expected total is the 50 of the prize plus 1.
    const int before = game.Coins();
    // Solve starts the puzzle a second time. That reopens the same day's board with its extra word
    // still counted, as the 1 in the record shows.
    day.Solve();

    EXPECT_EQ(game.LastCompletedLevelNumber(), 0);
    EXPECT_EQ(game.GamePoints(), 0);
    EXPECT_TRUE(game.LevelSaveDatas().empty());
    EXPECT_EQ(game.Coins(), before + 50 + 1);
    EXPECT_TRUE(day.scene->LogHas("[GameController] Daily puzzle 20260315 complete"));
    const auto record = day.LastPopupRecord();
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->replay);
    EXPECT_EQ(record->awardedGamePoints, 0);
    EXPECT_EQ(record->categoryCoinsAwarded, 50);
    EXPECT_EQ(record->categoryCoinsAmountFrom, before);
    // The two payments follow one another: the prize takes the balance to before + 50, and the
    // extra word then takes it to before + 51.
    EXPECT_EQ(record->categoryCoinsAmountTo, before + 50);
    EXPECT_EQ(record->extraWordsCoinsAwarded, 1);
    EXPECT_EQ(record->extraWordsCoinsAmountTo, before + 51);
    EXPECT_TRUE(record->isLastLevel);  // nothing follows: the popup offers the main menu
    const auto& figures = game.GetStatistics().Figures();
    EXPECT_EQ(figures.dailyPuzzlesSolved, 1);
    EXPECT_EQ(figures.levelsCompleted, 0);
    EXPECT_EQ(figures.extraWordsFound, 1);
    EXPECT_EQ(figures.coinsEarned, 51);
    // The JSON library sorts object keys by name, which makes the text comparable. There is no
    // "progress" key, because a solved board is not kept.
    EXPECT_EQ(day.Section().dump(),
              R"({"best_streak":1,"last_solved":"20260315","streak":1,"version":1})");

    // The popup leads home whatever the answer; no catalogue level starts.
    day.scene->calls.Clear();
    day.scene->popups.lastClosed(false, PopupData{std::string("play_next")});
    EXPECT_EQ(day.scene->calls.lines, (Strings{"screens.Home", "ui.UpdateUI"}));

    // Played again the same day: no prize, shown as a replay, streak unchanged.
    day.Solve();
    EXPECT_EQ(game.Coins(), before + 51);
    ASSERT_TRUE(day.LastPopupRecord());
    EXPECT_TRUE(day.LastPopupRecord()->replay);
    EXPECT_EQ(day.LastPopupRecord()->categoryCoinsAwarded, 0);
    EXPECT_EQ(figures.dailyPuzzlesSolved, 1);
    EXPECT_EQ(day.Daily().CurrentStreak(day.Today()), 1);
    day.scene->calls.Clear();
    day.scene->popups.lastClosed(true, std::nullopt);
    EXPECT_EQ(day.scene->calls.lines, (Strings{"screens.Home", "ui.UpdateUI"}));
}

TEST(DailyPuzzle, TheStreakAcrossDaysMidnightAMissedDayAndAClockSetBack) {
    struct Step {
        const char* what;
        std::int64_t clock;
        bool solvedBefore;  // today's shows as solved before playing
        int streakBefore;   // the streak shown before playing
        bool solve;
        int prize;  // coins the solve pays
        int streakAfter, bestAfter;
        const char* lastSolved;
    };
    // The streak counts while the last solved day is today or yesterday. Solved on the 16th, it
    // reads 0 on the 18th, but the best of 2 stays. With the clock back on the 16th after a solve
    // on the 18th, the day shows as solved and pays nothing, and "last_solved" stays at the 18th,
    // so solving on the 19th raises the streak from 1 to 2.
    const Step steps[] = {
        {"first day, a minute to midnight", UtcMillis(2026, 3, 15, 23, 59), false, 0, true, 50, 1,
         1, "20260315"},
        {"midnight: a new day, the streak alive", UtcMillis(2026, 3, 16, 0, 0), false, 1, true, 50,
         2, 2, "20260316"},
        {"a day missed: the streak shows 0", UtcMillis(2026, 3, 18, 9, 0), false, 0, false, 0, 0, 2,
         "20260316"},
        {"solving after the gap starts again", UtcMillis(2026, 3, 18, 10, 0), false, 0, true, 50, 1,
         2, "20260318"},
        {"clock set back two days: shown solved, streak kept", UtcMillis(2026, 3, 16, 8, 0), true,
         1, true, 0, 1, 2, "20260318"},
        {"clock right again, the next day: the streak goes on", UtcMillis(2026, 3, 19, 8, 0), false,
         1, true, 50, 2, 2, "20260319"},
        {"and on", UtcMillis(2026, 3, 20, 8, 0), false, 2, true, 50, 3, 3, "20260320"},
    };
    // Each step is a fresh start of the game on the saved file, as a player's next day is.
    std::string saved;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        DailyScene day(step.clock, saved);
        auto& daily = day.Daily();
        EXPECT_EQ(daily.IsSolved(day.Today()), step.solvedBefore);
        EXPECT_EQ(daily.CurrentStreak(day.Today()), step.streakBefore);
        // The balance carries over from one step to the next through the save, so the prize is
        // measured as a difference and not as a fixed total.
        const int before = day.Game().Coins();
        if (step.solve) day.Solve();
        EXPECT_EQ(day.Game().Coins() - before, step.prize);
        EXPECT_EQ(daily.CurrentStreak(day.Today()), step.streakAfter);
        EXPECT_EQ(daily.BestStreak(), step.bestAfter);
        EXPECT_EQ(day.Section()["last_solved"], step.lastSolved);
        if (step.solve) {
            EXPECT_TRUE(daily.IsSolved(day.Today()));
        }
        // Saved even when the step solved nothing, so the next step also starts from a file
        // written on a missed day.
        saved = day.Saved();
    }
}

TEST(DailyPuzzle, APuzzleStartedBeforeMidnightIsStillThatDaysPuzzle) {
    DailyScene day(UtcMillis(2026, 3, 15, 23, 59, 30));
    auto& game = day.Game();
    ASSERT_TRUE(game.StartDailyPuzzle());
    // A copy of the id, because the active level is a different one by the time the two are
    // compared.
    const std::string firstId = day.Level().Id();
    auto words = day.Words();
    const std::string last = words.back();
    words.pop_back();
    for (const auto& word : words) day.scene->Select(word);
    // Midnight passes while the board is open with one word left. The last selection must count
    // for the day the puzzle was made for, not for the day the clock now shows.
    day.SetClock(UtcMillis(2026, 3, 16, 0, 0, 30));
    const int before = game.Coins();
    day.scene->Select(last);
    EXPECT_EQ(game.Coins(), before + 50);
    EXPECT_EQ(day.Section()["last_solved"], "20260315");
    // The new day's puzzle is open and pays too.
    EXPECT_FALSE(day.Daily().IsSolved(day.Today()));
    // The solve counted for the 15th, which is yesterday by now, so the streak is alive at 1 and
    // today's solve can take it to 2.
    EXPECT_EQ(day.Daily().CurrentStreak(day.Today()), 1);
    day.Solve();
    EXPECT_NE(day.Level().Id(), firstId);
    // Two prizes of 50 within minutes are right here: one belongs to the 15th and one to the 16th.
    EXPECT_EQ(game.Coins(), before + 100);
    EXPECT_EQ(day.Daily().CurrentStreak(day.Today()), 2);
}

TEST(DailyPuzzle, AHalfSolvedPuzzleSurvivesARestartThatDay) {
    std::string saved;
    Strings words;
    {
        DailyScene day(UtcMillis(2026, 3, 15, 8, 0));
        ASSERT_TRUE(day.Game().StartDailyPuzzle());
        words = day.Words();
        ASSERT_GE(words.size(), 3u);
        // The word in between is left out on purpose. A save that kept just the number of found
        // words would bring back the first two instead of these.
        day.scene->Select(words[0]);
        day.scene->Select(words[2]);
        const auto section = day.Section();
        EXPECT_EQ(section["progress"]["day"], "20260315");
        EXPECT_EQ(section["last_solved"], "");
        saved = day.Saved();
    }
    {
        DailyScene later(UtcMillis(2026, 3, 15, 21, 0), saved);
        // The half-solved board is stored in the daily section and must not turn up among the
        // boards of catalogue levels.
        EXPECT_TRUE(later.Game().LevelSaveDatas().empty());
        ASSERT_TRUE(later.Game().StartDailyPuzzle());
        const auto& record = *later.Game().CurrentActiveLevel()->levelSaveData;
        EXPECT_TRUE(record.IsFound(words[0]));
        EXPECT_TRUE(record.IsFound(words[2]));
        EXPECT_FALSE(record.IsFound(words[1]));
        // The rest of the words finish it.
        for (const auto& word : later.Words())
            if (!record.IsFound(word)) later.scene->Select(word);
        EXPECT_TRUE(later.Daily().IsSolved(later.Today()));
        EXPECT_FALSE(later.Section().contains("progress"));
    }
    // The next day's start drops the old day's half-solved record.
    DailyScene tomorrow(UtcMillis(2026, 3, 16, 8, 0), saved);
    ASSERT_TRUE(tomorrow.Game().StartDailyPuzzle());
    EXPECT_TRUE(tomorrow.Game().CurrentActiveLevel()->levelSaveData->foundWords.empty());
    // Starting is enough to write a progress entry for the new day, even with no word found, and
    // that entry takes the place of the old one.
    EXPECT_EQ(tomorrow.Section()["progress"]["day"], "20260316");
}

TEST(DailyPuzzle, ADamagedSectionIsRepairedAndTheRestOfTheSaveIsKept) {
    // A fragment without the outer braces; the loop joins it to the damaged section to form the
    // file. Its 70 coins and marker of 2 must come through whatever the section holds.
    const std::string game =
        R"("save":{"version":2,"levels":[],"coins":70,"last_completed_level_number":2})";
    struct Case {
        const char* what;
        std::string section;
        int streak, best;
        bool progress;
        // An empty note means that nothing is checked in the log. The note for the broken record
        // stops after the colon, so it is matched without the detail that follows.
        const char* note;
    };
    // Repair goes value by value. A bad date ends the streak of 4 but keeps the best of 6,
    // negative counts become 0, a best of 2 below a streak of 5 is raised to 5, and bad progress
    // is dropped without costing the streak.
    const Case cases[] = {
        {"not a date", R"({"last_solved":"2026-03-14","streak":4,"best_streak":6})", 0, 6, false,
         "[DailyPuzzle] The saved \"last_solved\" \"2026-03-14\" is not a date; the streak starts "
         "again"},
        {"streaks out of range", R"({"last_solved":"20260314","streak":-3,"best_streak":-1})", 0, 0,
         false, "[DailyPuzzle] The saved \"streak\" -3 is out of range; it is read as 0"},
        {"a best below the streak", R"({"last_solved":"20260314","streak":5,"best_streak":2})", 5,
         5, false, ""},
        {"progress on no date",
         R"({"last_solved":"20260314","streak":1,"best_streak":1,"progress":{"day":"x","data":{}}})",
         1, 1, false,
         "[DailyPuzzle] The saved daily puzzle progress is dropped: its day \"x\" is not a date"},
        {"a broken record",
         R"({"streak":0,"progress":{"day":"20260315","data":{"hint_indices":[{"key":"A"},{"key":"A"}]}}})",
         0, 0, false, "[DailyPuzzle] The saved daily puzzle progress is dropped: "},
        {"not an object", R"([3])", 0, 0, false,
         "[DailyPuzzle] The saved daily puzzle is not an object; it starts again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock stands on the day after 20260314, so a streak last solved on that date is
        // still alive and its saved number shows unchanged.
        DailyScene day(UtcMillis(2026, 3, 15),
                       "{" + game + R"(,"daily_puzzle":)" + c.section + "}");
        EXPECT_EQ(day.Game().Coins(), 70);
        EXPECT_EQ(day.Game().LastCompletedLevelNumber(), 2);
        EXPECT_EQ(day.Daily().CurrentStreak(day.Today()), c.streak);
        EXPECT_EQ(day.Daily().BestStreak(), c.best);
        EXPECT_EQ(day.Daily().HasProgress(), c.progress);
        if (*c.note) {
            EXPECT_TRUE(day.scene->LogHas(c.note));
        }
    }
}

// Killed between the last word's save and the completion's: the file holds a full board for
// its day. That solve counts for its own day, whenever the game is next started.
TEST(DailyPuzzle, AFullBoardLeftByAKillCompletesForItsOwnDay) {
    struct Case {
        const char* what;
        std::int64_t restart;
        int streakAfterRestart;
    };
    const Case cases[] = {
        {"restarted the same day", UtcMillis(2026, 3, 15, 20, 0), 2},
        {"restarted the next day", UtcMillis(2026, 3, 16, 8, 0), 2},
        {"restarted after a missed day", UtcMillis(2026, 3, 18, 8, 0), 0},
    };
    // Built once and then used for all three restarts, so they differ in nothing but the clock.
    std::string killed;
    {
        std::string streakOfOne;
        {
            // A solve on the 14th gives a streak of 1. Completing the board of the 15th must then
            // make it 2, which shows that the solve was credited to that day even when the restart
            // comes later.
            DailyScene first(UtcMillis(2026, 3, 14, 8, 0));
            first.Solve();
            streakOfOne = first.Saved();
        }
        DailyScene day(UtcMillis(2026, 3, 15, 8, 0), streakOfOne);
        ASSERT_TRUE(day.Game().StartDailyPuzzle());
        auto words = day.Words();
        const std::string last = words.back();
        words.pop_back();
        for (const auto& word : words) day.scene->Select(word);
        // The last word's own save, without the completion that followed it.
        auto doc = nlohmann::json::parse(day.Saved());
        // The last word is written into the saved text by hand. Selecting it in the game would
        // complete the puzzle at once and remove the progress entry this test needs.
        doc[DailyPuzzle::kSaveId]["progress"]["data"]["found_words"].push_back(last);
        killed = doc.dump();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DailyScene later(c.restart, killed);
        // Read before the puzzle is started, because StartDailyPuzzle itself completes the full
        // board and pays the prize with no further selection.
        const int before = later.Game().Coins();
        ASSERT_TRUE(later.Game().StartDailyPuzzle());
        EXPECT_EQ(later.Game().Coins(), before + 50);
        EXPECT_EQ(later.Section()["last_solved"], "20260315");
        EXPECT_EQ(later.Daily().BestStreak(), 2);
        // The credit always goes to the 15th, so after a restart on the 18th the streak reads 0
        // although the best has risen to 2.
        EXPECT_EQ(later.Daily().CurrentStreak(later.Today()), c.streakAfterRestart);
        EXPECT_FALSE(later.Section().contains("progress"));
        later.scene->PassHalfASecond();
        ASSERT_TRUE(later.LastPopupRecord());
        // Completed late, but for the first time, so the popup must not present it as a replay.
        EXPECT_FALSE(later.LastPopupRecord()->replay);
    }
}

// Uses a plain GameScene and not DailyScene, which would bring in the shipped assets and with them
// the word list. The refusal must leave no level active and name the file in the log.
TEST(DailyPuzzle, WithoutTheWordListThereIsNoPuzzleAndNothingStarts) {
    SceneOptions options;  // the test assets hold no common-word list
    GameScene scene(options);
    auto& game = scene.Start();
    EXPECT_FALSE(game.StartDailyPuzzle());
    EXPECT_FALSE(game.CurrentActiveLevel());
    EXPECT_TRUE(
        scene.LogHas("[GameController] The common-word file \"words/common_words.txt\" "
                     "could not be read; there is no daily puzzle"));
}

}  // namespace
}  // namespace Lexora
