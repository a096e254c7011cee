// SPDX-License-Identifier: GPL-3.0-or-later
// A saved progress record that no longer fits its level file (the level was edited since)
// keeps what still applies and rebuilds the rest from the level.
#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "game/LevelSaveData.h"

namespace Lexora {
namespace {

using Testing::GameScene;
using Testing::GridLevelText;
using Testing::ListLevelText;
using Testing::SceneOptions;
using Grid = LevelSaveData::CharacterGrid;
using Strings = std::vector<std::string>;
using Flags = std::vector<bool>;

// Grid cells in these tests hold one of three things: 0 where the level has no cell, this value
// where a cell's letter is still hidden, or the letter itself once it is shown.
constexpr char32_t s = LevelSaveData::kHiddenCell;

// Throws instead of using an ASSERT, which cannot be used in a function that returns a value;
// GoogleTest reports the exception as a failure of the calling test. Malformed JSON throws
// earlier, from parse.
LevelSaveData Saved(const std::string& json) {
    auto record = LevelSaveData::FromSave(nlohmann::json::parse(json));
    if (!record) throw std::runtime_error("unreadable record " + json);
    return *record;
}

// CAT across the top row, TO down the last column, sharing the T at (0, 2).
LevelData CatTo() {
    // Each word is its text, whether it runs down, and its start row and column. CAT covers (0, 0)
    // to (0, 2) and TO covers (0, 2) and (1, 2), so (1, 0) and (1, 1) have no cell and must be 0
    // in a fitting grid.
    return LevelData(GridLevelText("g", "CATO", 2, 3, {{"CAT", false, 0, 0}, {"TO", true, 0, 2}}));
}

TEST(RecordFit, AGridMustAgreeWithTheLevelCellByCell) {
    const LevelData level = CatTo();
    struct Case {
        const char* name;
        Grid grid;
        Strings found;
        bool fits;
    };
    // A shown letter does not need a found word: the C in the second case stands alone, as a hint
    // leaves it. The reverse does not hold, so a found word with a hidden cell is a misfit.
    const Case cases[] = {
        {"fresh", {{s, s, s}, {0, 0, s}}, {}, true},
        {"found and hinted letters", {{U'C', s, U'T'}, {0, 0, U'O'}}, {"TO"}, true},
        {"a letter where no word runs", {{s, s, s}, {U'X', 0, s}}, {}, false},
        {"no cell where a word runs", {{s, 0, s}, {0, 0, s}}, {}, false},
        {"a letter the word does not have", {{U'K', s, s}, {0, 0, s}}, {}, false},
        {"a found word with hidden cells", {{s, s, s}, {0, 0, s}}, {"TO"}, false},
    };
    for (const Case& c : cases) {
        // Starts from a fresh record of the level and replaces only the grid and the found words,
        // so a misfit can come from nothing else.
        LevelSaveData record(level);
        record.characterGrid = c.grid;
        record.foundWords = c.found;
        EXPECT_EQ(record.FitsLevel(level), c.fits) << c.name;
    }
}

TEST(RecordRefit, KeepsFoundWordsExtraWordsAndHintsThatStillApply) {
    const LevelData level = CatTo();
    // Saved against an older file: a one-row grid, and GONE was a level word then.
    LevelSaveData record = Saved(R"({"found_words":["TO","tsar","GONE"],"hint_indices":[
        {"key":"GONE","value":[true,true,false,false]},{"key":"CAT","value":[true,false,false]}],
        "character_grid":[[0,0,84]],"extra_words":1})");
    ASSERT_FALSE(record.FitsLevel(level));
    // Refit changes the record in place; what it returns only counts what was kept and dropped.
    const auto kept = record.Refit(level);
    // GONE has a hint entry but is no longer in the level, so it goes. The word tsar has no hint
    // entry and stays as an extra word, in the case it was saved in.
    EXPECT_EQ(record.foundWords, (Strings{"TO", "tsar"}));
    EXPECT_EQ(record.extraWords, 1);
    ASSERT_EQ(record.hintIndicesUsed.size(), 2u);
    // TO had no saved hint entry and gets one with a false flag per letter. The expected order is
    // TO before CAT, although CatTo lists CAT first.
    EXPECT_EQ(record.hintIndicesUsed[0], (std::pair<std::string, Flags>{"TO", {false, false}}));
    EXPECT_EQ(record.hintIndicesUsed[1],
              (std::pair<std::string, Flags>{"CAT", {true, false, false}}));
    // C comes from CAT's first hint flag, T and O from the found TO, and A stays hidden. The saved
    // one-row grid held only the T (84).
    EXPECT_EQ(record.characterGrid, (Grid{{U'C', s, U'T'}, {0, 0, U'O'}}));
    EXPECT_TRUE(record.FitsLevel(level));
    // Counts level words only: TO is counted here and tsar under extraWords, though both stay in
    // foundWords.
    EXPECT_EQ(kept.foundWords, 1);
    EXPECT_EQ(kept.droppedWords, 1);
    EXPECT_EQ(kept.extraWords, 1);
    // Only CAT's C counts; GONE's two hinted letters went with the word.
    EXPECT_EQ(kept.hintedLetters, 1);
    EXPECT_EQ(kept.Describe(),
              "kept 1 found word, 1 extra word and 1 hinted letter, dropped 1 word no longer in "
              "the level, and rebuilt the grid");
}

