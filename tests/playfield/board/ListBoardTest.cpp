// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Element.h"
#include "platform/LayoutRebuilder.h"
#include "playfield/WordBoardList.h"
#include "playfield/board/BoardScene.h"

namespace {

using Lexora::LevelSaveData;
using Lexora::WordBoardCell;
using Lexora::WordBoardList;
using Lexora::WordData;
using Lexora::Platform::Element;
using Lexora::Testing::BoardScene;
using Lexora::Testing::HasAnyAnimation;
using Lexora::Testing::ListLevelText;
using Lexora::Testing::ListWord;
using Lexora::Testing::Live;
using State = WordBoardCell::State;

// Cells are 100 × 100; gaps 5 between letters, 10 between rows, 20 between columns.
constexpr float kCell = 100;

// Three letters take 3 × 100 + 2 × 5 = 310, four take 415 and five take 520. At least one letter
// is assumed: zero would give −5.
float RowWidth(int letters) {
    return letters * kCell + (letters - 1) * 5.f;
}

class ListBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        Element* boardElement = scene.engine->Canvas().CreateChild("board");
        boardElement->SetSizeDelta({1000, 1000});
        board = boardElement->AddComponent<WordBoardList>();
        board->wordBoardCellTemplate = Lexora::Testing::BuildTestCell;
        board->Initialize();
    }

    // The reference belongs to the current level. The next UseLevel replaces that level, so it
    // mustn't be held across the call.
    const std::vector<WordData>& Words() const { return scene.level->Words(); }
    std::vector<Element*> ActiveChildren(Element* parent) const {
        std::vector<Element*> out;
        // Inactive children are skipped because columns and rows from an earlier level may still
        // hang under their parent, switched off. Counting them would make a new level look larger
        // than it is.
        for (const auto& child : parent->Children())
            if (child->ActiveSelf()) out.push_back(child.get());
        return out;
    }
    std::vector<Element*> Columns() const { return ActiveChildren(board->boardContainer.Get()); }

    BoardScene scene;
    WordBoardList* board = nullptr;
};

