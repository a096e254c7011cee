// SPDX-License-Identifier: GPL-3.0-or-later
#include "levelgen/CrosswordBuilder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/Utf8.h"
#include "levelgen/SplitMix64.h"

namespace Lexora::LevelGen {

namespace {

// The first word sits in the middle of a fixed canvas; the bounding-box limit keeps every
// later cell, and the empty cell checked past each word's ends, inside it.
constexpr int kCanvas = 24;
constexpr int kOrigin = 11;
static_assert(kOrigin - (CrosswordBuilder::kMaxSide - 1) >= 1);
static_assert(kOrigin + (CrosswordBuilder::kMaxSide - 1) + 1 < kCanvas);

// A cell is one byte: the letter's number (1-31) in the low bits, plus which directions run
// through it. Letters are numbered per layout, in the order the candidates first use them:
// the candidates are spelled from one wheel, so a few numbers serve any alphabet.
constexpr uint8_t kLetterBits = 0x1F;
constexpr int kMaxLetters = kLetterBits;
constexpr uint8_t kAcross = 0x20;
constexpr uint8_t kDown = 0x40;

// Score weights, tuned on the benchmark seeds. A crossing outweighs any growth of the box
// it can save. Keeping to the preferred (longer) words matters about as much as a compact
// box: longer words offer more letters to cross later, so it also raises the crossings.
constexpr int kCrossingWeight = 40;
constexpr int kAreaWeight = 1;
constexpr int kPreferenceWeight = 3;

struct Candidate {
    std::array<uint8_t, CrosswordBuilder::kMaxSide> letters{};  // 1-kMaxLetters
    int length = 0;
    std::array<uint16_t, kMaxLetters + 1>
        positionsOf{};  // bit i: letter i of the word is that letter
};

struct Placed {
    uint8_t word;
    int8_t row;
    int8_t col;
    bool vertical;
};

struct Board {
    std::array<uint8_t, kCanvas * kCanvas> cells{};
    int top = 0, bottom = 0, left = 0, right = 0;  // bounding box, inclusive
    int crossings = 0;
    int letterCells = 0;
    int preferenceCost = 0;  // sum of the placed candidates' indices
    uint32_t used = 0;       // bit per candidate
    uint64_t hash = 0;       // XOR of the placements' keys: equal sets of placements collide
    int count = 0;
    std::array<Placed, CrosswordBuilder::kMaxWords> placed{};
};

struct Move {
    int score;
    int parent;
    int word;
    int row;
    int col;
    bool vertical;
    int crossings;

    // A total order, so the chosen layouts never depend on the sort algorithm.
    bool operator<(const Move& other) const {
        if (score != other.score) return score > other.score;
        if (parent != other.parent) return parent < other.parent;
        if (word != other.word) return word < other.word;
        if (row != other.row) return row < other.row;
        if (col != other.col) return col < other.col;
        return vertical < other.vertical;
    }
};

struct OpenCell {
    int row;
    int col;
    uint8_t letter;
    bool crossVertical;  // the word through it runs across, so a crossing one runs down
};

inline int Index(int row, int col) {
    return row * kCanvas + col;
}

uint64_t PlacementKey(int word, int row, int col, bool vertical) {
    SplitMix64 mix((static_cast<uint64_t>(word) << 24) | (static_cast<uint64_t>(row) << 16) |
                   (static_cast<uint64_t>(col) << 8) | (vertical ? 1u : 0u));
    return mix.Next();
}

// The layout's numbers for the word's letters, numbering letters not seen before; none when
// the word is empty, too long or would need more numbers than a cell holds.
std::optional<Candidate> Prepare(const std::u32string& word, int maxLength,
                                 std::vector<char32_t>& numbered) {
    if (word.empty() || static_cast<int>(word.size()) > maxLength) return std::nullopt;
    std::vector<char32_t> letters = numbered;
    Candidate candidate;
    candidate.length = static_cast<int>(word.size());
    for (int i = 0; i < candidate.length; ++i) {
        auto at = std::find(letters.begin(), letters.end(), word[static_cast<size_t>(i)]);
        if (at == letters.end()) {
            if (static_cast<int>(letters.size()) == kMaxLetters) return std::nullopt;
            at = letters.insert(letters.end(), word[static_cast<size_t>(i)]);
        }
        auto letter = static_cast<uint8_t>(at - letters.begin() + 1);
        candidate.letters[i] = letter;
        candidate.positionsOf[letter] |= static_cast<uint16_t>(1u << i);
    }
    numbered = std::move(letters);
    return candidate;
}

int Score(int crossings, int area, int preferenceCost) {
    return crossings * kCrossingWeight - area * kAreaWeight - preferenceCost * kPreferenceWeight;
}

class Search {
public:
    Search(const std::vector<std::string>& words, const CrosswordOptions& options)
        : maxRows(options.maxRows),
          maxCols(options.maxCols),
          boardWidth(options.boardWidth),
          boardHeight(options.boardHeight) {
        int n = std::min<int>(static_cast<int>(words.size()), CrosswordBuilder::kMaxCandidates);
        std::vector<char32_t> numbered;
        const int maxLength = std::max(maxRows, maxCols);
        for (int i = 0; i < n; ++i) {
            auto candidate = Prepare(Utf8::Decode(words[i]), maxLength, numbered);
            if (i == 0 && !candidate) return;
            if (candidate) {
                candidates.push_back(*candidate);
                wordIndex.push_back(i);
            }
        }
    }

