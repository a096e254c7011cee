// SPDX-License-Identifier: GPL-3.0-or-later
// The three hints, their prices and coin grants.
#include <gtest/gtest.h>

#include "game/GameScene.h"

namespace Lexora {
namespace {

using Testing::CatalogueBuilder;
using Testing::GameScene;
using Testing::GridLevelText;
using Strings = std::vector<std::string>;

// A copy is returned, so a later hint does not alter flags already read. HintFlags is dereferenced
// unchecked, so the word must be one of the current level's, or the test has undefined behaviour
// instead of a failed check.
std::vector<bool> Flags(GameScene& scene, const std::string& word) {
    return *scene.Record()->HintFlags(word);
}

// Four presses trace the order of choice: letter 0 of TO, ACT and CAT in turn, then back to TO for
// letter 1. That fourth press completes TO, so ShowWord comes before the letter's own call.
TEST(SingleHint, RevealsFirstLettersShortestWordFirstThenSecondLetters) {
    GameScene scene;
    auto& game = scene.Start();
    scene.Play(3);  // TO, ACT, CAT
    const Strings expected[] = {{"list.ShowLetterForHint(TO,0)"},
                                {"list.ShowLetterForHint(ACT,0)"},
                                {"list.ShowLetterForHint(CAT,0)"},
                                {"list.ShowWord(TO)", "list.ShowLetterForHint(TO,1)"}};
    for (const auto& calls : expected) {
        // Each press is compared with its own calls alone, so those of the press before must go
        // first.
        scene.calls.Clear();
        game.ShowHint();
        EXPECT_EQ(scene.calls.With("list."), calls);
        EXPECT_TRUE(scene.calls.Has("sound.hint"));
    }
    EXPECT_EQ(Flags(scene, "TO"), (std::vector<bool>{true, true}));
    EXPECT_EQ(Flags(scene, "ACT"), (std::vector<bool>{true, false, false}));
    // A word whose letters were all bought counts as found, just like a selected one; ACT and CAT,
    // with one letter each, do not.
    EXPECT_EQ(scene.Record()->foundWords, (Strings{"TO"}));
    EXPECT_EQ(game.Coins(), 500 - 4 * 10);
    EXPECT_EQ(scene.SavedGame()["coins"], 460);
}

// CAT runs along row 0 and shares its T with TO, which runs down column 2. Selecting CAT therefore
// leaves O as the one hidden cell, and a single press goes straight to letter 1 of TO.
TEST(SingleHint, SkipsAGridLetterAlreadyShownByACrossingWord) {
    GameScene scene;
    auto& game = scene.Start();
    scene.Play(2);
    scene.Select("CAT");  // reveals TO's T
    // Selecting CAT makes grid calls of its own, which would otherwise be in the list compared
    // below.
    scene.calls.Clear();
    game.ShowHint();
    EXPECT_EQ(scene.calls.With("grid."),
              (Strings{"grid.ShowWord(TO)", "grid.ShowLetterForHint(TO,1)"}));
    EXPECT_EQ(game.LastCompletedLevelNumber(), 2);  // the hint completed TO and the level
}

// The level's one word has two letters, so the first press must leave the level open and the
// second must finish it.
TEST(SingleHint, AListWordCompletedByHintsCanCompleteTheLevel) {
    CatalogueBuilder b;
    b.Pack("p").Category("c", 0, {Testing::ListLevelText("l", "TO", {"TO"})});
    GameScene scene;
    auto& game = scene.Start(b.file);
    scene.Play(1);
    game.ShowHint();
    EXPECT_EQ(game.LastCompletedLevelNumber(), 0);
    game.ShowHint();
    EXPECT_EQ(game.LastCompletedLevelNumber(), 1);
    // The log is not cleared between the presses, so this covers both: T alone, then ShowWord
    // ahead of the O that completes the word.
    EXPECT_EQ(scene.calls.With("list."),
              (Strings{"list.ShowLetterForHint(TO,0)", "list.ShowWord(TO)",
                       "list.ShowLetterForHint(TO,1)"}));
}

TEST(HintPrices, WithoutEnoughCoinsNothingChanges) {
    struct Case {
        const char* name;
        void (GameController::*press)();
        int coins;
    };
    // Each amount is one coin below the price: 10 for a hint, 50 for a multi-hint, 25 for a target
    // hint.
    const Case cases[] = {
        {"hint", &GameController::ShowHint, 9},
        {"multi-hint", &GameController::ShowMultiHint, 49},
        {"target hint", &GameController::TogglePlayerSelectingHint, 24},
    };
    for (const auto& c : cases) {
        GameScene scene;
        auto& game = scene.Start();
        scene.Play(3);
        game.SetCoins(c.coins);
        (game.*c.press)();
        // The whole log is compared, so the popup must be the only call: no sound, no coin update
        // and no revealed letter.
        EXPECT_EQ(scene.calls.lines, (Strings{"popup.not_enough_coins"})) << c.name;
        EXPECT_EQ(game.Coins(), c.coins) << c.name;
        EXPECT_FALSE(game.PlayerSelectingHint()) << c.name;
        EXPECT_FALSE(scene.Record()->HasChanged()) << c.name;
    }
}

// With 500 coins every hint is affordable, so it is the lack of a level that stops them. They do
// so silently, without even the popup for missing coins.
TEST(HintPrices, NothingHappensWithoutALevel) {
    GameScene scene;
    auto& game = scene.Start();
    scene.calls.Clear();
    game.ShowHint();
    game.ShowMultiHint();
    game.TogglePlayerSelectingHint();
    EXPECT_TRUE(scene.calls.lines.empty());
    EXPECT_EQ(game.Coins(), 500);
}

// CAT and TO share the T, so the grid has four cells. The single hint shows T and leaves three,
// fewer than the five letters a multi-hint can reveal, yet the full 50 coins are charged.
TEST(MultiHint, OnAGridRevealsEveryHiddenCellWhenFewerAreHidden) {
    CatalogueBuilder b;
    b.Pack("p").Category(
        "c", 0, {GridLevelText("g", "CATO", 2, 3, {{"CAT", false, 0, 0}, {"TO", true, 0, 2}})});
    GameScene scene;
    auto& game = scene.Start(b.file);
    scene.Play(1);
    game.ShowHint();  // T of TO: 3 hidden cells remain (C, A, O)
    // Read after the single hint, so that the difference below is the price of the multi-hint
    // alone.
    const int before = game.Coins();
    game.ShowMultiHint();
    EXPECT_EQ(game.Coins(), before - 50);
    EXPECT_EQ(scene.Record()->foundWords.size(), 2u);
    EXPECT_EQ(game.LastCompletedLevelNumber(), 1);
    // One call from the single hint and three from the multi-hint; the shared T is not revealed a
    // second time for CAT.
    EXPECT_EQ(scene.calls.With("grid.ShowLetterForHint").size(), 4u);
}

TEST(MultiHint, OnAListRevealsDistinctLettersAndSaves) {
    GameScene scene;
    auto& game = scene.Start();
    scene.Play(1);  // ART RAT TAR ARTS STAR: 17 letters
    game.ShowMultiHint();
    // Counting set flags as well as calls proves the letters distinct: a letter picked twice would
    // still make five calls but set fewer than five flags.
    int revealed = 0;
    for (const auto& [word, flags] : scene.Record()->hintIndicesUsed)
        for (bool f : flags) revealed += f;
    EXPECT_EQ(revealed, 5);
    EXPECT_EQ(scene.calls.With("list.ShowLetterForHint").size(), 5u);
    const auto saved = scene.SavedGame();
    // Stops here when nothing was saved, so that the coins are not looked up in a value that is no
    // object.
    ASSERT_TRUE(saved.is_object()) << "a list multi-hint wrote no save";
    EXPECT_EQ(saved["coins"], 450);
}

// With CAT and ACT found, only the two letters of TO are left of the eight. The multi-hint has to
// spend itself on those, which completes TO and with it level 3.
TEST(MultiHint, OnAListSkipsFoundWordsAndCanFinishTheLevel) {
    GameScene scene;
    auto& game = scene.Start();
    scene.Play(3);  // TO, ACT, CAT: 8 letters
    scene.Select("CAT");
    scene.Select("ACT");
    game.ShowMultiHint();
    // The prefixes "(C" and "(A" match calls for CAT and ACT, the two words already found.
    EXPECT_EQ(scene.calls.With("list.ShowLetterForHint(C").size(), 0u);
    EXPECT_EQ(scene.calls.With("list.ShowLetterForHint(A").size(), 0u);
    EXPECT_EQ(game.LastCompletedLevelNumber(), 3);
}

// Clicks that cannot buy anything leave the choice open and cost nothing, so a slip does not lose
// the player's turn to choose. The 25 coins go only when the hidden O is clicked.
TEST(TargetHint, ARevealedGridCellKeepsTheChoiceAndAHiddenOneIsBought) {
    GameScene scene;
    auto& game = scene.Start();
    scene.Play(2);
    scene.Select("CAT");
    game.TogglePlayerSelectingHint();
    EXPECT_TRUE(game.PlayerSelectingHint());
    EXPECT_TRUE(scene.calls.Has("ui.UpdatePlayerSelectingHint"));
    scene.calls.Clear();
    scene.grid.cellClicked.Invoke(0, 2);  // the T, shown by CAT
    scene.grid.cellClicked.Invoke(1, 0);  // no cell at all
    EXPECT_TRUE(scene.calls.lines.empty());
    EXPECT_TRUE(game.PlayerSelectingHint());
    scene.grid.cellClicked.Invoke(1, 2);  // the hidden O
    EXPECT_FALSE(game.PlayerSelectingHint());
    EXPECT_EQ(game.Coins(), 475);
    // The order is part of the check: coins are taken and the choice is closed before the letter
    // appears. ShowWord is there because CAT had already shown the T, so O completes TO.
    EXPECT_EQ(scene.calls.lines,
              (Strings{"coins.SetCoinsText(475)", "ui.UpdatePlayerSelectingHint",
                       "grid.ShowWord(TO)", "grid.ShowLetterForHint(TO,1)", "sound.hint"}));
}

TEST(TargetHint, OnAListTheCellIsWordIndexAndLetterIndex) {
    GameScene scene;
    auto& game = scene.Start();
    scene.Play(3);  // Words: TO, ACT, CAT
    scene.Select("TO");
    game.TogglePlayerSelectingHint();
    scene.calls.Clear();
    scene.list.cellClicked.Invoke(0, 1);  // TO is found
    scene.list.cellClicked.Invoke(7, 0);  // no such word
    EXPECT_TRUE(scene.calls.lines.empty());
    scene.list.cellClicked.Invoke(2, 1);  // the A of CAT
    EXPECT_EQ(scene.calls.With("list."), (Strings{"list.ShowLetterForHint(CAT,1)"}));
    EXPECT_EQ(Flags(scene, "CAT"), (std::vector<bool>{false, true, false}));
    // The purchase ended the choice, so it has to be opened again before the click on a hinted
    // letter can be tried.
    game.TogglePlayerSelectingHint();
    scene.calls.Clear();
    scene.list.cellClicked.Invoke(2, 1);  // hinted already
    EXPECT_TRUE(scene.calls.lines.empty());
    EXPECT_TRUE(game.PlayerSelectingHint());
}

// Opening the choice needs 25 coins but takes none, so 30 is enough to begin. The single hint then
// spends 10, and the click must be tested against the 20 left: it shows the popup, closes the
// choice and leaves the O hidden.
TEST(TargetHint, CoinsSpentWhileChoosingAreCheckedAgain) {
    GameScene scene;
    auto& game = scene.Start();
    scene.Play(2);
    game.SetCoins(30);
    game.TogglePlayerSelectingHint();
    game.ShowHint();  // 20 coins left: below the target price
    scene.calls.Clear();
    scene.grid.cellClicked.Invoke(1, 2);
    EXPECT_EQ(scene.calls.lines,
              (Strings{"popup.not_enough_coins", "ui.UpdatePlayerSelectingHint"}));
    EXPECT_EQ(game.Coins(), 20);
    EXPECT_FALSE(game.PlayerSelectingHint());
    EXPECT_EQ(scene.Record()->Cell(1, 2), LevelSaveData::kHiddenCell);
}

// Each toggle updates the screen once. Ending a choice that is already over does nothing, so the
// count stays at two, and no coins are spent without a letter being picked.
TEST(TargetHint, ASecondToggleEndsTheChoice) {
    GameScene scene;
    auto& game = scene.Start();
    scene.Play(2);
    game.TogglePlayerSelectingHint();
    game.TogglePlayerSelectingHint();
    EXPECT_FALSE(game.PlayerSelectingHint());
    EXPECT_EQ(scene.calls.Count("ui.UpdatePlayerSelectingHint"), 2u);
    game.EndPlayerSelectingHint();
    EXPECT_EQ(scene.calls.Count("ui.UpdatePlayerSelectingHint"), 2u);
    EXPECT_EQ(game.Coins(), 500);
}

TEST(Coins, GrantsApplyTheMultiplierAndSave) {
    auto catalogue = Testing::StandardCatalogue();
    catalogue.settings.coinsMultiplier = 2;
    GameScene scene;
    auto& game = scene.Start(catalogue);
    // The grant is multiplied before it is added: 3 times 2 is 6, so 500 becomes 506.
    game.GiveCoins(3);
    EXPECT_EQ(game.Coins(), 506);
    EXPECT_EQ(scene.SavedGame()["coins"], 506);
    // Held back on the counter until a reward sequence shows them arriving.
    EXPECT_FALSE(scene.calls.Has("coins.SetCoinsText(506)"));
    // The first argument is the new total, the second the part of it still to arrive, after the
    // multiplier.
    EXPECT_TRUE(scene.calls.Has("coins.AddArrivingCoins(506, 6)"));
}

// Unlike GiveCoins, bonus coins reach the counter at once: SetCoinsText gets the full 557 before
// the sound and the animation.
TEST(Coins, BonusCoinsAreShownPlayedSavedAndAnimated) {
    GameScene scene;
    auto& game = scene.Start();
    scene.calls.Clear();
    game.GiveBonusCoins(57);
    EXPECT_EQ(game.Coins(), 557);
    EXPECT_EQ(scene.calls.lines,
              (Strings{"coins.SetCoinsText(557)", "sound.iap", "coins.CoinMeterAnimation"}));
    EXPECT_EQ(scene.SavedGame()["coins"], 557);
}

}  // namespace
}  // namespace Lexora
