#pragma once
// The player's progress inside one started, uncompleted level: the words found, the
// letters revealed by hints, what the crossword grid shows and the extra words found. The
// controller keeps one per level id; the active level shares the same object.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/LevelData.h"

namespace Lexora {

class LevelSaveData {
public:
    /// Grid cells: 0 for no cell, a space for a hidden cell, else the revealed letter (a
    /// Unicode code point).
    using CharacterGrid = std::vector<std::vector<char32_t>>;
    /// Per level word, one flag per letter (true once a hint revealed it), kept in
    /// insertion order so a record written, read and written again keeps its order.
    using HintIndices = std::vector<std::pair<std::string, std::vector<bool>>>;

    static constexpr char32_t kNoCell = 0;
    static constexpr char32_t kHiddenCell = U' ';

    /// Every word counted as found, in the order found (level words as written in the
    /// level, extra words as selected).
    std::vector<std::string> foundWords;
    HintIndices hintIndicesUsed;
    /// Grid levels only: BoardRows rows of BoardCols cells; empty for list levels.
    CharacterGrid characterGrid;
    int extraWords = 0;

    LevelSaveData() = default;
    /// A fresh record for a level: all flags false and, on a grid level, every word's
    /// cells hidden.
    explicit LevelSaveData(const LevelData& level);
    /// A record read from its save form; none (with the reason) when the form breaks the
    /// record's rules: a hint key listed twice, or a grid row that is not an array.
    static std::optional<LevelSaveData> FromSave(const nlohmann::json& node,
                                                 std::string* error = nullptr);

    void Initialize(const LevelData& level);
    /// One all-false flag list per word, in Words order. A word already present keeps its
    /// first entry (playable levels list no word twice).
    void InitializeHintIndices(const LevelData& level);
    /// BoardRows rows of BoardCols empty cells, then each word's cells hidden.
    void InitializeCharacterGrid(const LevelData& level);

    /// The save form, keys in their fixed order.
    nlohmann::ordered_json Save() const;
    /// Replaces the fields with those read from the save form; false (with the reason)
    /// when the form breaks the rules above, the fields then being unspecified.
    bool LoadSave(const nlohmann::json& node, std::string* error = nullptr);
    /// True once anything was found or hinted; the grid is not consulted.
    bool HasChanged() const;

    bool IsFound(const std::string& word) const;
    /// The word's flag list, or null when the record has no entry for it.
    std::vector<bool>* HintFlags(const std::string& word);
    const std::vector<bool>* HintFlags(const std::string& word) const;
    /// The cell's value; kNoCell for a cell outside the grid.
    char32_t Cell(int row, int col) const;
    /// Writes a cell; a cell outside the grid is left alone (false).
    bool SetCell(int row, int col, char32_t value);
    /// Whether the record has the shape the level needs: a hint list of the right length
    /// for every word and, on a grid level, a grid of the level's size. A record saved
    /// against an older version of a level file may not.
    bool FitsLevel(const LevelData& level) const;
};

}  // namespace Lexora