    bool Ready() const { return !candidates.empty(); }

    // The area of the smallest box of the board's shape holding rows x cols cells.
    int BoardArea(int rows, int cols) const {
        if (boardWidth <= 0 || boardHeight <= 0) return rows * cols;
        const std::int64_t side = std::max<std::int64_t>(std::int64_t{cols} * boardHeight,
                                                         std::int64_t{rows} * boardWidth);
        const std::int64_t board = std::int64_t{boardWidth} * boardHeight;
        return static_cast<int>((side * side + board - 1) / board);
    }

    std::optional<CrosswordLayout> Run(int maxWords, int beamWidth) {
        std::vector<Board> beam(1);
        const Candidate& first = candidates[0];
        bool vertical = first.length > maxCols;
        int row = vertical ? kOrigin - first.length / 2 : kOrigin;
        int col = vertical ? kOrigin : kOrigin - first.length / 2;
        beam[0].top = beam[0].bottom = row;
        beam[0].left = beam[0].right = col;
        Apply(beam[0], 0, row, col, vertical, 0);

        std::vector<Move> moves;
        std::vector<Board> next;
        for (int depth = 1; depth < maxWords; ++depth) {
            moves.clear();
            for (int parent = 0; parent < static_cast<int>(beam.size()); ++parent) {
                CollectMoves(beam[parent], parent, moves);
            }
            if (moves.empty()) break;
            SelectBest(moves, beamWidth);
            next.clear();
            for (const Move& move : moves) {
                const Board& parent = beam[move.parent];
                uint64_t hash =
                    parent.hash ^ PlacementKey(move.word, move.row, move.col, move.vertical);
                bool seen = std::any_of(next.begin(), next.end(),
                                        [hash](const Board& b) { return b.hash == hash; });
                if (seen) continue;
                next.push_back(parent);
                Apply(next.back(), move.word, move.row, move.col, move.vertical, move.crossings);
                if (static_cast<int>(next.size()) == beamWidth) break;
            }
            beam.swap(next);
        }
        return ToLayout(beam[0]);
    }

private:
    // Keeps the best moves in order; enough of them that duplicates of one layout reached by
    // different parents still leave beamWidth distinct layouts.
    static void SelectBest(std::vector<Move>& moves, int beamWidth) {
        size_t keep = std::min(moves.size(), static_cast<size_t>(beamWidth) * 4);
        std::nth_element(moves.begin(), moves.begin() + static_cast<long>(keep) - 1, moves.end());
        moves.resize(keep);
        std::sort(moves.begin(), moves.end());
    }

    void CollectMoves(const Board& board, int parent, std::vector<Move>& moves) const {
        openCells.clear();
        for (int r = board.top; r <= board.bottom; ++r) {
            for (int c = board.left; c <= board.right; ++c) {
                uint8_t cell = board.cells[Index(r, c)];
                bool across = (cell & kAcross) != 0;
                bool down = (cell & kDown) != 0;
                if (across != down) {
                    openCells.push_back({r, c, static_cast<uint8_t>(cell & kLetterBits), across});
                }
            }
        }
        for (int k = 1; k < static_cast<int>(candidates.size()); ++k) {
            if ((board.used >> k) & 1u) continue;
            const Candidate& word = candidates[k];
            for (const OpenCell& open : openCells) {
                for (uint32_t bits = word.positionsOf[open.letter]; bits != 0; bits &= bits - 1) {
                    int at = __builtin_ctz(bits);
                    int row = open.crossVertical ? open.row - at : open.row;
                    int col = open.crossVertical ? open.col : open.col - at;
                    TryMove(board, parent, k, row, col, open.crossVertical, at, moves);
                }
            }
        }
    }

