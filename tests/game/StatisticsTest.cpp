// SPDX-License-Identifier: GPL-3.0-or-later
// The player's statistics: each kind of event counted as play happens, the figures surviving
// a restart through the real save registry, saves written before the statistics existed, and
// values out of range.
#include <gtest/gtest.h>

#include "game/GameScene.h"

namespace Lexora {
namespace {

using Testing::GameScene;
using Testing::SceneOptions;

SceneOptions Restarted(const std::string& saveText) {
    SceneOptions options;
    options.dataFiles = {{"save.json", saveText}};
    return options;
}

nlohmann::json SavedSection(GameScene& scene, const std::string& id) {
    const auto doc = nlohmann::json::parse(scene.SaveText(), nullptr, false);
    return doc.is_object() && doc.contains(id) ? doc[id] : nlohmann::json();
}

// Level 1 ("arts", a list level) is finished by spelling with one extra word, a single hint
// and a target hint on the way; level 2 (the CAT/TO grid) is finished by one multi-hint
// alone; then a bonus grant.
StatisticsFigures PlayTheScriptedSession(GameScene& scene) {
    auto& game = scene.Game();
    scene.Play(1);
    for (const char* word : {"ART", "RAT", "TAR", "ARTS"}) scene.Select(word);
    scene.Select("ART");   // already found: not counted again
    scene.Select("TSAR");  // extra word
    scene.Select("TSAR");  // already found
    scene.Select("QQQ");   // wrong
    game.ShowHint();       // reveals the S of STAR
    game.TogglePlayerSelectingHint();
    scene.list.cellClicked.Invoke(4, 2);  // STAR's A
    scene.Select("STAR");
    scene.PassHalfASecond();
    scene.Play(2);
    game.ShowMultiHint();  // four hidden cells: every one is revealed, the level completes
    scene.PassHalfASecond();
    game.GiveBonusCoins(40);

    StatisticsFigures expected;
    expected.levelsCompleted = 2;
    expected.wordsFound = 5;  // the grid's words were revealed by the hint, not spelled
    expected.extraWordsFound = 1;
    expected.singleHints = 1;
    expected.targetHints = 1;
    expected.multiHints = 1;
    expected.coinsEarned = 1 + 40;  // the extra word's coin, the bonus
    expected.coinsSpent = 10 + 25 + 50;
    return expected;
}

TEST(Statistics, EachKindOfEventIsCountedAndSurvivesARestart) {
    std::string saved;
    StatisticsFigures expected;
    {
        GameScene scene;
        scene.Start();
        expected = PlayTheScriptedSession(scene);
        EXPECT_EQ(scene.Game().GetStatistics().Figures(), expected);
        EXPECT_EQ(scene.Game().Coins(), 500 - 85 + 41);
        saved = scene.SaveText();
    }
    // Written in its own key order, right after the game's section.
    EXPECT_NE(saved.find(R"(,"statistics":{"version":1,"levels_completed":2,"words_found":5,)"
                         R"("extra_words_found":1,"hints_single":1,"hints_target":1,)"
                         R"("hints_multi":1,"coins_earned":41,"coins_spent":85,)"
                         R"("daily_puzzles_solved":0,"seconds_played":0})"),
              std::string::npos)
        << saved;
    GameScene again(Restarted(saved));
    auto& game = again.Start();
    EXPECT_EQ(game.GetStatistics().Figures(), expected);
    // And counting carries on from there.
    again.Play(3);
    again.Select("CAT");
    EXPECT_EQ(game.GetStatistics().Figures().wordsFound, 6);
}

TEST(Statistics, WhatIsNotPaidOrNotNewCountsNothing) {
    GameScene scene;
    auto& game = scene.Start();
    scene.Play(1);
    game.SetCoins(5);
    game.ShowHint();
    game.ShowMultiHint();
    game.TogglePlayerSelectingHint();  // refused: not enough for a target hint
    game.GiveCoins(0);
    game.GiveBonusCoins(-3);
    const auto& figures = game.GetStatistics().Figures();
    EXPECT_EQ(figures, StatisticsFigures{});
    // A replay is a completion too.
    for (const char* word : {"ART", "RAT", "TAR", "ARTS", "STAR"}) scene.Select(word);
    scene.PassHalfASecond();
    scene.Play(1);
    for (const char* word : {"ART", "RAT", "TAR", "ARTS", "STAR"}) scene.Select(word);
    EXPECT_EQ(figures.levelsCompleted, 2);
    EXPECT_EQ(figures.wordsFound, 10);
}

TEST(Statistics, PlayTimeRunsOnlyWhileAnUnfinishedLevelIsOnScreen) {
    GameScene scene;
    auto& game = scene.Start();
    const auto& figures = game.GetStatistics().Figures();
    scene.Frames(120);
    EXPECT_EQ(figures.secondsPlayed, 0);  // no level yet
    scene.Play(1);
    scene.Frames(150);  // 2.5 s
    EXPECT_EQ(figures.secondsPlayed, 2);
    scene.engine->Frames(1, 3600.0);  // a stalled frame counts as one second
    EXPECT_EQ(figures.secondsPlayed, 3);
    game.SetLevelOnScreen(false);
    scene.Frames(600);
    EXPECT_EQ(figures.secondsPlayed, 3);
    game.SetLevelOnScreen(true);
    scene.Frames(30);  // with the half second carried from before
    EXPECT_EQ(figures.secondsPlayed, 4);
    for (const char* word : {"ART", "RAT", "TAR", "ARTS", "STAR"}) scene.Select(word);
    scene.Frames(600);
    EXPECT_EQ(figures.secondsPlayed, 4);
    game.SetLevelOnScreen(true);  // a finished level on screen is not play
    scene.Frames(600);
    EXPECT_EQ(figures.secondsPlayed, 4);
    game.GiveCoins(0);
    EXPECT_EQ(SavedSection(scene, "statistics")["seconds_played"], 4);
}

TEST(StatisticsMigration, ASaveFromBeforeTheStatisticsSeedsTheLevelsCompleted) {
    struct Case {
        const char* what;
        std::string save;  // empty: no file, a new player
        int levelsCompleted;
    };
    const Case cases[] = {
        {"a new player", "", 0},
        {"an older save with the marker at 3",
         R"({"save":{"version":2,"levels":[],"coins":70,"game_points":9,)"
         R"("num_levels_till_ad_shown":1,"last_completed_level_number":3}})",
         3},
        {"a marker past the catalogue, clamped first",
         R"({"save":{"version":2,"levels":[],"coins":70,"last_completed_level_number":99}})", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameScene scene(c.save.empty() ? SceneOptions{} : Restarted(c.save));
        auto& game = scene.Start();
        StatisticsFigures expected;
        expected.levelsCompleted = c.levelsCompleted;
        EXPECT_EQ(game.GetStatistics().Figures(), expected);
        game.GiveCoins(0);
        EXPECT_EQ(SavedSection(scene, "statistics")["levels_completed"], c.levelsCompleted);
        EXPECT_EQ(SavedSection(scene, "save")["last_completed_level_number"], c.levelsCompleted);
    }
}

TEST(StatisticsMigration, ValuesOutOfRangeAreClampedAndABrokenSectionKeepsTheRestOfTheSave) {
    const std::string game =
        R"("save":{"version":2,"levels":[],"coins":70,"last_completed_level_number":2})";
    {
        GameScene scene(
            Restarted("{" + game +
                      R"(,"statistics":{"levels_completed":-4,"words_found":5000000000,)"
                      R"("coins_spent":"12","hints_target":7.9,"seconds_played":true}})"));
        auto& controller = scene.Start();
        const auto& figures = controller.GetStatistics().Figures();
        EXPECT_EQ(figures.levelsCompleted, 0);
        EXPECT_EQ(figures.wordsFound, Statistics::kMaxCount);
        EXPECT_EQ(figures.coinsSpent, 12);
        EXPECT_EQ(figures.targetHints, 7);
        EXPECT_EQ(figures.secondsPlayed, 0);
        EXPECT_TRUE(scene.LogHas(
            "[Statistics] The saved \"levels_completed\" -4 is out of range; it is read as 0"));
        EXPECT_TRUE(
            scene.LogHas("[Statistics] The saved \"words_found\" 2147483647 is out of "
                         "range; it is read as 1000000000"));
        // Counting stops at the cap.
        scene.Play(1);
        scene.Select("ART");
        EXPECT_EQ(figures.wordsFound, Statistics::kMaxCount);
    }
    GameScene scene(Restarted("{" + game + R"(,"statistics":[1,2]})"));
    auto& controller = scene.Start();
    EXPECT_EQ(controller.Coins(), 70);
    EXPECT_EQ(controller.GetStatistics().Figures().levelsCompleted, 2);
    EXPECT_TRUE(
        scene.LogHas("[Statistics] The saved statistics are not an object; they start again"));
}

}  // namespace
}  // namespace Lexora
