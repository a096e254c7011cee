// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/GameScene.h"
#include "game/LevelSaveData.h"

namespace Lexora {
namespace {

using Testing::GridLevelText;
using Testing::ListLevelText;
using Grid = LevelSaveData::CharacterGrid;

// The flags follow the level's own word order, not the order given here: CAT is passed first but
// ends up last, behind the shorter TO. Each word gets one flag per letter.
TEST(LevelSaveDataNew, ListLevelHasAllFalseFlagsAndNoGrid) {
    LevelData level(ListLevelText("l", "CATO", {"CAT", "ACT", "TO"}));
    LevelSaveData record(level);
    ASSERT_EQ(record.hintIndicesUsed.size(), 3u);
    EXPECT_EQ(record.hintIndicesUsed[0].first, "TO");  // Words order
    EXPECT_EQ(record.hintIndicesUsed[0].second, std::vector<bool>(2, false));
    EXPECT_EQ(record.hintIndicesUsed[2].first, "CAT");
    EXPECT_TRUE(record.characterGrid.empty());
    EXPECT_FALSE(record.HasChanged());
}

// CAT lies across row 1 from column 0, so three cells of that row are hidden. A space marks a
// hidden letter, and 0 a position that no word covers.
TEST(LevelSaveDataNew, GridLevelHidesTheCellsOfItsWords) {
    LevelData level(GridLevelText("g", "CAT", 3, 4, {{"CAT", false, 1, 0}}));
    LevelSaveData record(level);
    const char32_t s = U' ';
    EXPECT_EQ(record.characterGrid, (Grid{{0, 0, 0, 0}, {s, s, s, 0}, {0, 0, 0, 0}}));
}

// Found words, extra words and hint flags count as progress. A grid letter on its own does not, so
// code that reveals a cell must also record the word or hint behind it for HasChanged to notice.
TEST(LevelSaveDataChanged, ReportsProgressButNotTheGrid) {
    LevelData level(GridLevelText("g", "CAT", 1, 3, {{"CAT", false, 0, 0}}));
    struct Case {
        const char* name;
        void (*change)(LevelSaveData&);
        bool changed;
    };
    const Case cases[] = {
        {"untouched", [](LevelSaveData&) {}, false},
        {"grid letters only", [](LevelSaveData& r) { r.characterGrid[0][0] = u'C'; }, false},
        {"a found word", [](LevelSaveData& r) { r.foundWords.push_back("CAT"); }, true},
        {"an extra word", [](LevelSaveData& r) { r.extraWords = 1; }, true},
        {"a hinted letter", [](LevelSaveData& r) { r.hintIndicesUsed[0].second[2] = true; }, true},
    };
    for (const auto& c : cases) {
        // A fresh record for each case, so that one case's change cannot make the next one pass.
        LevelSaveData record(level);
        c.change(record);
        EXPECT_EQ(record.HasChanged(), c.changed) << c.name;
    }
}

TEST(LevelSaveDataSaveForm, WritesTheKeysInOrderAndReadsBackUnchanged) {
    LevelData level(GridLevelText("g", "CATO", 2, 3, {{"CAT", false, 0, 0}, {"TO", true, 0, 2}}));
    LevelSaveData record(level);
    record.foundWords = {"TO", "tac"};
    // Index 1 is CAT, since the shorter TO comes first in the record although the level text lists
    // it second.
    record.hintIndicesUsed[1].second[0] = true;
    record.characterGrid[0][0] = u'C';
    record.characterGrid[0][2] = u'T';
    record.characterGrid[1][2] = u'O';
    record.extraWords = 1;
    // The text itself is compared because parsed JSON objects are equal whatever the order of
    // their keys, so only the dump can show that the order is kept.
    const std::string text = record.Save().dump();
    EXPECT_EQ(
        text,
        R"({"found_words":["TO","tac"],"hint_indices":[{"key":"TO","value":[false,false]},)"
        R"({"key":"CAT","value":[true,false,false]}],"character_grid":[[67,32,84],[0,0,79]],"extra_words":1})");
    const auto back = LevelSaveData::FromSave(nlohmann::json::parse(text));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->foundWords, record.foundWords);
    EXPECT_EQ(back->hintIndicesUsed, record.hintIndicesUsed);
    EXPECT_EQ(back->characterGrid, record.characterGrid);
    EXPECT_EQ(back->extraWords, 1);
    // Writing the record that was read back must give the same text, so repeated loading and
    // saving does not drift.
    EXPECT_EQ(back->Save().dump(), text);
}

// An accented letter takes two bytes in UTF-8 but must count as one: CAFÉ has four flags and four
// cells, not five.
TEST(LevelSaveDataSaveForm, GridCellsAreCodePoints) {
    LevelData level(GridLevelText("g", "CAF\u00c9\u00c9T", 1, 4, {{"CAF\u00c9", false, 0, 0}}));
    LevelSaveData record(level);
    ASSERT_EQ(record.hintIndicesUsed[0].second.size(), 4u);  // one flag per letter
    ASSERT_EQ(record.characterGrid, (Grid{{U' ', U' ', U' ', U' '}}));
    // The last letter lies above 16 bits (119964), so a cell narrower than char32_t would cut it
    // short.
    record.characterGrid[0] = {U'C', U'\u00C9', U'\u0416', U'\U0001D49C'};
    const std::string text = record.Save().dump();
    EXPECT_NE(text.find(R"("character_grid":[[67,201,1046,119964]])"), std::string::npos) << text;
    const auto back = LevelSaveData::FromSave(nlohmann::json::parse(text));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->characterGrid, record.characterGrid);
}

