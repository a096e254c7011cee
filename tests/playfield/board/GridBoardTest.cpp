// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Element.h"
#include "playfield/WordBoardGrid.h"
#include "playfield/board/BoardScene.h"
#include "ui/UIAnimation.h"

namespace {

using Lexora::LevelSaveData;
using Lexora::UIAnimation;
using Lexora::WordBoardCell;
using Lexora::WordBoardGrid;
using Lexora::Platform::Element;
using Lexora::Testing::BoardScene;
using Lexora::Testing::GridLevelText;
using Lexora::Testing::GridWord;
using Lexora::Testing::HasAnimation;
using Lexora::Testing::HasAnyAnimation;
using Lexora::Testing::LetterAlpha;
using Lexora::Testing::Live;
using State = WordBoardCell::State;
using Type = UIAnimation::Type;

// HOUSE across row 1; SHOE down column 3 crosses it at its S (letter 3 of HOUSE, letter 0
// of SHOE). Coins on the U of HOUSE and on the S and E of SHOE.
std::string HouseShoe() {
    // SHOE runs from row 1 to row 4, the last row, and HOUSE fills columns 0 to 4, so column 5
    // stays empty. The coins land on (1, 2), (1, 3) and (4, 3). HOUSE itself lists no coin for its
    // S; the coin on that cell comes from SHOE alone.
    return GridLevelText(5, 6, {{"HOUSE", false, 1, 0, {2}}, {"SHOE", true, 1, 3, {0, 3}}});
}

// Google Test builds a new fixture for each test, so coins, recorded sounds and pooled cells never
// carry over. SetUp stops short of loading a level: a test first changes the board fields it
// needs, then calls Setup with the result of UseLevel.
class GridBoardTest : public ::testing::Test {
protected:
    explicit GridBoardTest(bool withCoinCounter = true) : scene(withCoinCounter) {}

    void SetUp() override {
        Element* boardElement = scene.engine->Canvas().CreateChild("board");
        boardElement->SetSizeDelta({600, 800});
        board = boardElement->AddComponent<WordBoardGrid>();
        board->wordBoardCellTemplate = Lexora::Testing::BuildTestCell;
        board->Initialize();
    }

