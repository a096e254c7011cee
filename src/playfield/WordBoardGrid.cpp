// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/WordBoardGrid.h"

#include <algorithm>
#include <string>

#include "content/LevelData.h"
#include "content/Utf8.h"
#include "platform/ContentSizeFitter.h"
#include "platform/Element.h"
#include "platform/GridLayoutGroup.h"
#include "platform/LayoutRebuilder.h"
#include "platform/Text.h"
#include "playfield/PlayfieldSettings.h"

namespace Lexora {

using Platform::Element;

namespace {
// Builds the crossword's cells and fits them to the board's room. Setup clears the board, fits the
// cell edge, lays out placements, then makes the letter cells and last restores progress. The
// wordBoardCells table, indexed by row and then column, is what InGrid measures against;
// ForEachPosition walks a word's span through InGrid, for Setup and GetWordGridCells alike.
// Initialize must run before Setup, which shows nothing without the container.
constexpr int kInitialPoolSize = 9;
}  // namespace

void WordBoardGrid::Configure(const GridBoardSettings& settings) {
    maxCellSize = settings.maxCellSize;
    cellSpacing = settings.cellSpacing;
}

// The gaps are taken off before dividing, as n cells have n - 1 gaps. For 5 rows and 7 columns in
// 760 × 600 with spacing 10, the height allows (600 - 40) / 5 = 112 and the width (760 - 60) / 7 =
// 100, so the edge is 100 unless maxCell is smaller. Both counts must be above zero.
float WordBoardGrid::CellSizeFor(int rows, int cols, float width, float height, float maxCell,
                                 float spacing) {
    const float byHeight =
        (height - spacing * static_cast<float>(rows - 1)) / static_cast<float>(rows);
    const float byWidth =
        (width - spacing * static_cast<float>(cols - 1)) / static_cast<float>(cols);
    return std::min({maxCell, byHeight, byWidth});
}

void WordBoardGrid::Initialize() {
    cellPlacements.clear();
    wordBoardCells.clear();
    Element* board = RectT();
    board->CreateChild("cell_template");
    Element* poolContainer = ObjectPool::CreatePoolContainer(board, "pool_container");
    cellPlacementPool = std::make_unique<ObjectPool>(
        [](Element& parent) { return parent.CreateChild("cell_template"); }, kInitialPoolSize,
        poolContainer);
    // Cells are pooled apart from placements because only positions that a word passes need one.
    wordBoardCellPool =
        std::make_unique<ObjectPool>(wordBoardCellTemplate, kInitialPoolSize, poolContainer);

    Element* container = board->CreateChild("board_container");
    gridLayout = container->AddComponent<Platform::GridLayoutGroup>();
    container->AddComponent<Platform::ContentSizeFitter>()->SetFit(
        Platform::ContentSizeFitter::FitMode::PreferredSize,
        Platform::ContentSizeFitter::FitMode::PreferredSize);
    boardContainer = container;
}

void WordBoardGrid::Setup(const ActiveLevel& level) {
    Clear();
    Element* container = boardContainer.Get();
    if (!level.levelData || !container) return;
    const LevelData& data = *level.levelData;
    const int rows = data.BoardRows();
    const int cols = data.BoardCols();
    // Stopping here keeps zero counts out of the divisions in CellSizeFor; the board stays
    // cleared.
    if (rows <= 0 || cols <= 0) return;

    rows_ = rows;
    cols_ = cols;
    auto* grid = gridLayout.Get();
    if (!grid) return;
    grid->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount, cols);
    grid->SetStartCorner(Platform::GridLayoutGroup::Corner::UpperLeft);
    grid->SetStartAxis(Platform::GridLayoutGroup::Axis::Horizontal);
    grid->SetPadding({});
    // The cell table is still empty after Clear, so this sizes only the layout and the container.
    // gridCellSize must be known before CreateWordGridCell scales its cells by it.
    FitCells();

    cellPlacements.assign(static_cast<std::size_t>(rows),
                          std::vector<Element*>(static_cast<std::size_t>(cols)));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            Element* placement = cellPlacementPool->GetObject(container);
            placement->SetName("cell_" + std::to_string(r) + "_" + std::to_string(c));
            cellPlacements[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = placement;
        }
    }
    // The placements' places are needed at once: a reveal in this same frame flies its
    // coins from them.
    Platform::LayoutRebuilder::ForceRebuild(container);

    // The table must have its full size before any word is walked, since InGrid treats every
    // position outside it as off the board.
    wordBoardCells.assign(static_cast<std::size_t>(rows),
                          std::vector<WordBoardCell*>(static_cast<std::size_t>(cols)));
    const bool completed = IsLevelCompleted(level);
    for (const WordData& word : data.Words()) {
        ForEachPosition(word, [&](int r, int c, int k) {
            WordBoardCell* cell = CreateWordGridCell(r, c);
            if (!cell) return;
            if (k < word.Length())
                if (auto* text = cell->letterText.Get())
                    text->SetText(Utf8::Encode(word.Letter(k)));
            // At a crossing, the first word that marks the position sets the coin, and a later
            // word without a mark there does not remove it.
            if (!cell->HasCoin) {
                const bool coin = !completed && word.CoinIndices &&
                                  std::find(word.CoinIndices->begin(), word.CoinIndices->end(),
                                            k) != word.CoinIndices->end();
                cell->HasCoin = coin;
                cell->SetCoinVisible(coin);
            }
        });
    }

    // Comes last, because restoring progress needs the cells, and hides the coin marks of cells
    // that leave Blank.
    ShowFoundWords(level);
}