TEST(ListColumnSplit, FirstColumnsTakeTheSpareWords) {
    struct Case {
        int words, maxColumns, perColumn;
        std::vector<int> counts;
    };
    // The expected counts use as many columns as the words need at perColumn each, up to
    // maxColumns, and then split evenly. For 17 words at 5 that would be 4 columns, held to 3; 17
    // / 3 leaves 5 each and 2 spare, hence 6, 6, 5. Once the column limit is reached, perColumn
    // may be exceeded, as in 10, 10, 10.
    const Case cases[] = {
        {7, 3, 5, {4, 3}},
        {17, 3, 5, {6, 6, 5}},
        {3, 3, 5, {3}},
        {16, 3, 5, {6, 5, 5}},
        {5, 3, 5, {5}},
        {6, 3, 5, {3, 3}},
        {30, 3, 5, {10, 10, 10}},
        {0, 3, 5, {}},
        // A scene that leaves no room for a column still shows the words.
        {4, 0, 5, {4}},
        {4, 3, 0, {4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordBoardList::ColumnWordCounts(c.words, c.maxColumns, c.perColumn), c.counts)
            << c.words << " words, " << c.maxColumns << " columns, " << c.perColumn
            << " per column";
}

TEST_F(ListBoardTest, WordsRunDownTheColumnsInLevelOrderAndColumnsShareTheTallestHeight) {
    // A room twice as wide as tall: two columns make the largest tiles.
    board->RectT()->SetSizeDelta({1000, 500});
    board->Setup(scene.UseLevel(
        ListLevelText({{"ART"}, {"RAT"}, {"TAR"}, {"ARTS"}, {"RATS"}, {"STAR"}, {"TSARS"}})));
    const auto columns = Columns();
    // One column would be 7 × 100 + 6 × 10 = 760 high and need a scale of 500 / 760, about 0.66.
    // Three columns would be 310 + 415 + 520 + 2 × 20 = 1285 wide, about 0.78. Two come to 955 ×
    // 430 and fit at full size.
    ASSERT_EQ(columns.size(), 2u);
    ASSERT_EQ(ActiveChildren(columns[0]).size(), 4u);
    ASSERT_EQ(ActiveChildren(columns[1]).size(), 3u);

    // The word index runs on across the columns: words 0 to 3 are in the first and 4 to 6 in the
    // second. Cells store it as their Row, so Row isn't the position within a column.
    int w = 0;
    for (Element* column : columns) {
        for (Element* row : ActiveChildren(column)) {
            const WordData& word = Words()[static_cast<std::size_t>(w)];
            const auto cells = board->GetWordGridCells(word);
            ASSERT_EQ(cells.size(), word.Word.size());
            for (std::size_t k = 0; k < cells.size(); ++k) {
                // One element stands between a cell and its row, hence the two steps up.
                EXPECT_EQ(cells[k]->RectT()->Parent()->Parent(), row) << word.Word;
                EXPECT_EQ(cells[k]->Row, w);
                EXPECT_EQ(cells[k]->Col, static_cast<int>(k));
                EXPECT_EQ(Live(cells[k]->letterText).GetText(), std::string(1, word.Word[k]));
                EXPECT_FLOAT_EQ(cells[k]->RectT()->LocalScale().x, 1);
            }
            EXPECT_FLOAT_EQ(row->Width(), RowWidth(word.Length())) << word.Word;
            EXPECT_FLOAT_EQ(row->Height(), kCell);
            ++w;
        }
    }

    // Four rows with three gaps; the shorter column is stretched to the same height.
    EXPECT_FLOAT_EQ(columns[0]->Width(), RowWidth(4));
    EXPECT_FLOAT_EQ(columns[1]->Width(), RowWidth(5));
    EXPECT_FLOAT_EQ(columns[0]->Height(), 4 * kCell + 3 * 10);
    EXPECT_FLOAT_EQ(columns[1]->Height(), 4 * kCell + 3 * 10);
    Element* container = board->boardContainer.Get();
    // 415 + 20 + 520 = 955 fits into 1000, and the height of 430 into 500. The scale stays at 1,
    // as spare room doesn't enlarge the list.
    EXPECT_FLOAT_EQ(container->Width(), RowWidth(4) + 20 + RowWidth(5));
    EXPECT_FLOAT_EQ(container->Height(), 4 * kCell + 3 * 10);
    EXPECT_FLOAT_EQ(container->LocalScale().x, 1);

    // Letters sit side by side from the left, rows from the top.
    const auto first = board->GetWordGridCells(Words()[0]);
    EXPECT_NEAR(first[1]->RectT()->Position().x - first[0]->RectT()->Position().x, kCell + 5, 0.01);
    const auto second = board->GetWordGridCells(Words()[1]);
    EXPECT_NEAR(first[0]->RectT()->Position().y - second[0]->RectT()->Position().y, kCell + 10,
                0.01);
}

TEST_F(ListBoardTest, ABoardTooSmallScalesTheListDownToFit) {
    board->RectT()->SetSizeDelta({600, 300});
    board->Setup(
        scene.UseLevel(ListLevelText({{"ART"}, {"RAT"}, {"TAR"}, {"ARTS"}, {"RATS"}, {"STAR"}})));
    scene.Frames(1);
    Element* container = board->boardContainer.Get();
    const float width =
        RowWidth(3) + 20 + RowWidth(4);  // the 3-letter words, then the 4-letter ones
    const float height = 3 * kCell + 2 * 10;
    // The list measures 745 × 320 in a board of 600 × 300. The ratios are about 0.805 and 0.9375,
    // and the smaller one has to apply to both axes, or the list would stick out at the sides.
    const float scale = std::min(600 / width, 300 / height);
    // The container keeps its unscaled width; fitting is done by LocalScale alone.
    EXPECT_FLOAT_EQ(container->Width(), width);
    EXPECT_FLOAT_EQ(container->LocalScale().x, scale);
    EXPECT_FLOAT_EQ(container->LocalScale().y, scale);
}

TEST_F(ListBoardTest, ATapReportsTheWordIndexAndTheLetterIndex) {
    board->Setup(scene.UseLevel(ListLevelText({{"OAK"}, {"ELMS"}, {"PINE"}})));
    std::vector<std::pair<int, int>> taps;
    auto connection =
        board->OnWordBoardCellClicked().Connect([&](int r, int c) { taps.emplace_back(r, c); });
    scene.Frames(1);
    // Word 1 is ELMS and its letter 2 the M, so the expected pair is (1, 2). The two numbers
    // differ so that a swapped pair would be noticed.
    const auto at = board->GetWordGridCells(Words()[1])[2]->RectT()->Position().XY();
    scene.engine->PointerDown(0, at);
    scene.engine->PointerUp(0, at);
    EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(ListBoardTest, EveryLetterOfACoinWordCarriesACoinEvenOnACompletedLevel) {
    // The level has number 1, so 5 as the last completed number puts it well in the past. A grid
    // board would drop its coin marks in that case; a list board keeps them.
    scene.game->SetLastCompletedLevelNumber(5);
    board->Setup(scene.UseLevel(ListLevelText({{"OAK", true}, {"ELM", false}})));
    for (const WordBoardCell* cell : board->GetWordGridCells(scene.Word("OAK"))) {
        EXPECT_TRUE(cell->HasCoin);
        EXPECT_TRUE(Live(cell->coinObject).ActiveSelf());
        // The tile takes the pack's colour, shown once the word is found.
        EXPECT_EQ(Live(cell->letterBackground).GetColor(), scene.pack.color);
        // The colour is set in advance while the image stays disabled, so the tile doesn't give
        // away a word that hasn't been found.
        EXPECT_FALSE(Live(cell->letterBackground).Enabled());
    }
    for (const WordBoardCell* cell : board->GetWordGridCells(scene.Word("ELM"))) {
        EXPECT_FALSE(cell->HasCoin);
        EXPECT_FALSE(Live(cell->coinObject).ActiveSelf());
    }

    board->ShowWord(scene.Word("OAK"));
    // OAK pays one coin per letter, 100 + 3, although the level counts as completed.
    EXPECT_EQ(scene.game->Coins(), 103);
    scene.Settle();
    EXPECT_EQ(scene.CounterText(), "103");
}

TEST_F(ListBoardTest, RestoresFoundWordsAndHintedLettersAndANewLevelStartsClean) {
    auto record = std::make_shared<LevelSaveData>();
    record->foundWords = {"ELM"};
    // PINE has no entry here, and ELM is listed as found without one. A record need not name every
    // word of the level.
    record->hintIndicesUsed = {{"OAK", {false, false, true}}};
    board->Setup(scene.UseLevel(ListLevelText({{"OAK", true}, {"ELM"}, {"PINE"}}), record));
    const auto oak = board->GetWordGridCells(scene.Word("OAK"));
    EXPECT_EQ(oak[2]->CurrentState, State::Hint);
    // The restored hint takes the coin mark off this letter, but the total checked below stays at
    // 100: restoring doesn't pay.
    EXPECT_FALSE(Live(oak[2]->coinObject).ActiveSelf());
    EXPECT_EQ(oak[0]->CurrentState, State::Blank);
    for (const WordBoardCell* cell : board->GetWordGridCells(scene.Word("ELM"))) {
        EXPECT_EQ(cell->CurrentState, State::Found);
        EXPECT_FALSE(HasAnyAnimation(*cell));
    }
    EXPECT_EQ(scene.game->Coins(), 100);

    // No record is passed, so UseLevel makes a fresh one and the found words and hints above don't
    // reach this level.
    board->Setup(scene.UseLevel(ListLevelText({{"FIG"}})));
    ASSERT_EQ(Columns().size(), 1u);
    EXPECT_EQ(ActiveChildren(Columns()[0]).size(), 1u);
    EXPECT_EQ(board->wordBoardCells.size(), 1u);
    for (const WordBoardCell* cell : board->GetWordGridCells(scene.Word("FIG"))) {
        EXPECT_EQ(cell->CurrentState, State::Blank);
        // FIG carries no coins, so a reused cell that once belonged to OAK must have lost its
        // mark.
        EXPECT_FALSE(Live(cell->coinObject).ActiveSelf());
    }
    int activeCells = 0;
    for (const auto& cell : board->wordBoardCellPool->InstantiatedObjects())
        activeCells += Live(cell.Get()).ActiveSelf() ? 1 : 0;
    // The level before needed 3 + 3 + 4 = 10 cells and FIG needs 3. The others may stay in the
    // pool but must be inactive.
    EXPECT_EQ(activeCells, 3);
}

}  // namespace
