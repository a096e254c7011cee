// SPDX-License-Identifier: GPL-3.0-or-later
// The daily puzzle and the statistics as the player meets them in the game scene, on the
// shipped assets: the main screen's card with the date, the prize and the streak; a tap plays
// today's puzzle on the game screen; the level-complete popup pays the prize and leads back
// to the main screen, whose card then shows the puzzle solved and the streak; the statistics
// popup opens from the main screen with the figures of the session.
#include <gtest/gtest.h>

#include "app/SceneNames.h"
#include "app/game/GameSceneHarness.h"
#include "app/popups/StatisticsPanel.h"
#include "app/screens/DailyPuzzleCard.h"
#include "game/DailyPuzzleDate.h"

namespace Lexora {
namespace {

using Testing::DataFolder;
using Testing::GameSceneHarness;

TEST(DailyPuzzleScene, TheCardPlaysTodaysPuzzleAndShowsItSolvedWithTheStreak) {
    DataFolder data;
    GameSceneHarness scene(data.path, LEXORA_ASSETS_DIR, /*fonts=*/false, /*openGame=*/false);
    auto& game = scene.Game();
    const long today = UtcDayOf(scene.Eng().Clock().NowUtcMillis());
    const std::string card = DailyPuzzleCard::kName;
    EXPECT_EQ(scene.TextOf(card, "Date"), DisplayDate(today));
    EXPECT_EQ(scene.TextOf(card, "Status"), "Today's prize: 50 coins");
    EXPECT_EQ(scene.TextOf(card, "count"), "0");
    EXPECT_FALSE(scene.Active("SolvedMark"));

    scene.Tap(card);
    scene.Seconds(GameSceneHarness::kSwipe);
    EXPECT_EQ(scene.CurrentScreen(), "game");
    ASSERT_TRUE(game.CurrentActiveLevel());
    EXPECT_TRUE(game.IsDailyPuzzle(*game.CurrentActiveLevel()));
    EXPECT_EQ(scene.TextOf(GameSceneNames::kTopBarLevel), "Daily");

    const int coins = game.Coins();
    std::vector<std::string> words;
    for (const auto& word : game.CurrentActiveLevel()->levelData->Words())
        words.push_back(word.Word);
    for (const auto& word : words) scene.Spell(word);
    scene.Seconds(GameSceneHarness::kPopupPaid);
    ASSERT_TRUE(scene.PanelUp());
    EXPECT_EQ(scene.PopupText(PopupNames::kLevelComplete, "LevelText"), "Puzzle Solved");
    EXPECT_EQ(scene.PopupText(PopupNames::kLevelComplete, "PackName"), "Daily puzzle");
    EXPECT_EQ(scene.PopupText(PopupNames::kLevelComplete, PopupNames::kNextButton), "Main Menu");
    // No points are awarded for the daily puzzle: the panel shows what it did pay, the prize,
    // and the streak it moved, not the points total and a "1 / 1" of a one-level category.
    EXPECT_EQ(scene.PopupText(PopupNames::kLevelComplete, "PointsLabel"), "DAY STREAK");
    EXPECT_EQ(scene.PopupText(PopupNames::kLevelComplete, "Points"), "1");
    EXPECT_EQ(scene.PopupText(PopupNames::kLevelComplete, "CategoryText"), "Daily prize:");
    EXPECT_EQ(scene.PopupText(PopupNames::kLevelComplete, "MeterText"), "+50 coins");
    EXPECT_EQ(game.Coins(), coins + 50);
    EXPECT_EQ(game.LastCompletedLevelNumber(), 0);

    scene.TapNext();
    scene.Seconds(GameSceneHarness::kSwipe);
    EXPECT_EQ(scene.CurrentScreen(), "main");
    EXPECT_EQ(scene.TextOf(card, "Status"), "Solved today");
    EXPECT_EQ(scene.TextOf(card, "count"), "1");
    EXPECT_TRUE(scene.Active("SolvedMark"));
    // The main screen's play button still offers the first catalogue level.
    EXPECT_EQ(scene.TextOf(GameSceneNames::kPlayButton, "label"), "Play Level 1");

    scene.Tap(GameSceneNames::kStatisticsButton);
    scene.Seconds(0.5);
    ASSERT_TRUE(scene.Showing(PopupIds::kStatistics));
    const auto value = [&](const char* row) -> std::string {
        Platform::Element* e = scene.PopupPart(PopupNames::kStatistics, row);
        Platform::Element* v = e ? e->FindChild("value") : nullptr;
        Platform::Text* text = v ? v->GetComponent<Platform::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    };
    EXPECT_EQ(value("Daily puzzles solved"), "1");
    EXPECT_EQ(value("Levels completed"), "0");
    EXPECT_EQ(value("Words found"), std::to_string(words.size()));
    EXPECT_EQ(value("Coins earned"), std::to_string(game.GetStatistics().Figures().coinsEarned));
    EXPECT_EQ(value("Daily streak"), "1 day");
    EXPECT_EQ(value("Best streak"), "1 day");
}

TEST(DailyPuzzleScene, ThePopupsBackButtonAlsoLeadsToTheMainScreen) {
    DataFolder data;
    GameSceneHarness scene(data.path, LEXORA_ASSETS_DIR, /*fonts=*/false, /*openGame=*/false);
    scene.Tap(GameSceneNames::kPacksButton);  // main, then the packs: a longer way back
    scene.Seconds(GameSceneHarness::kSwipe);
    auto& game = scene.Game();
    ASSERT_TRUE(game.StartDailyPuzzle());
    ScreenController::Instance()->Show(ScreenController::GameScreenId);
    scene.Seconds(GameSceneHarness::kSwipe);
    for (const auto& word : game.CurrentActiveLevel()->levelData->Words()) scene.Spell(word.Word);
    scene.Seconds(GameSceneHarness::kPopupUp);
    ASSERT_TRUE(scene.PanelUp());
    scene.Tap(scene.PopupPart(PopupNames::kLevelComplete, PopupNames::kBackButton));
    scene.Seconds(GameSceneHarness::kSwipe);
    EXPECT_EQ(scene.CurrentScreen(), "main");
    EXPECT_FALSE(scene.PanelUp());
    EXPECT_EQ(scene.TextOf(DailyPuzzleCard::kName, "Status"), "Solved today");

    // The same panel after a catalogue level shows that level's points and progress again.
    scene.Tap(GameSceneNames::kPlayButton);
    scene.Seconds(GameSceneHarness::kSwipe);
    for (const auto& word : game.CurrentActiveLevel()->levelData->Words()) scene.Spell(word.Word);
    scene.Seconds(GameSceneHarness::kPopupPaid);
    ASSERT_TRUE(scene.PanelUp());
    EXPECT_EQ(scene.PopupText(PopupNames::kLevelComplete, "LevelText"), "Level 1 Completed");
    EXPECT_EQ(scene.PopupText(PopupNames::kLevelComplete, "PointsLabel"), "POINTS");
    EXPECT_EQ(scene.PopupText(PopupNames::kLevelComplete, "Points"),
              std::to_string(game.GamePoints()));
    const CategoryInfo& category = *game.CurrentActiveLevel()->categoryInfo;
    EXPECT_EQ(scene.PopupText(PopupNames::kLevelComplete, "CategoryText"),
              category.displayName + " Progress:");
    EXPECT_EQ(scene.PopupText(PopupNames::kLevelComplete, "MeterText"),
              "1 / " + std::to_string(category.LevelDatas.size()));
}

TEST(DailyPuzzleScene, PlayTimeRunsOnTheGameScreenOnly) {
    DataFolder data;
    GameSceneHarness scene(data.path, LEXORA_ASSETS_DIR, /*fonts=*/false, /*openGame=*/false);
    const auto& figures = scene.Game().GetStatistics().Figures();
    scene.Seconds(3);
    EXPECT_EQ(figures.secondsPlayed, 0);
    scene.Tap(DailyPuzzleCard::kName);
    scene.Seconds(3.2);
    EXPECT_EQ(figures.secondsPlayed, 3);
    scene.Tap(GameSceneNames::kHomeButton);
    scene.Seconds(5);
    EXPECT_EQ(scene.CurrentScreen(), "main");
    EXPECT_EQ(figures.secondsPlayed, 3);
}

TEST(DailyPuzzleScene, StatisticsFormats) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case& c : {Case{0, "0 s"}, Case{59, "59 s"}, Case{60, "1 min"}, Case{3599, "59 min"},
                          Case{3600, "1 h 00 min"}, Case{5025, "1 h 23 min"},
                          Case{1'000'000'000, "277,777 h 46 min"}})
        EXPECT_EQ(StatisticsPopup::FormatPlayTime(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(StatisticsPopup::FormatCount(0), "0");
    EXPECT_EQ(StatisticsPopup::FormatCount(999), "999");
    EXPECT_EQ(StatisticsPopup::FormatCount(1000), "1,000");
    EXPECT_EQ(StatisticsPopup::FormatCount(1'234'567), "1,234,567");
}

}  // namespace
}  // namespace Lexora