    // Works only after Setup and only for a position that a word passes. Other positions hold
    // null, which is dereferenced here without a check.
    WordBoardCell& CellAt(int r, int c) {
        return *board->wordBoardCells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
    // Returns the cells in letter order, so an index into the result is an index into the word. A
    // crossing cell appears in the lists of both its words. The word must belong to the current
    // level, since the lookup result is dereferenced unchecked.
    std::vector<WordBoardCell*> Cells(const std::string& word) {
        return board->GetWordGridCells(scene.Word(word));
    }

    BoardScene scene;
    // Not owned: the component lives on an element under the canvas of the scene's engine.
    WordBoardGrid* board = nullptr;
};

TEST(GridCellSize, LargestEdgeThatFitsTheBoard) {
    struct Case {
        int rows, cols;
        float width, height, expected;
    };
    // The last two arguments below are the 200 cap and the gap of 10. The smaller of the height
    // and width results wins: 2 × 2 in 1000 × 1000 would allow (1000 − 10) / 2 = 495 and is cut to
    // 200, while a single cell has no gaps and takes the shorter side, 50.
    const Case cases[] = {
        {5, 4, 600, 800, 142.5f},  // (800 − 40) / 5 = 152, (600 − 30) / 4 = 142.5
        {2, 2, 1000, 1000, 200},   // capped at maxCellSize
        {4, 10, 1080, 1000, 99},   // (1080 − 90) / 10
        {10, 3, 1080, 500, 41},    // (500 − 90) / 10
        {1, 1, 50, 80, 50},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(WordBoardGrid::CellSizeFor(c.rows, c.cols, c.width, c.height, 200, 10),
                        c.expected)
            << c.rows << " x " << c.cols << " in " << c.width << " x " << c.height;
}

TEST_F(GridBoardTest, SetupLaysPlacementsOutRowByRowAndScalesCellsToTheEdge) {
    // 5 rows by 4 columns in the 600 × 800 board.
    board->Setup(scene.UseLevel(GridLevelText(5, 4, {{"TRAP", false, 0, 0}, {"TAR", true, 0, 0}})));

    EXPECT_FLOAT_EQ(board->gridCellSize, 142.5f);
    Element* container = board->boardContainer.Get();
    // The width decides the edge here, so the container fills it exactly: 570 + 30 = 600. The
    // height comes to 712.5 + 40 = 752.5 and leaves 47.5 of the board's 800 free.
    EXPECT_FLOAT_EQ(container->Width(), 4 * 142.5f + 3 * 10);
    EXPECT_FLOAT_EQ(container->Height(), 5 * 142.5f + 4 * 10);
    // Placements exist for all 20 positions, including those that get no cell.
    ASSERT_EQ(board->cellPlacements.size(), 5u);
    ASSERT_EQ(board->cellPlacements[0].size(), 4u);

    Element* topLeft = board->cellPlacements[0][0];
    EXPECT_EQ(topLeft->Name(), "cell_0_0");
    EXPECT_EQ(board->cellPlacements[3][2]->Name(), "cell_3_2");
    // The grid is centred in the board, first row at the top.
    const auto centre = board->RectT()->Position();
    // The container's left edge is 300 left of the centre and its top edge 752.5 / 2 = 376.25
    // above it. Half an edge, 71.25, leads from there to the middle of the corner cell.
    EXPECT_NEAR(topLeft->Position().x, centre.x - 300 + 71.25f, 0.01);
    EXPECT_NEAR(topLeft->Position().y, centre.y + 376.25f - 71.25f, 0.01);
    // Neighbouring placements are one edge and one gap apart, 142.5 + 10. The row check subtracts
    // the lower row from the upper one because y grows upwards.
    EXPECT_NEAR(board->cellPlacements[0][1]->Position().x - topLeft->Position().x, 152.5f, 0.01);
    EXPECT_NEAR(topLeft->Position().y - board->cellPlacements[1][0]->Position().y, 152.5f, 0.01);

    // Cells only where a word passes, scaled from the 100-unit template to the edge, on the
    // placement of their own position.
    int cells = 0;
    for (const auto& row : board->wordBoardCells)
        for (const WordBoardCell* cell : row) cells += cell ? 1 : 0;
    // TRAP has four letters and TAR three, and they share the T at (0, 0): 4 + 3 − 1 = 6.
    EXPECT_EQ(cells, 6);
    const WordBoardCell& a = CellAt(0, 2);
    EXPECT_EQ(a.RectT()->Parent(), board->cellPlacements[0][2]);
    EXPECT_EQ(a.Row, 0);
    EXPECT_EQ(a.Col, 2);
    EXPECT_FLOAT_EQ(a.RectT()->LocalScale().x, 1.425f);
    EXPECT_FLOAT_EQ(a.RectT()->LocalScale().y, 1.425f);
    EXPECT_EQ(board->wordBoardCells[1][1], nullptr);
    EXPECT_EQ(Live(CellAt(2, 0).letterText).GetText(), "R");
}

TEST_F(GridBoardTest, CrossingCellIsMadeOnceAndKeepsTheLastWordsLetter) {
    // The two words disagree on the shared cell: the later word in level order writes last.
    board->Setup(scene.UseLevel(GridLevelText(3, 3, {{"CAT", false, 0, 0}, {"TOE", true, 0, 0}})));
    const auto cat = Cells("CAT");
    const auto toe = Cells("TOE");
    ASSERT_EQ(cat.size(), 3u);
    ASSERT_EQ(toe.size(), 3u);
    // Both words must lead to the same object. With two cells stacked on one placement, revealing
    // one word would leave the other word's copy of the letter blank.
    EXPECT_EQ(cat[0], toe[0]);
    EXPECT_EQ(Live(cat[0]->letterText).GetText(), "T");
}

TEST_F(GridBoardTest, CoinMarksArePrintedOnlyWhileTheLevelIsUncompleted) {
    board->Setup(scene.UseLevel(HouseShoe()));
    // The scan goes row by row, then by column, so the pairs come out in the order the expected
    // list uses.
    std::vector<std::pair<int, int>> withCoin;
    for (const auto& row : board->wordBoardCells)
        for (const WordBoardCell* cell : row)
            if (cell && cell->HasCoin) withCoin.emplace_back(cell->Row, cell->Col);
    EXPECT_EQ(withCoin, (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {4, 3}}));
    EXPECT_TRUE(Live(CellAt(1, 2).coinObject).ActiveSelf());
    EXPECT_FALSE(Live(CellAt(1, 1).coinObject).ActiveSelf());

    // UseLevel gives every level number 1, so a last completed number of 1 makes this level a
    // completed one. The level is set up again afterwards because the coin marks are laid down
    // during Setup.
    scene.game->SetLastCompletedLevelNumber(1);
    board->Setup(scene.UseLevel(HouseShoe()));
    for (const auto& row : board->wordBoardCells)
        for (const WordBoardCell* cell : row)
            if (cell) {
                EXPECT_FALSE(cell->HasCoin);
                EXPECT_FALSE(Live(cell->coinObject).ActiveSelf());
            }
}

TEST_F(GridBoardTest, RevealStaggersCellsAndLeavesAFoundCrossingCellAlone) {
    board->delayBetweenCells = 0.01f;
    board->Setup(scene.UseLevel(HouseShoe()));
    // SHOE is revealed first and given time to finish, so that an animation found on the shared S
    // later could only come from the reveal of HOUSE.
    board->ShowWord(scene.Word("SHOE"));
    scene.Settle();

    board->ShowWord(scene.Word("HOUSE"));
    const auto cells = Cells("HOUSE");
    ASSERT_EQ(cells.size(), 5u);
    // The delay follows the letter's index, not the number of cells animated so far. The skipped S
    // still uses up its slot, so the last E starts at 0.04 rather than 0.03.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->CurrentState, State::Found);
        if (i == 3) {  // the S, found with SHOE
            EXPECT_FALSE(HasAnyAnimation(*cells[i]));
            EXPECT_FLOAT_EQ(LetterAlpha(*cells[i]), 1);
            continue;
        }
        for (Type type : {Type::Color, Type::ScaleX, Type::ScaleY}) {
            UIAnimation* a = UIAnimation::GetAnimation(cells[i]->LetterElement(), type);
            ASSERT_NE(a, nullptr) << "letter " << i;
            EXPECT_FLOAT_EQ(a->startDelay, 0.01f * static_cast<float>(i)) << "letter " << i;
            EXPECT_EQ(a->style, UIAnimation::Style::Custom);
        }
        ASSERT_TRUE(HasAnimation(cells[i]->BackgroundElement(), Type::Color));
        // The start values show at once, also through the delay.
        EXPECT_FLOAT_EQ(LetterAlpha(*cells[i]), 0) << "letter " << i;
        // The letter grows from scale 0. If the start values waited for the delay, a later letter
        // would stand at full size until its turn came.
        EXPECT_FLOAT_EQ(Live(cells[i]->LetterElement()).LocalScale().x, 0) << "letter " << i;
    }

