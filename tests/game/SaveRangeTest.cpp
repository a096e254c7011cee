// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers of a hand-edited save are brought into what the game can use when they are read,
// and every value changed is logged.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "game/GameScene.h"

namespace Lexora {
namespace {

using Testing::GameScene;
using Testing::SceneOptions;

// The save text goes in through the scene's options, so it is in place before Start loads it.
SceneOptions WithSave(const std::string& save) {
    SceneOptions options;
    options.dataFiles = {{"save.json", save}};
    return options;
}

// Builds a save with one number set and the other numbers left out: Section("coins", -5) gives
// {"save":{"version":2,"levels":[],"coins":-5}}. The value is a long long so that a number too big
// for an int can be written.
std::string Section(const std::string& key, long long value) {
    return R"({"save":{"version":2,"levels":[],")" + key + "\":" + std::to_string(value) + "}}";
}

// The standard catalogue has six levels; the advert countdown restarts at 3 at most.
TEST(SaveRange, NumbersAreClampedAtLoadAndLogged) {
    struct Case {
        const char* key;
        long long saved;
        int expected;
    };
    // The accepted ranges are 0 to 6 for the marker, 0 to 1000000000 for coins and points, and 0
    // to 3 for the countdown. 99999999999 does not fit an int, so it also checks that a wide
    // number is clamped and does not wrap.
    const Case cases[] = {
        {"last_completed_level_number", INT_MAX, 6},
        {"last_completed_level_number", 7, 6},
        {"last_completed_level_number", -1, 0},
        {"last_completed_level_number", INT_MIN, 0},
        {"coins", -5, 0},
        {"coins", INT_MAX, 1000000000},
        {"coins", 99999999999LL, 1000000000},
        {"game_points", -1, 0},
        {"game_points", 2000000000, 1000000000},
        {"num_levels_till_ad_shown", -3, 0},
        {"num_levels_till_ad_shown", 1000000, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.saved));
        GameScene scene(WithSave(Section(c.key, c.saved)));
        auto& game = scene.Start();
        const std::string key = c.key;
        // A key not named here falls through to the progress marker, so a case with a new key
        // needs its own branch.
        const int read = key == "coins"                      ? game.Coins()
                         : key == "game_points"              ? game.GamePoints()
                         : key == "num_levels_till_ad_shown" ? game.NumLevelsTillAdShows()
                                                             : game.LastCompletedLevelNumber();
        EXPECT_EQ(read, c.expected);
        // The log shows the saved value after it was brought into int range: 99999999999 coins are
        // logged as 2147483647 and read as 1000000000.
        EXPECT_EQ(scene.LogCount("[GameController] The saved \"" + key + "\" " +
                                 std::to_string(std::clamp<long long>(c.saved, INT_MIN, INT_MAX)) +
                                 " is out of range; it is read as " + std::to_string(c.expected)),
                  1u);
    }
}

// Apart from the points at their lower limit, each number sits on its upper limit, so this fails
// if a bound is made exclusive.
TEST(SaveRange, ValuesInRangeAreReadAsTheyAreWithoutALogLine) {
    const std::string save =
        R"({"save":{"version":2,"levels":[],"coins":1000000000,"game_points":0,)"
        R"("num_levels_till_ad_shown":3,"last_completed_level_number":6}})";
    GameScene scene(WithSave(save));
    auto& game = scene.Start();
    EXPECT_EQ(game.Coins(), 1000000000);
    EXPECT_EQ(game.LastCompletedLevelNumber(), 6);
    EXPECT_EQ(game.NumLevelsTillAdShows(), 3);
    EXPECT_EQ(scene.LogCount("is out of range"), 0u);
}

TEST(SaveRange, AnExtraWordCountIsAtMostTheWordsFoundAndNeverNegative) {
    // The record holds one extra word, TSAR, so the count may be at most 1. A count of -2 becomes
    // 0 and is not raised to match the word found.
    const std::pair<long long, int> cases[] = {{INT_MAX, 1}, {-2, 0}, {1, 1}};
    for (const auto& [saved, expected] : cases) {
        SCOPED_TRACE(saved);
        const std::string save =
            R"({"save":{"version":2,"levels":[{"id":"arts","data":{"found_words":["TSAR"],)"
            R"("hint_indices":[{"key":"ART","value":[false,false,false]},)"
            R"({"key":"RAT","value":[false,false,false]},{"key":"TAR","value":[false,false,false]},)"
            R"({"key":"ARTS","value":[false,false,false,false]},)"
            R"({"key":"STAR","value":[false,false,false,false]}],"extra_words":)" +
            std::to_string(saved) + "}}]}}";
        GameScene scene(WithSave(save));
        auto& game = scene.Start();
        EXPECT_EQ(game.GetLevelSaveData("arts")->extraWords, expected);
        // Only a changed value is logged, so the saved 1 leaves no line.
        EXPECT_EQ(scene.LogCount("is out of range"), saved == expected ? 0u : 1u);
        scene.Play(1);
        // RATS is a new extra word, so counting must go on from the clamped value: 1 becomes 2 and
        // 0 becomes 1. From an unclamped INT_MAX this step would overflow.
        scene.Select("RATS");
        EXPECT_EQ(scene.Record()->extraWords, expected + 1);
    }
}

// Runs in the child process, where a failed EXPECT would not reach the parent's results. It writes
// the reason to stderr and hands the result back for the exit code.
bool Check(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "failed: %s\n", what);
    return ok;
}

// Everything that reads the marker: the lock checks, the next level, the cheat.
bool PlaysOnFromAMarkerAtIntMax() {
    // INT_MAX is the value at which any "marker + 1" overflows, so it must already be 6 before the
    // calls below use it.
    GameScene scene(WithSave(Section("last_completed_level_number", INT_MAX)));
    auto& game = scene.Start();
    bool ok = Check(game.LastCompletedLevelNumber() == 6, "the marker is the last level");
    // Joining with &= still runs the later checks after one has failed, so a single run names
    // every broken expectation.
    ok &= Check(!game.IsLevelLocked(*game.GetLevelData(1, 0, 1)), "the last level is open");
    ok &= Check(!game.IsPackLocked(game.PackInfos()[1]), "the last pack is open");
    ok &= Check(game.IsLastLevelInGameCompleted(), "the game is completed");
    game.GoToNewLevelCheat();
    ok &= Check(game.LastCompletedLevelNumber() == 6, "the cheat stops at the last level");
    // Plays the last level again after the cheat; finishing a level at the end of the catalogue
    // must not move the marker past 6.
    scene.Play(6);
    scene.Select("ELM");
    ok &= Check(game.LastCompletedLevelNumber() == 6, "a replay keeps the marker");
    return ok;
}

// In a child process: under the undefined-behaviour sanitizer an overflow aborts it.
TEST(SaveRange, AMarkerAtIntMaxIsSafeEverywhereItIsRead) {
    // This style starts the test program afresh for the child instead of carrying on from a bare
    // fork, which is unreliable once threads exist. GoogleTest restores the flag after the test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code carries the verdict: 0 only if every check held. The scene is already
    // destroyed when _Exit runs, which skips only static destructors and exit handlers.
    EXPECT_EXIT(std::_Exit(PlaysOnFromAMarkerAtIntMax() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Lexora