    // Adds the move when the word fits there; `firstCrossing` is the letter the move was
    // found through, and a move whose first crossing comes earlier is left to that letter
    // so each placement is counted once.
    void TryMove(const Board& board, int parent, int k, int row, int col, bool vertical,
                 int firstCrossing, std::vector<Move>& moves) const {
        const Candidate& word = candidates[k];
        const int dr = vertical ? 1 : 0;
        const int dc = vertical ? 0 : 1;
        const int lastRow = row + dr * (word.length - 1);
        const int lastCol = col + dc * (word.length - 1);
        const int top = std::min(board.top, row);
        const int bottom = std::max(board.bottom, lastRow);
        const int left = std::min(board.left, col);
        const int right = std::max(board.right, lastCol);
        if (bottom - top + 1 > maxRows || right - left + 1 > maxCols) return;
        if (board.cells[Index(row - dr, col - dc)] != 0) return;
        if (board.cells[Index(lastRow + dr, lastCol + dc)] != 0) return;

        const uint8_t ownDirection = vertical ? kDown : kAcross;
        const int side = vertical ? 1 : kCanvas;
        int crossings = 0;
        for (int i = 0; i < word.length; ++i) {
            int index = Index(row + dr * i, col + dc * i);
            uint8_t cell = board.cells[index];
            if (cell != 0) {
                if ((cell & kLetterBits) != word.letters[i] || (cell & ownDirection) != 0) return;
                if (crossings == 0 && i != firstCrossing) return;
                ++crossings;
            } else if (board.cells[index - side] != 0 || board.cells[index + side] != 0) {
                return;
            }
        }
        int area = BoardArea(bottom - top + 1, right - left + 1);
        int cost = board.preferenceCost + k;
        moves.push_back({Score(board.crossings + crossings, area, cost), parent, k, row, col,
                         vertical, crossings});
    }

    void Apply(Board& board, int k, int row, int col, bool vertical, int crossings) const {
        const Candidate& word = candidates[k];
        const int dr = vertical ? 1 : 0;
        const int dc = vertical ? 0 : 1;
        for (int i = 0; i < word.length; ++i) {
            uint8_t& cell = board.cells[Index(row + dr * i, col + dc * i)];
            cell = static_cast<uint8_t>(word.letters[i] | (cell & (kAcross | kDown)) |
                                        (vertical ? kDown : kAcross));
        }
        board.top = std::min(board.top, row);
        board.left = std::min(board.left, col);
        board.bottom = std::max(board.bottom, row + dr * (word.length - 1));
        board.right = std::max(board.right, col + dc * (word.length - 1));
        board.crossings += crossings;
        board.letterCells += word.length - crossings;
        board.preferenceCost += k;
        board.used |= 1u << k;
        board.hash ^= PlacementKey(k, row, col, vertical);
        board.placed[board.count++] = {static_cast<uint8_t>(k), static_cast<int8_t>(row),
                                       static_cast<int8_t>(col), vertical};
    }

    CrosswordLayout ToLayout(const Board& board) const {
        CrosswordLayout layout;
        layout.rows = board.bottom - board.top + 1;
        layout.cols = board.right - board.left + 1;
        layout.crossings = board.crossings;
        layout.letterCells = board.letterCells;
        for (int i = 0; i < board.count; ++i) {
            const Placed& p = board.placed[i];
            layout.placements.push_back(
                {wordIndex[p.word], p.row - board.top, p.col - board.left, p.vertical});
        }
        return layout;
    }

    int maxRows;
    int maxCols;
    int boardWidth;
    int boardHeight;
    std::vector<Candidate> candidates;
    std::vector<int> wordIndex;  // candidate -> index in the caller's list
    mutable std::vector<OpenCell> openCells;
};

}  // namespace

CrosswordBuilder::CrosswordBuilder(CrosswordOptions opts) : options(opts) {
    options.maxRows = std::clamp(options.maxRows, 1, kMaxSide);
    options.maxCols = std::clamp(options.maxCols, 1, kMaxSide);
    options.beamWidth = std::max(options.beamWidth, 1);
}

std::optional<CrosswordLayout> CrosswordBuilder::Build(const std::vector<std::string>& words,
                                                       int maxWords) const {
    Search search(words, options);
    if (!search.Ready()) return std::nullopt;
    return search.Run(std::clamp(maxWords, 1, kMaxWords), options.beamWidth);
}

}  // namespace Lexora::LevelGen