    scene.Settle();
    for (const WordBoardCell* cell : cells) {
        EXPECT_FLOAT_EQ(LetterAlpha(*cell), 1);
        EXPECT_EQ(Live(cell->letterText).GetColor(), Lexora::Testing::kFoundInk);
        EXPECT_FLOAT_EQ(Live(cell->LetterElement()).LocalScale().x, 1);
        EXPECT_TRUE(Live(cell->letterBackground).Enabled());
        EXPECT_TRUE(Live(cell->letterShadow).Enabled());
        EXPECT_FLOAT_EQ(Live(cell->letterBackground).GetColor().a, 1);
    }
}

TEST_F(GridBoardTest, HintShowsTheLetterAndALaterRevealOnlyFillsTheTile) {
    board->Setup(scene.UseLevel(HouseShoe()));
    // The reference stays good through this test because the level isn't set up again; a new Setup
    // may hand the same cell to another position.
    WordBoardCell& o = *Cells("HOUSE")[1];
    board->ShowLetterForHint(scene.Word("HOUSE"), 1);
    // A hint shows the letter in the hint colour and leaves the tile switched off, which is what
    // tells it apart from a found letter.
    EXPECT_EQ(o.CurrentState, State::Hint);
    EXPECT_FALSE(Live(o.letterBackground).Enabled());
    EXPECT_TRUE(HasAnimation(o.LetterElement(), Type::ScaleX));
    EXPECT_FALSE(HasAnimation(o.BackgroundElement(), Type::Color));
    scene.Settle();
    EXPECT_EQ(Live(o.letterText).GetColor(), Lexora::Testing::kHintInk);

    board->ShowWord(scene.Word("HOUSE"));
    // The letter is already on show, so it must not grow from nothing a second time. What remains
    // is to fade in the tile and move the ink from the hint colour to the found colour.
    EXPECT_FALSE(HasAnimation(o.LetterElement(), Type::ScaleX));
    EXPECT_TRUE(HasAnimation(o.BackgroundElement(), Type::Color));
    UIAnimation* ink = UIAnimation::GetAnimation(o.LetterElement(), Type::Color);
    ASSERT_NE(ink, nullptr);
    // Starting from the hint colour matters: a start at alpha 0, as for a blank cell, would make a
    // visible letter vanish for a moment.
    EXPECT_EQ(ink->FromColor(), Lexora::Testing::kHintInk);
    EXPECT_EQ(ink->ToColor(), Lexora::Testing::kFoundInk);
    scene.Settle();

    // A hint on a found cell changes nothing.
    board->ShowLetterForHint(scene.Word("HOUSE"), 1);
    EXPECT_EQ(o.CurrentState, State::Found);
    EXPECT_FALSE(HasAnyAnimation(o));
    EXPECT_EQ(Live(o.letterText).GetColor(), Lexora::Testing::kFoundInk);
}

TEST_F(GridBoardTest, WithoutAnimationTheLooksChangeAtOnce) {
    board->animateInCells = false;
    board->Setup(scene.UseLevel(HouseShoe()));
    board->ShowWord(scene.Word("HOUSE"));
    // Letter 2 of SHOE is the O at (3, 3), which HOUSE doesn't touch. Letter 0 would be the shared
    // S, already found, where a hint has no effect.
    board->ShowLetterForHint(scene.Word("SHOE"), 2);
    for (const WordBoardCell* cell : Cells("HOUSE")) {
        EXPECT_FALSE(HasAnyAnimation(*cell));
        EXPECT_FLOAT_EQ(LetterAlpha(*cell), 1);
        EXPECT_TRUE(Live(cell->letterBackground).Enabled());
    }
    const WordBoardCell& hinted = *Cells("SHOE")[2];
    EXPECT_FALSE(HasAnyAnimation(hinted));
    EXPECT_EQ(Live(hinted.letterText).GetColor(), Lexora::Testing::kHintInk);
}

TEST_F(GridBoardTest, EachCoinCellPaysOnceAndItsCoinFliesToTheCounter) {
    board->Setup(scene.UseLevel(HouseShoe()));

    // HOUSE pays its U and the shared S.
    board->ShowWord(scene.Word("HOUSE"));
    // The controller is credited as the word is revealed, 100 + 2, with no frame run in between.
    // The counter text is read only after the flights have had time to land.
    EXPECT_EQ(scene.game->Coins(), 102);
    EXPECT_FALSE(Live(Cells("HOUSE")[2]->coinObject).ActiveSelf());
    // The mark is hidden but HasCoin stays true, so the flag alone can't tell whether a coin has
    // been paid. The cell's state does that.
    EXPECT_TRUE(Cells("HOUSE")[2]->HasCoin);
    scene.Settle();
    EXPECT_EQ(scene.CounterText(), "102");
    // One sound is played per coin, so the list also counts the flights: two here, three once the
    // E has paid.
    EXPECT_EQ(scene.sound.played.size(), 2u);

    // A hint on the E of SHOE pays it; revealing SHOE afterwards pays nothing more: its S
    // and E have left Blank already.
    board->ShowLetterForHint(scene.Word("SHOE"), 3);
    EXPECT_EQ(scene.game->Coins(), 103);
    board->ShowWord(scene.Word("SHOE"));
    // The repeated reveal finds every cell of SHOE in the Found state and must leave the total at
    // 103.
    board->ShowWord(scene.Word("SHOE"));
    EXPECT_EQ(scene.game->Coins(), 103);
    scene.Settle();
    EXPECT_EQ(scene.CounterText(), "103");
    EXPECT_EQ(scene.sound.played.size(), 3u);
}

TEST_F(GridBoardTest, RestoringProgressShowsItAtOnceAndPaysNothing) {
    auto record = std::make_shared<LevelSaveData>();
    // The record marks SHOE as found and letters 1 and 2 of HOUSE as hinted. The S of HOUSE has no
    // hint of its own and HOUSE isn't found, yet that cell must come up Found through SHOE.
    record->foundWords = {"SHOE"};
    record->hintIndicesUsed = {{"HOUSE", {false, true, true, false, false}},
                               {"SHOE", {false, false, false, false}}};
    board->Setup(scene.UseLevel(HouseShoe(), record));

    const auto house = Cells("HOUSE");
    const State expected[] = {State::Blank, State::Hint, State::Hint, State::Found, State::Blank};
    for (std::size_t i = 0; i < house.size(); ++i)
        EXPECT_EQ(house[i]->CurrentState, expected[i]) << "letter " << i;
    for (const WordBoardCell* cell : Cells("SHOE")) EXPECT_EQ(cell->CurrentState, State::Found);
    for (const auto& row : board->wordBoardCells)
        for (const WordBoardCell* cell : row)
            if (cell) {
                EXPECT_FALSE(HasAnyAnimation(*cell));
            }
    // The coins on restored cells are gone without being paid.
    EXPECT_FALSE(Live(house[2]->coinObject).ActiveSelf());
    EXPECT_FALSE(Live(Cells("SHOE")[3]->coinObject).ActiveSelf());
    EXPECT_EQ(scene.game->Coins(), 100);
    // Time passes before the check because a coin wrongly sent off during Setup could make its
    // sound later, in flight or on landing.
    scene.Settle();
    EXPECT_TRUE(scene.sound.played.empty());
}

TEST_F(GridBoardTest, ShakeSwingsNeighboursOppositeWaysAcrossTheWordAndBack) {
    board->Setup(scene.UseLevel(HouseShoe()));
    struct Probe {
        std::string word;
        bool vertical;
    };
    // The words share the S, as letter 0 of SHOE and letter 3 of HOUSE. SHOE must be at rest
    // before HOUSE starts, or its sideways offset would show up in the along check of the second
    // round.
    for (const Probe& probe : {Probe{"SHOE", true}, Probe{"HOUSE", false}}) {
        const auto cells = Cells(probe.word);
        // Picks the axis at right angles to the word: x for a vertical word, y for a horizontal
        // one. The other axis must not move at all.
        auto across = [&](std::size_t j) {
            const auto p = cells[j]->RectT()->AnchoredPosition();
            return probe.vertical ? p.x : p.y;
        };
        auto along = [&](std::size_t j) {
            const auto p = cells[j]->RectT()->AnchoredPosition();
            return probe.vertical ? p.y : p.x;
        };
        board->ShakeWord(scene.Word(probe.word));
        // Five frames of 0.01 s make 0.05 s, the length of one swing. Letters with an even index
        // are then at +10 and odd ones at −10, within 0.5.
        scene.Frames(5);  // the end of the first swing
        for (std::size_t j = 0; j < cells.size(); ++j) {
            EXPECT_NEAR(across(j), j % 2 == 0 ? 10 : -10, 0.5) << probe.word << " letter " << j;
            EXPECT_FLOAT_EQ(along(j), 0);
        }
        scene.Frames(5);  // the second swing goes the other way
        EXPECT_NEAR(across(0), -10, 0.5) << probe.word;
        EXPECT_NEAR(across(1), 10, 0.5) << probe.word;
        // Together with the ten frames above this gives the shake 0.4 s to end, after which the
        // offsets must be exactly back at 0.
        scene.Frames(30);
        for (std::size_t j = 0; j < cells.size(); ++j)
            EXPECT_FLOAT_EQ(across(j), 0) << probe.word << " letter " << j;
    }
}

TEST_F(GridBoardTest, ATapOnACellReportsItsRowAndColumn) {
    board->Setup(scene.UseLevel(HouseShoe()));
    std::vector<std::pair<int, int>> taps;
    auto connection =
        board->OnWordBoardCellClicked().Connect([&](int r, int c) { taps.emplace_back(r, c); });
    scene.Frames(1);
    // (3, 3) is the O of SHOE and (1, 0) the H of HOUSE. Neither lies on the diagonal of the
    // other's row and column, so mixed-up rows and columns would show in the second pair.
    for (auto [r, c] : {std::pair{3, 3}, std::pair{1, 0}}) {
        const auto at = CellAt(r, c).RectT()->Position().XY();
        scene.engine->PointerDown(0, at);
        scene.engine->PointerUp(0, at);
    }
    EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{3, 3}, {1, 0}}));
}

