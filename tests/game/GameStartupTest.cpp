// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, level starts, the dictionary hand-over and the content faults a level start
// must survive.
#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "platform/Preferences.h"

namespace Lexora {
namespace {

using Testing::CatalogueBuilder;
using Testing::GameScene;
using Testing::ListLevelText;
using Testing::SceneOptions;

TEST(GameStartup, ANewPlayerGetsTheStartingValues) {
    GameScene scene;
    auto& game = scene.Start();
    EXPECT_EQ(game.Coins(), 500);
    EXPECT_EQ(game.NumLevelsTillAdShows(), 1);
    EXPECT_EQ(game.LastCompletedLevelNumber(), 0);
    EXPECT_EQ(game.GamePoints(), 0);
    // The fallback of -1 tells a switch that was never written from one stored as on.
    EXPECT_EQ(scene.Eng().Prefs().GetInt("music_enabled", -1), 1);
    EXPECT_EQ(scene.Eng().Prefs().GetInt("sound_enabled", -1), 1);
    EXPECT_EQ(scene.Eng().Time().TargetFrameRate(), 60);
    EXPECT_FALSE(game.CurrentActiveLevel().has_value());
}

TEST(GameStartup, InitialisesNeighboursThenShowsTheCoins) {
    GameScene scene;
    scene.Start();
    // The boards and the wheel must be initialised before any other recorded call; the coin text
    // follows once the starting balance is known.
    EXPECT_EQ(scene.calls.lines,
              (std::vector<std::string>{"grid.Initialize", "list.Initialize", "wheel.Initialize",
                                        "coins.SetCoinsText(500)"}));
    EXPECT_TRUE(scene.LogHas("Save file path: "));
}

TEST(GameStartup, WheelEventsReachTheController) {
    GameScene scene;
    scene.Start();
    scene.Play(1);
    scene.wheel.lettersUpdated.Invoke("AR");
    EXPECT_EQ(scene.calls.lines, (std::vector<std::string>{"banner.SetSelectedLetters(AR)"}));
    // The colour is that of the meadow pack, which holds level 1, so it shows that the controller
    // passes on the active level's pack colour with the letters.
    EXPECT_EQ(scene.banner.lastColor, (Platform::Color{0.2f, 0.4f, 0.6f, 1.f}));
    scene.Select("ART");
    EXPECT_TRUE(scene.calls.Has("banner.SetCorrect"));
    scene.grid.cellClicked.Invoke(0, 0);  // not choosing a target: nothing
}

TEST(GameStartup, ReadsTheCatalogueFileOfTheAssetsFolder) {
    // With no catalogue passed, the scene skips Configure and the controller loads the one in the
    // assets folder, whose settings replace the usual 500 coins.
    GameScene scene;
    auto& game = scene.Start(std::nullopt);
    EXPECT_EQ(game.Coins(), 120);
    EXPECT_EQ(game.CoinCostPerHint(), 5);
    ASSERT_EQ(game.PackInfos().size(), 1u);
    const auto& levels = game.PackInfos()[0].categoryInfos.at(0).LevelDatas;
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[2].Id(), "fixture-to-act-cat");
    // The missing second file still uses up a number, so the third level keeps number 3.
    EXPECT_EQ(levels[2].GameLevelNumber, 3);
    EXPECT_TRUE(levels[1].IsMissing());  // level files are read when first needed
    EXPECT_TRUE(scene.LogHas("Null level file in category: Animals"));
    EXPECT_TRUE(game.HasExtraWords());
}

TEST(GameStartup, WithoutACatalogueFileThereAreNoLevels) {
    GameScene scene(SceneOptions{.assetsDir = "/nonexistent-lexora-assets"});
    auto* log = &scene.Eng().GetLog();
    // No word list can arrive from this folder, so waiting would run until the scene's ten-second
    // deadline. Start reads the option, so changing it after construction is early enough.
    scene.options.waitForWords = false;
    auto& game = scene.Start(std::nullopt);
    EXPECT_TRUE(game.PackInfos().empty());
    EXPECT_TRUE(
        log->Contains("[GameController] The catalogue file catalogue.json could not be read"));
    EXPECT_TRUE(log->Contains("could not be read; no selection counts as an extra word"));
    // With an empty catalogue even number 1 is out of range, and the call must leave no level
    // active.
    game.StartLevel(1);
    EXPECT_FALSE(game.CurrentActiveLevel().has_value());
}

TEST(GameLevelStart, ShowsTheLevelOnItsBoardAndClearsTheOther) {
    GameScene scene;
    auto& game = scene.Start();
    // Drops the start-up calls so that the exact list below holds the level start alone.
    scene.calls.Clear();
    game.StartLevel(2);
    // Level 2 is a grid level, so the grid is set up and the list cleared. The UI is told last,
    // when boards, counter and wheel already show the new level.
    EXPECT_EQ(scene.calls.lines,
              (std::vector<std::string>{"grid.Setup(grid-cat-to)", "list.Clear",
                                        "extra.SetNumExtraWordsFound(0)",
                                        "wheel.Setup(grid-cat-to)", "ui.OnNewLevelStarted"}));
    ASSERT_TRUE(game.CurrentActiveLevel());
    EXPECT_EQ(game.CurrentActiveLevel()->levelData->Id(), "grid-cat-to");
    EXPECT_EQ(game.CurrentActiveLevel()->categoryInfo->displayName, "animals");
    // Both sides must be the same object, not equal copies: what play changes in the active level
    // is then what the lookup returns.
    EXPECT_EQ(game.GetLevelSaveData("grid-cat-to"), game.CurrentActiveLevel()->levelSaveData);
    scene.calls.Clear();
    game.StartLevel(3);
    EXPECT_EQ(scene.calls.With("grid")[0], "grid.Clear");
    EXPECT_EQ(scene.calls.With("list")[0], "list.Setup(to-act-cat)");
}

TEST(GameLevelStart, StartsByNumberAndByIndexOnlyInsideTheCatalogue) {
    GameScene scene;
    auto& game = scene.Start();
    // Numbers run on across categories and packs: animals has 1 to 3, birds has 4, and trees has 5
    // and 6.
    game.StartLevel(4);
    EXPECT_EQ(game.CurrentActiveLevel()->levelData->Id(), "owl");
    game.StartLevel(7);
    // The index counts from 0 within the category. Trees has two levels, so 2 is just past the end
    // and, like number 7 above, leaves owl active, while 1 starts elm.
    game.StartLevel(game.PackInfos()[1], game.PackInfos()[1].categoryInfos[0], 2);
    EXPECT_EQ(game.CurrentActiveLevel()->levelData->Id(), "owl");
    game.StartLevel(game.PackInfos()[1], game.PackInfos()[1].categoryInfos[0], 1);
    EXPECT_EQ(game.CurrentActiveLevel()->levelData->Id(), "elm");
}

TEST(GameLevelStart, AStartedLevelKeepsItsRecordAcrossStarts) {
    GameScene scene;
    auto& game = scene.Start();
    scene.Play(1);
    scene.Select("ART");
    game.StartLevel(3);
    game.StartLevel(1);
    EXPECT_EQ(scene.Record()->foundWords, (std::vector<std::string>{"ART"}));
    // One record each for arts and to-act-cat; returning to level 1 reuses its record and adds
    // none.
    EXPECT_EQ(game.LevelSaveDatas().size(), 2u);
}

TEST(GameLevelStart, ABrokenLevelIsReportedOnceAndNotStarted) {
    CatalogueBuilder b;
    // Each level after the first has a different fault. CAT needs three columns but the grid has
    // two; TO would put its T on the A of CAT; DOG uses letters the wheel lacks; the last is not
    // JSON.
    b.Pack("p").Category(
        "c", 0,
        {ListLevelText("ok", "TO", {"TO"}),
         Testing::GridLevelText("outside", "CAT", 2, 2, {{"CAT", false, 0, 0}}),
         Testing::GridLevelText("clash", "CATO", 3, 3, {{"CAT", false, 0, 0}, {"TO", true, 0, 1}}),
         ListLevelText("unspellable", "CAT", {"DOG"}), "{not json"});
    GameScene scene;
    auto& game = scene.Start(b.file);
    // A playable level goes first, so the loop can show that a refused start leaves it active.
    // Without it there would be no active level to look into.
    game.StartLevel(1);
    for (int number = 2; number <= 5; ++number) {
        game.StartLevel(number);
        // The second attempt is what tests the reporting: each message must still be counted once
        // below.
        game.StartLevel(number);
        EXPECT_EQ(game.CurrentActiveLevel()->levelData->Id(), "ok") << number;
    }
    EXPECT_EQ(scene.LogCount("[GameController] Level file levels/c-2.json cannot be played: the "
                             "word CAT lies outside the 2 x 2 grid"),
              1u);
    EXPECT_EQ(scene.LogCount("[GameController] Level file levels/c-3.json cannot be played: the "
                             "words TO and CAT need different letters at row 0, column 1"),
              1u);
    EXPECT_EQ(scene.LogCount("[GameController] Level file levels/c-4.json cannot be played: the "
                             "word DOG cannot be spelled from the letters CAT"),
              1u);
    EXPECT_EQ(scene.LogCount("[GameController] Level file levels/c-5.json cannot be played: the "
                             "text is not valid JSON"),
              1u);
    // Only the playable level has a record, so a refused start must fail before it creates one.
    EXPECT_EQ(game.LevelSaveDatas().size(), 1u);
}

TEST(GameLevelStart, AMissingLevelFileKeepsTheNumbersAndCannotBeStarted) {
    auto catalogue = Testing::StandardCatalogue();
    // Empties the text but keeps the entry, so the levels after it are not renumbered.
    catalogue.packInfos[0].categoryInfos[0].levelFiles[1].text.reset();
    GameScene scene;
    auto& game = scene.Start(catalogue);
    EXPECT_EQ(scene.LogCount("Null level file in category: animals"), 1u);
    game.StartLevel(2);
    EXPECT_FALSE(game.CurrentActiveLevel().has_value());
    game.StartLevel(3);
    EXPECT_EQ(game.CurrentActiveLevel()->levelData->Id(), "to-act-cat");
    // Still one line: the fault was logged at start-up and trying to start the level does not
    // repeat it.
    EXPECT_EQ(scene.LogCount("Null level file in category: animals"), 1u);
}

TEST(GameLevelStart, MissingNeighboursAreLoggedOnceAndSkipped) {
    GameScene scene;
    scene.options.waitForWords = true;
    auto& game = scene.Start();
    // Cleared only after Start, which sets every neighbour itself and would overwrite an earlier
    // change.
    game.Neighbours().wordBoardList = nullptr;
    game.Neighbours().soundManager = nullptr;
    game.StartLevel(1);
    scene.Select("ART");
    scene.Select("RAT");
    EXPECT_EQ(scene.LogCount("[GameController] No WordBoardList is set; its calls are skipped"),
              1u);
    // Both words are recorded without a board or sound, so progress does not depend on those
    // neighbours.
    EXPECT_EQ(scene.Record()->foundWords, (std::vector<std::string>{"ART", "RAT"}));
}

TEST(GameDictionary, ASelectionBeforeTheHandOverIsWrongAndAfterItAnExtraWord) {
    GameScene scene(SceneOptions{.waitForWords = false});
    auto& game = scene.Start();
    // The hand-over happens in a frame; none has run yet.
    ASSERT_FALSE(game.HasExtraWords());
    // Starting a level runs no frame, so the dictionary is still absent for the first selection.
    scene.Play(1);
    scene.Select("TSAR");
    EXPECT_EQ(scene.calls.lines, (std::vector<std::string>{"banner.SetWrong"}));
    scene.WaitForWords();
    ASSERT_TRUE(game.HasExtraWords());
    scene.calls.Clear();
    scene.Select("TSAR");
    EXPECT_TRUE(scene.calls.Has("banner.SetExtraWord(extra_words_counter)"));
    // The count is 1, so the early attempt was not counted and does not stop the same word from
    // being accepted later.
    EXPECT_EQ(scene.Record()->extraWords, 1);
}

}  // namespace
}  // namespace Lexora