TEST(RecordRefit, WordsWhoseCellsAreAllShownCountAsFound) {
    struct Case {
        const char* name;
        LevelData level;
        const char* saved;
        Strings found;
    };
    // In the list case TO has a single flag for two letters, so it is not complete and stays out
    // of the found words even though that flag is set.
    const Case cases[] = {
        // C and A hinted, T shown by TO: CAT is complete.
        {"grid",
         CatTo(),
         R"({"found_words":["TO"],"hint_indices":[{"key":"CAT","value":[true,true,false]}],
             "character_grid":[[67]]})",
         {"TO", "CAT"}},
        // Every letter of ACT hinted on a list level.
        {"list",
         LevelData(ListLevelText("l", "CATO", {"CAT", "ACT", "TO"})),
         R"({"found_words":[],"hint_indices":[{"key":"ACT","value":[true,true,true]},
             {"key":"TO","value":[true]}]})",
         {"ACT"}},
    };
    for (const Case& c : cases) {
        LevelSaveData record = Saved(c.saved);
        ASSERT_FALSE(record.FitsLevel(c.level)) << c.name;
        record.Refit(c.level);
        EXPECT_EQ(record.foundWords, c.found) << c.name;
        EXPECT_TRUE(record.FitsLevel(c.level)) << c.name;
    }
}

// Both saved spellings match the level's CAT, so they must merge into one entry; two would count
// the word twice.
TEST(RecordRefit, AFoundWordInAnotherCaseBecomesTheLevelsWord) {
    const LevelData level(ListLevelText("l", "CATO", {"CAT", "TO"}));
    LevelSaveData record = Saved(R"({"found_words":["cat","CAT"],"hint_indices":[]})");
    record.Refit(level);
    EXPECT_EQ(record.foundWords, (Strings{"CAT"}));
}

TEST(RecordRefitAtStart, TheControllerKeepsWhatStillAppliesAndSaysSo) {
    const std::string save =
        R"({"save":{"version":2,"levels":[{"id":"grid-cat-to","data":{"found_words":["TO","TSAR"],)"
        R"("hint_indices":[{"key":"TO","value":[false,false]},{"key":"CAT","value":[true,false,false]}],)"
        R"("character_grid":[[0,0,84]],"extra_words":1}}],"coins":50}})";
    SceneOptions options;
    options.dataFiles = {{"save.json", save}};
    GameScene scene(options);
    auto& game = scene.Start();
    game.StartLevel(2);
    // No word was dropped here, so the message leaves out the clause about dropped words.
    EXPECT_TRUE(scene.LogHas(
        "[GameController] The saved progress of level grid-cat-to does not fit its level file; "
        "kept 1 found word, 1 extra word and 1 hinted letter, and rebuilt the grid"));
    EXPECT_EQ(scene.Record()->foundWords, (Strings{"TO", "TSAR"}));
    EXPECT_EQ(scene.Record()->characterGrid, (Grid{{U'C', s, U'T'}, {0, 0, U'O'}}));
    EXPECT_TRUE(scene.calls.Has("extra.SetNumExtraWordsFound(1)"));
    // With TO kept from the save, CAT is the last word missing. The marker reaching 2 shows that
    // kept words count towards completing the level.
    scene.Select("CAT");
    EXPECT_EQ(game.LastCompletedLevelNumber(), 2);
}

}  // namespace
}  // namespace Lexora