TEST(LevelSaveDataSaveForm, GridCellsReadLeniently) {
    struct Case {
        const char* name;
        const char* cells;
        std::vector<char32_t> read;
    };
    // The refused numbers sit at the edges: a negative one, the first surrogate (55296), one past
    // the last code point (1114112), and 2^32 + 67, which would turn into a C if cut to 32 bits
    // before the range check.
    const Case cases[] = {
        // A save written before letters were code points: the same numbers.
        {"older save", "[0,32,67]", {0, U' ', U'C'}},
        {"a letter written as text", R"(["C","\u00c9",""])", {U'C', U'\u00C9', 0}},
        // No letter at all: hidden, so it is found again rather than shown wrongly.
        {"not a code point", "[-1,55296,1114112,4294967363]", {U' ', U' ', U' ', U' '}},
    };
    for (const Case& c : cases) {
        const auto record = LevelSaveData::FromSave(
            nlohmann::json::parse(std::string(R"({"character_grid":[)") + c.cells + "]}"));
        ASSERT_TRUE(record) << c.name;
        EXPECT_EQ(record->characterGrid, (Grid{c.read})) << c.name;
    }
}

// Every key is optional. A record with found words alone still loads, with a count of zero and
// empty lists for the rest.
TEST(LevelSaveDataSaveForm, MissingKeysReadAsEmpty) {
    const auto record = LevelSaveData::FromSave(nlohmann::json::parse(R"({"found_words":["A"]})"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->extraWords, 0);
    EXPECT_TRUE(record->hintIndicesUsed.empty());
    EXPECT_TRUE(record->characterGrid.empty());
}

// Odd cell values are tolerated, but a broken structure is not: a repeated hint key or a row that
// is no array refuses the whole record and gives the reason through the error argument.
TEST(LevelSaveDataSaveForm, RecordsThatBreakTheRulesAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"hint_indices":[{"key":"TO","value":[true]},{"key":"TO","value":[false]}]})",
         "the hint key \"TO\" appears twice"},
        {R"({"character_grid":[[0,32],5]})", "a character_grid row is not an array"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(LevelSaveData::FromSave(nlohmann::json::parse(text), &error)) << text;
        EXPECT_EQ(error, reason);
    }
}

// Both the grid's size and the words must match. The taller level has the same words in the same
// places and differs only by a third row, which is enough to refuse the record.
TEST(LevelSaveDataShape, ARecordFitsOnlyTheLevelItWasMadeFor) {
    LevelData level(GridLevelText("g", "CATO", 2, 3, {{"CAT", false, 0, 0}, {"TO", true, 0, 2}}));
    LevelData taller(GridLevelText("g", "CATO", 3, 3, {{"CAT", false, 0, 0}, {"TO", true, 0, 2}}));
    LevelData otherWords(GridLevelText("g", "CATS", 2, 4, {{"CATS", false, 0, 0}}));
    LevelSaveData record(level);
    EXPECT_TRUE(record.FitsLevel(level));
    EXPECT_FALSE(record.FitsLevel(taller));
    EXPECT_FALSE(record.FitsLevel(otherWords));
    // Positions outside the grid are allowed: reading one gives kNoCell, and writing one reports
    // false.
    EXPECT_EQ(record.Cell(5, 5), LevelSaveData::kNoCell);
    EXPECT_FALSE(record.SetCell(-1, 0, U'X'));
}

}  // namespace
}  // namespace Lexora
