// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The crossword board of Grid levels: one placement per grid position, laid out as a grid
// of square cells centred in the board, and a letter cell on every position a word passes.
// The cell edge is the largest that fits the board (at most maxCellSize), and each cell is
// scaled uniformly from its template size to that edge. A cell shared by two crossing
// words is made once and keeps the letter of the last word. Coin marks are printed only on
// levels the player has not completed.
//
// The scene sets wordBoardCellTemplate and calls Configure before Initialize (which the game
// controller calls when it wakes). A cell takes taps through a graphic of its own, so the
// template's root should draw something that takes presses (the empty tile).

#include <memory>
#include <vector>

#include "foundation/ObjectPool.h"
#include "playfield/WordBoard.h"

namespace Lexora::Platform {
class GridLayoutGroup;
}

namespace Lexora {

struct GridBoardSettings;

class WordBoardGrid : public WordBoard {
public:
    /// Largest cell edge.
    float maxCellSize = 200;
    /// Gap between cells, both directions.
    float cellSpacing = 10;
    /// Builds one letter cell (an element carrying a WordBoardCell).
    ObjectPool::Template wordBoardCellTemplate;

    /// Empty placement elements, one per grid position.
    std::unique_ptr<ObjectPool> cellPlacementPool;
    std::unique_ptr<ObjectPool> wordBoardCellPool;
    /// The grid container, centred in the board and sized to its content.
    Platform::Ref<Platform::Element> boardContainer;
    /// The cell edge chosen for the current level.
    float gridCellSize = 0;
    /// rows × columns: the placement of each grid position.
    std::vector<std::vector<Platform::Element*>> cellPlacements;
    /// rows × columns: the cell at each position, null where no word passes.
    std::vector<std::vector<WordBoardCell*>> wordBoardCells;

    /// Takes the scene's choice of the cell size and spacing.
    void Configure(const GridBoardSettings& settings);
    using WordBoard::Configure;

    /// Once: the pools, their container and the grid container.
    void Initialize() override;
    /// Clear, choose the cell size, lay out the placements, create the word cells with
    /// their letters and coins, then restore the level's progress.
    void Setup(const ActiveLevel& level) override;
    /// Every placement and cell back to its pool; both tables emptied.
    void Clear() override;
    /// The cells along the word's span, in letter order.
    std::vector<WordBoardCell*> GetWordGridCells(const WordData& word) override;

    /// The cell at (r, c), made on first request (null only for a template that builds no
    /// WordBoardCell).
    WordBoardCell* CreateWordGridCell(int r, int c);
    /// min(maxCellSize, the edge that fits `rows` into `height`, and `cols` into `width`).
    static float CellSizeFor(int rows, int cols, float width, float height, float maxCellSize,
                             float cellSpacing);

protected:
    /// A board given new room (a window resized) sizes the level's cells for it again,
    /// keeping every cell and what it shows.
    void OnSizeChanged() override;

private:
    /// Sizes the grid's cells, the container and the cells' scale for the board's room.
    void FitCells();
    /// The grid positions (r, c) of the word's span, start to end inclusive (rows outer),
    /// with the letter index k of each.
    template <typename Visit>
    void ForEachPosition(const WordData& word, Visit&& visit) const;
    bool InGrid(int r, int c) const;

    Platform::Ref<Platform::GridLayoutGroup> gridLayout;
    int rows_ = 0, cols_ = 0;
};

}  // namespace Lexora