void WordBoardGrid::FitCells() {
    Element* container = boardContainer.Get();
    auto* grid = gridLayout.Get();
    if (!container || !grid || rows_ <= 0 || cols_ <= 0) return;
    const Platform::Rect room = RectT()->GetRect();
    gridCellSize = CellSizeFor(rows_, cols_, room.width, room.height, maxCellSize, cellSpacing);
    grid->SetSpacing({cellSpacing, cellSpacing});
    grid->SetCellSize({gridCellSize, gridCellSize});
    // For 7 columns and 5 rows of edge 100 with spacing 10 the container is 760 × 540.
    container->SetSizeDelta(
        {static_cast<float>(cols_) * gridCellSize + static_cast<float>(cols_ - 1) * cellSpacing,
         static_cast<float>(rows_) * gridCellSize + static_cast<float>(rows_ - 1) * cellSpacing});
    for (const auto& row : wordBoardCells)
        for (WordBoardCell* cell : row) {
            if (!cell) continue;
            const Platform::Rect own = cell->RectT()->GetRect();
            // The longer side decides, so a template that is not square still fits: 150 × 100 at
            // edge 75 gets scale 0.5 and shows as 75 × 50. The scale is set afresh, not
            // multiplied, so repeated resizes do not add up.
            const float s = gridCellSize / std::max(own.width, own.height);
            cell->RectT()->SetLocalScale({s, s, 1});
        }
}

void WordBoardGrid::OnSizeChanged() {
    // Nothing to refit before the first Setup or after Clear; rows_ and cols_ may still hold the
    // last level's counts then.
    if (wordBoardCells.empty()) return;
    FitCells();
    if (Element* container = boardContainer.Get())
        Platform::LayoutRebuilder::ForceRebuild(container);
}

// The caller must pass a position inside the grid; ForEachPosition ensures that for Setup. A
// second request for a position returns the cell as it is, which is how crossing words come to
// share one.
WordBoardCell* WordBoardGrid::CreateWordGridCell(int r, int c) {
    WordBoardCell*& slot = wordBoardCells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    if (!slot) {
        Element* placement =
            cellPlacements[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        WordBoardCell* cell = wordBoardCellPool->GetObject<WordBoardCell>(placement);
        if (!cell) return nullptr;  // a template without a cell component
        cell->Row = r;
        cell->Col = c;
        cell->HasCoin = false;
        cell->OnCellClicked = [this](int row, int col) { RaiseCellClicked(row, col); };
        cell->SetState(WordBoardCell::State::Blank);
        const Platform::Rect own = cell->RectT()->GetRect();
        const float s = gridCellSize / std::max(own.width, own.height);
        // ResetPlacement does not touch the root's scale, so a pooled cell would otherwise keep
        // the size of its former level.
        cell->RectT()->SetLocalScale({s, s, 1});
        cell->RemoveAnimations();
        cell->ResetPlacement();
        slot = cell;
    }
    return slot;
}

// Positions without a cell are left out, so callers get no null entries.
std::vector<WordBoardCell*> WordBoardGrid::GetWordGridCells(const WordData& word) {
    std::vector<WordBoardCell*> cells;
    ForEachPosition(word, [&](int r, int c, int) {
        if (WordBoardCell* cell =
                wordBoardCells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
            cells.push_back(cell);
    });
    return cells;
}

void WordBoardGrid::Clear() {
    if (cellPlacementPool) cellPlacementPool->ReturnAllObjectsToPool();
    if (wordBoardCellPool) wordBoardCellPool->ReturnAllObjectsToPool();
    // The tables hold plain pointers to pooled objects that the next level may reuse, so they are
    // emptied along with the return.
    cellPlacements.clear();
    wordBoardCells.clear();
}

// The body is in this source file, so calls to it must be here too.
template <typename Visit>
void WordBoardGrid::ForEachPosition(const WordData& word, Visit&& visit) const {
    // A span outside the grid (a level file that does not fit its board) is cut to it;
    // the letter index still counts every position of the span.
    int k = 0;
    // A span in one row or one column gives the letters in order: (2,1) to (2,4) visits k = 0 to
    // 3. On a board of 4 columns (2,4) is dropped, and a span starting at column -1 makes its
    // first visit with k = 1. An end before its start visits nothing.
    for (int r = word.BoardRowStartIndex; r <= word.BoardRowEndIndex; ++r)
        for (int c = word.BoardColStartIndex; c <= word.BoardColEndIndex; ++c, ++k)
            if (InGrid(r, c)) visit(r, c, k);
}

bool WordBoardGrid::InGrid(int r, int c) const {
    // The signs are tested first, as a negative index cast to size_t would become a huge number.
    return r >= 0 && c >= 0 && static_cast<std::size_t>(r) < wordBoardCells.size() &&
           static_cast<std::size_t>(c) < wordBoardCells[static_cast<std::size_t>(r)].size();
}

}  // namespace Lexora