TEST_F(GridBoardTest, ANewLevelReusesCellsAsFreshOnes) {
    board->Setup(scene.UseLevel(HouseShoe()));
    board->ShowWord(scene.Word("HOUSE"));
    board->ShakeWord(scene.Word("SHOE"));
    // At 0.03 s the first swing, 0.05 s long, is still under way, and the letters of HOUSE are
    // still coming in.
    scene.Frames(3);  // leave animations and the shake half done

    board->Setup(
        scene.UseLevel(GridLevelText(2, 2, {{"OW", false, 0, 0, {1}}, {"OX", true, 0, 0}})));
    // Two columns in a width of 600 would allow (600 − 10) / 2 = 295, so the cap of 200 applies.
    // Cells from the 100-unit template therefore get scale 2 below.
    EXPECT_FLOAT_EQ(board->gridCellSize, 200);
    int active = 0;
    for (const auto& placement : board->cellPlacementPool->InstantiatedObjects())
        active += Live(placement.Get()).ActiveSelf() ? 1 : 0;
    // The 5 × 6 level before used 30 placements and this one needs 2 × 2. Surplus placements must
    // be switched off, not left showing in the container.
    EXPECT_EQ(active, 4);
    for (const auto& row : board->wordBoardCells)
        for (const WordBoardCell* cell : row) {
            if (!cell) continue;
            EXPECT_EQ(cell->CurrentState, State::Blank);
            EXPECT_FLOAT_EQ(LetterAlpha(*cell), 0);
            EXPECT_FALSE(Live(cell->letterBackground).Enabled());
            EXPECT_FALSE(HasAnyAnimation(*cell));
            EXPECT_FLOAT_EQ(cell->RectT()->LocalScale().x, 2);
            EXPECT_FLOAT_EQ(Live(cell->LetterElement()).LocalScale().x, 1);
            // OW lies in row 0 with its coin on letter 1, the W at (0, 1). A mark anywhere else
            // would be left over from the level before.
            EXPECT_EQ(Live(cell->coinObject).ActiveSelf(), cell->Row == 0 && cell->Col == 1);
        }
    scene.Settle();
    // Nothing left over from the shake.
    for (const auto& row : board->wordBoardCells)
        for (const WordBoardCell* cell : row)
            if (cell) {
                EXPECT_EQ(cell->RectT()->AnchoredPosition(), (Lexora::Platform::Vec2{0, 0}));
            }

    board->Clear();
    // Clear empties the grid of pointers but not the pool, whose cells remain, inactive, for the
    // next level.
    EXPECT_TRUE(board->wordBoardCells.empty());
    for (const auto& cell : board->wordBoardCellPool->InstantiatedObjects())
        EXPECT_FALSE(Live(cell.Get()).ActiveSelf());
}

// Here the scene's coins pointer and the controller's coinController both stay unset. CounterText
// would end the test run, so tests on this fixture read the total from the game controller.
class GridBoardWithoutCounterTest : public GridBoardTest {
protected:
    GridBoardWithoutCounterTest() : GridBoardTest(false) {}
};

TEST_F(GridBoardWithoutCounterTest, AHintPaysNoCoinWithoutACoinCounter) {
    board->Setup(scene.UseLevel(HouseShoe()));
    // Letter 2 is the U, which carries a coin. The hint must still go through while the total
    // stays at its starting 100.
    board->ShowLetterForHint(scene.Word("HOUSE"), 2);
    EXPECT_EQ(scene.game->Coins(), 100);
    EXPECT_EQ(Cells("HOUSE")[2]->CurrentState, State::Hint);
}

}  // namespace
