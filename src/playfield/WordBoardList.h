// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board of List levels: each word gets its own row of letter cells, and the rows are
// stacked in up to maxNumberOfColumns columns: as many as make the cells largest in the
// board's room (a tall board stacks the words in one column, a wide one spreads them), and
// again whenever the room changes shape; the first columns take one word more when the
// words do not divide evenly, and words run down the first column, then the next, in level
// order. Three nested arrangements lay it out:
// letters side by side in a row, rows stacked in a column, columns side by side in the
// board container, which is scaled to fit the board (up to maxScale where there is room).
// Each word's row lies on a band of its own, so the board reads as a list, not a grid.
//
// A list cell reports (word index, letter index) when tapped. Every letter of a word that
// awards coins carries a coin, whether or not the level was completed before. Cells keep
// their template size. The words of a list level must be distinct: cells are found by the
// word's text. The scene sets wordBoardCellTemplate and calls Configure before Initialize:
// the templates take the gaps when they are made.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/ActiveLevel.h"
#include "foundation/ObjectPool.h"
#include "playfield/WordBoard.h"

namespace Lexora {

struct ListBoardSettings;

class WordBoardList : public WordBoard {
public:
    /// Most columns the words may be split into.
    int maxNumberOfColumns = 3;
    /// Gaps between cells in a row, rows in a column, and columns.
    int spaceBetweenLetters = 5;
    int spaceBetweenRows = 10;
    int spaceBetweenColumns = 20;
    /// How far the list may grow into free room (1: never).
    float maxScale = 1;
    /// The edge of a cell as its template makes it, to weigh the column counts.
    float cellEdge = 96;
    /// The colour of the band under each word's row.
    void SetRowBandColor(Platform::Color color);
    Platform::Color RowBandColor() const { return rowBandColor_; }
    /// Builds one letter cell (an element carrying a WordBoardCell).
    ObjectPool::Template wordBoardCellTemplate;

    std::unique_ptr<ObjectPool> wordBoardCellPool;
    std::unique_ptr<ObjectPool> columnContainerPool;
    std::unique_ptr<ObjectPool> rowContainerPool;
    /// Cell slots: empty elements that hold one cell each in a row.
    std::unique_ptr<ObjectPool> cellContainerPool;
    /// Holds the columns.
    Platform::Ref<Platform::Element> boardContainer;
    /// The cells of each word in letter order, by the word's text.
    std::map<std::string, std::vector<WordBoardCell*>> wordBoardCells;

    /// Takes the scene's choice of the column split and the gaps.
    void Configure(const ListBoardSettings& settings);
    using WordBoard::Configure;

    /// Once: the templates, the pools and the board container.
    void Initialize() override;
    /// Clear, build the list, then restore the level's progress.
    void Setup(const ActiveLevel& level) override;
    /// Every cell, slot, row and column back to its pool; the map emptied.
    void Clear() override;
    std::vector<WordBoardCell*> GetWordGridCells(const WordData& word) override;

    /// How many words each column holds, first column first, for n words.
    static std::vector<int> ColumnWordCounts(int wordCount, int maxColumns, int preferredPerColumn);
    /// The number of columns (1 to maxColumns) that gives words of these lengths the largest
    /// cells in a room of that size; the fewer columns on a tie.
    static int BestColumnCount(const std::vector<int>& wordLengths, Platform::Vec2 room,
                               float cellEdge, float letterGap, float rowGap, float columnGap,
                               int maxColumns);
    /// The columns the current level is laid out in (0 without one).
    int ColumnCount() const { return columns_; }

protected:
    /// New room for the board: the list is scaled for it again.
    void OnSizeChanged() override;

private:
    void FitToRoom();
    int BestColumns(const ActiveLevel& level) const;
    void CreateWordList(const ActiveLevel& level);
    std::vector<WordBoardCell*> CreateWordBoardCells(const ActiveLevel& level, int wordIndex,
                                                     Platform::Element* row);
    WordBoardCell* CreateWordBoardCell(Platform::Element* row, const std::string& letter,
                                       bool hasCoin, Platform::Color packColor);
    Platform::Color rowBandColor_ = Platform::Color::Clear();
    int columns_ = 0;
    std::optional<ActiveLevel> level_;
};

}  // namespace Lexora
