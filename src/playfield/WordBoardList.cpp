// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/WordBoardList.h"

#include <algorithm>
#include <cmath>

#include "content/Catalogue.h"
#include "content/LevelData.h"
#include "content/Utf8.h"
#include "platform/ContentSizeFitter.h"
#include "platform/Element.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "platform/LayoutElement.h"
#include "platform/LayoutRebuilder.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/VerticalLayoutGroup.h"
#include "playfield/PlayfieldSettings.h"
#include "ui/PackShade.h"
#include "ui/ScaleToFit.h"

namespace Lexora {

using Platform::Element;
using Platform::HorizontalLayoutGroup;
using Platform::TextAnchor;
using Platform::VerticalLayoutGroup;

namespace {
// Lays the level's words out as rows of letter cells in side-by-side columns and scales the whole
// to the board's room. Setup clears the board, keeps a copy of the level, lets CreateWordList
// choose the column count and fill pooled containers, then restores progress. The map
// wordBoardCells, keyed by the word's text, is what GetWordGridCells answers from. On a resize the
// kept level and columns_ decide between a full rebuild and a mere refit. Initialize must run
// before Setup, as it makes the pools and the container.
constexpr int kInitialPoolSize = 10;

// A column: rows stacked from the top, each at its preferred size, kept at the left edge.
void MakeColumn(Element& column, float spacing) {
    auto* stack = column.AddComponent<VerticalLayoutGroup>();
    stack->SetSpacing(spacing);
    stack->SetChildAlignment(TextAnchor::UpperLeft);
    // The column sets its rows' sizes from what they prefer; without forced expansion, spare room
    // is not spread among the rows.
    stack->SetChildControlSize(true, true);
    stack->SetChildForceExpand(false, false);
}

constexpr const char* kBand = "band";

// A row: cells from the left, each at its own size, over a band that the layout leaves alone.
void MakeRow(Element& row, float spacing) {
    Element* band = row.CreateChild(kBand);
    // Without this the row would place the band as if it were its first letter.
    band->AddComponent<Platform::LayoutElement>()->SetIgnoreLayout(true);
    band->StretchToParent();
    // The band reaches 14 units past the row at the left and right and 8 above and below. As a
    // child of the row it follows the length of each word.
    band->SetOffsetMin({-14, -8});
    band->SetOffsetMax({14, 8});
    auto* face = band->AddComponent<Platform::Image>();
    face->SetSprite(Platform::Sprites::RoundedRect(24));
    // Invisible until SetRowBandColor gives it a colour.
    face->SetColor(Platform::Color::Clear());
    // The band is decoration, and must not take presses meant for the cells.
    face->SetRaycastTarget(false);
    auto* line = row.AddComponent<HorizontalLayoutGroup>();
    line->SetSpacing(spacing);
    line->SetChildAlignment(TextAnchor::UpperLeft);
    // Children keep the size they have, so CreateWordBoardCell has to size each slot itself.
    line->SetChildControlSize(false, false);
    line->SetChildForceExpand(false, false);
}

}  // namespace

void WordBoardList::Configure(const ListBoardSettings& settings) {
    maxNumberOfColumns = settings.maxNumberOfColumns;
    spaceBetweenLetters = settings.spaceBetweenLetters;
    spaceBetweenRows = settings.spaceBetweenRows;
    spaceBetweenColumns = settings.spaceBetweenColumns;
    maxScale = settings.maxScale;
    // Only the scale limit reaches a container that already exists. The spacings are read when
    // columns, rows and the container are made, so they need to be set before Initialize.
    if (Element* container = boardContainer.Get())
        if (auto* fit = container->GetComponent<ScaleToFit>()) fit->maxScale = maxScale;
}

void WordBoardList::SetRowBandColor(Platform::Color color) {
    // Remembered even without a container, since CreateWordList applies it again to the rows of
    // each new level.
    rowBandColor_ = color;
    Element* container = boardContainer.Get();
    if (!container) return;
    // The container's children are columns and theirs are rows, so two levels down every band is
    // found by its name.
    for (std::size_t c = 0; c < container->ChildCount(); ++c) {
        Element* column = container->GetChild(c);
        for (std::size_t r = 0; r < column->ChildCount(); ++r)
            if (Element* band = column->GetChild(r)->FindChild(kBand))
                if (auto* face = band->GetComponent<Platform::Image>()) face->SetColor(color);
    }
}

void WordBoardList::OnSizeChanged() {
    // A room of another shape may want the words in another number of columns.
    if (level_ && level_->levelData && BestColumns(*level_) != columns_) {
        // A copy is needed because Setup takes a reference and its Clear resets level_; passing
        // *level_ itself would leave that reference pointing at a destroyed value.
        const ActiveLevel level = *level_;
        Setup(level);
        return;
    }
    // With the same column count the cells and what they show stay, and only the scale changes.
    FitToRoom();
}

int WordBoardList::BestColumns(const ActiveLevel& level) const {
    std::vector<int> lengths;
    for (const WordData& word : level.levelData->Words()) lengths.push_back(word.Length());
    return BestColumnCount(lengths, RectT()->GetRect().size(), cellEdge,
                           static_cast<float>(spaceBetweenLetters),
                           static_cast<float>(spaceBetweenRows),
                           static_cast<float>(spaceBetweenColumns), maxNumberOfColumns);
}

// Tries each column count and keeps the one that can be shown largest. Six words of 5 letters in a
// 1000 × 600 room, with edge 100 and letter, row and column gaps 10, 20 and 50: one column is 540
// × 700, scale 0.857; two are 1130 × 340, scale 0.885; three are 1720 wide, scale 0.58. Two
// columns win.
int WordBoardList::BestColumnCount(const std::vector<int>& wordLengths, Platform::Vec2 room,
                                   float cellEdge, float letterGap, float rowGap, float columnGap,
                                   int maxColumns) {
    const int n = static_cast<int>(wordLengths.size());
    // With no words or no room yet there is nothing to compare, and callers divide by the result,
    // so it is never below 1.
    if (n == 0 || room.x <= 0 || room.y <= 0) return 1;
    int best = 1;
    float bestScale = -1;
    for (int columns = 1; columns <= std::max(1, std::min(maxColumns, n)); ++columns) {
        // Rounded up, so that the words fit: 7 words in 3 columns gives 3 per column.
        const int perColumn = (n + columns - 1) / columns;
        float width = 0, height = 0;
        int w = 0;
        // w runs on from one column to the next, so the words fill the columns in level order,
        // just as CreateWordList places them.
        for (const int count : ColumnWordCounts(n, columns, perColumn)) {
            int longest = 0;
            for (int i = 0; i < count; ++i, ++w)
                longest = std::max(longest, wordLengths[static_cast<std::size_t>(w)]);
            // The longest word sets the column's width, less the gap after its last letter: 5 ×
            // 110 - 10 = 540.
            width += static_cast<float>(longest) * (cellEdge + letterGap) - letterGap;
            height = std::max(height, static_cast<float>(count) * (cellEdge + rowGap) - rowGap);
        }
        width += static_cast<float>(columns - 1) * columnGap;
        const float scale = std::min(room.x / width, room.y / height);
        // The small margin keeps rounding noise from deciding, so on a tie the fewer columns stay.
        // A count the words cannot fill, such as 3 columns for 4 words, splits into 2 and 2 like
        // two columns but is charged one more gap, so it does not win.
        if (scale > bestScale * 1.0001f) best = columns, bestScale = scale;
    }
    return best;
}

void WordBoardList::FitToRoom() {
    if (Element* container = boardContainer.Get())
        if (auto* fit = container->GetComponent<ScaleToFit>()) fit->Fit();
}

void WordBoardList::Initialize() {
    wordBoardCells.clear();
    Element* board = RectT();

    Element* columnTemplate = board->CreateChild("column_container_template");
    MakeColumn(*columnTemplate, static_cast<float>(spaceBetweenRows));
    Element* rowTemplate = board->CreateChild("row_container_template");
    MakeRow(*rowTemplate, static_cast<float>(spaceBetweenLetters));
    board->CreateChild("cell_template");

    Element* poolContainer = ObjectPool::CreatePoolContainer(board, "pool_container");
    wordBoardCellPool =
        std::make_unique<ObjectPool>(wordBoardCellTemplate, kInitialPoolSize, poolContainer);
    // Copies are arranged as the templates are.
    columnContainerPool = std::make_unique<ObjectPool>(
        [this](Element& parent) {
            // The spacing is read through this at the moment a copy is made, not when the pool is
            // set up.
            Element* copy = parent.CreateChild("column_container_template");
            MakeColumn(*copy, static_cast<float>(spaceBetweenRows));
            return copy;
        },
        kInitialPoolSize, poolContainer);
    rowContainerPool = std::make_unique<ObjectPool>(
        [this](Element& parent) {
            Element* copy = parent.CreateChild("row_container_template");
            MakeRow(*copy, static_cast<float>(spaceBetweenLetters));
            return copy;
        },
        kInitialPoolSize, poolContainer);
    cellContainerPool = std::make_unique<ObjectPool>(
        [](Element& parent) { return parent.CreateChild("cell_template"); }, kInitialPoolSize,
        poolContainer);

    // Columns side by side from the left, each at least its preferred size, spare room
    // shared equally, so every column is as tall as the tallest.
    Element* container = board->CreateChild("board_container");
    auto* columns = container->AddComponent<HorizontalLayoutGroup>();
    columns->SetSpacing(static_cast<float>(spaceBetweenColumns));
    columns->SetChildAlignment(TextAnchor::UpperLeft);
    columns->SetChildControlSize(true, true);
    columns->SetChildForceExpand(true, true);
    container->AddComponent<Platform::ContentSizeFitter>()->SetFit(
        Platform::ContentSizeFitter::FitMode::PreferredSize,
        Platform::ContentSizeFitter::FitMode::PreferredSize);
    // Shares maxScale with Configure, which updates this component when it is called later.
    container->AddComponent<ScaleToFit>()->maxScale = maxScale;
    boardContainer = container;
}

void WordBoardList::Setup(const ActiveLevel& level) {
    Clear();
    // Must follow Clear, which resets level_. OnSizeChanged needs the copy to build the same words
    // again.
    level_ = level;
    CreateWordList(level);
    ShowFoundWords(level);
}

void WordBoardList::Clear() {
    // Returned from the innermost to the outermost: cells, their slots, rows, then columns. Before
    // Initialize the pools are null and are skipped.
    for (ObjectPool* pool : {wordBoardCellPool.get(), cellContainerPool.get(),
                             rowContainerPool.get(), columnContainerPool.get()})
        if (pool) pool->ReturnAllObjectsToPool();
    wordBoardCells.clear();
    columns_ = 0;
    level_.reset();
}

std::vector<WordBoardCell*> WordBoardList::GetWordGridCells(const WordData& word) {
    // Uses find rather than the subscript operator, which would add an empty entry for a word the
    // board does not hold.
    const auto it = wordBoardCells.find(word.Word);
    return it == wordBoardCells.end() ? std::vector<WordBoardCell*>{} : it->second;
}

// Splits the words as evenly as possible, the earlier columns taking the extra ones. For 7 words,
// at most 3 columns and 3 per column: 7 / 3 rounds up to 3 columns, the base is 2 with remainder
// 1, and the counts are 3, 2, 2. They add up to wordCount.
std::vector<int> WordBoardList::ColumnWordCounts(int wordCount, int maxColumns,
                                                 int preferredPerColumn) {
    if (wordCount <= 0) return {};
    // A scene that allows no column, or asks for none per column, still gets one column:
    // the split below divides by the column count.
    const int wanted =
        preferredPerColumn > 0
            ? static_cast<int>(std::ceil(static_cast<double>(wordCount) / preferredPerColumn))
            : 1;
    // The column limit outranks the preferred length: with at most 2 columns the same 7 words
    // become 4 and 3.
    const int columns = std::max(1, std::min(maxColumns, wanted));
    const int base = wordCount / columns;
    int remainder = wordCount - base * columns;
    std::vector<int> counts;
    for (int c = 0; c < columns; ++c) {
        counts.push_back(remainder > 0 ? base + 1 : base);
        if (remainder > 0) --remainder;
    }
    return counts;
}

void WordBoardList::CreateWordList(const ActiveLevel& level) {
    Element* container = boardContainer.Get();
    if (!level.levelData || !container) return;
    const auto& words = level.levelData->Words();
    const int n = static_cast<int>(words.size());
    columns_ = BestColumns(level);
    int w = 0;
    // The same rounding and split as in BestColumnCount, so the columns built are the ones that
    // were measured. A level without words gives no columns at all.
    for (const int inColumn : ColumnWordCounts(n, columns_, (n + columns_ - 1) / columns_)) {
        Element* column = columnContainerPool->GetObject(container);
        for (int i = 0; i < inColumn && w < n; ++i, ++w) {
            Element* row = rowContainerPool->GetObject(column);
            wordBoardCells[words[static_cast<std::size_t>(w)].Word] =
                CreateWordBoardCells(level, w, row);
        }
    }
    // Rows made for this level start with a clear band, and reused ones may carry an older colour.
    SetRowBandColor(rowBandColor_);
    // The cells' places are needed at once: a reveal in this same frame flies its coins
    // from them.
    Platform::LayoutRebuilder::ForceRebuild(container);
    // Follows the rebuild, once the container has its size for the new words.
    FitToRoom();
}

std::vector<WordBoardCell*> WordBoardList::CreateWordBoardCells(const ActiveLevel& level,
                                                                int wordIndex, Element* row) {
    const WordData& word = level.levelData->Words()[static_cast<std::size_t>(wordIndex)];
    const Platform::Color packColor =
        level.packInfo ? level.packInfo->color : Platform::Color::White();
    std::vector<WordBoardCell*> cells;
    for (int k = 0; k < word.Length(); ++k) {
        WordBoardCell* cell =
            CreateWordBoardCell(row, Utf8::Encode(word.Letter(k)), word.AwardCoins, packColor);
        // The template is the same for every letter, so if one cell cannot be made the rest are
        // not tried.
        if (!cell) break;
        // Taps report the word's index in the level and the letter's index in the word, not a
        // place on screen.
        cell->Row = wordIndex;
        cell->Col = k;
        cell->OnCellClicked = [this](int r, int c) { RaiseCellClicked(r, c); };
        cells.push_back(cell);
    }
    return cells;
}

WordBoardCell* WordBoardList::CreateWordBoardCell(Element* row, const std::string& letter,
                                                  bool hasCoin, Platform::Color packColor) {
    Element* slot = cellContainerPool->GetObject(row);
    WordBoardCell* cell = wordBoardCellPool->GetObject<WordBoardCell>(slot);
    if (!cell) return nullptr;  // a template without a cell component
    // The row leaves sizes alone and spaces its letters by their slots, so the slot takes the
    // cell's own size.
    slot->SetSizeDelta(cell->RectT()->GetRect().size());
    cell->ResetPlacement();
    if (auto* text = cell->letterText.Get()) text->SetText(letter);
    // Applied at each use, because a pooled cell may still have the tint of another pack.
    if (auto* background = cell->letterBackground.Get())
        background->SetColor(PackShade::UnderWhite(packColor));
    cell->SetState(WordBoardCell::State::Blank);
    cell->HasCoin = hasCoin;
    // SetState leaves the mark alone for Blank, so a reused cell needs it shown or hidden here.
    cell->SetCoinVisible(hasCoin);
    cell->RemoveAnimations();
    return cell;
}

}  // namespace Lexora
