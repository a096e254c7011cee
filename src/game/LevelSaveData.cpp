#include "game/LevelSaveData.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "content/LenientJson.h"
#include "content/Utf8.h"

namespace Lexora {
namespace {

namespace J = LenientJson;

void Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
}

// A cell is saved as its code point. A hand-written one-letter string is taken too; a value
// that is no code point at all reads as a hidden cell, so the letter is simply found again.
char32_t ReadCell(const nlohmann::json& cell) {
    if (cell.is_string()) {
        const std::u32string letters = Utf8::Decode(cell.get_ref<const std::string&>());
        return letters.empty() ? LevelSaveData::kNoCell : letters.front();
    }
    const long long value = cell.is_number_integer() || cell.is_number_unsigned()
                                ? cell.get<long long>()
                                : J::AsInt(cell);
    return Utf8::IsScalarValue(value) ? static_cast<char32_t>(value) : LevelSaveData::kHiddenCell;
}

}  // namespace

LevelSaveData::LevelSaveData(const LevelData& level) {
    Initialize(level);
}

std::optional<LevelSaveData> LevelSaveData::FromSave(const nlohmann::json& node,
                                                     std::string* error) {
    LevelSaveData record;
    if (!record.LoadSave(node, error)) return std::nullopt;
    return record;
}

void LevelSaveData::Initialize(const LevelData& level) {
    InitializeHintIndices(level);
    if (level.LevelType() == LevelData::Grid) InitializeCharacterGrid(level);
}

void LevelSaveData::InitializeHintIndices(const LevelData& level) {
    for (const auto& word : level.Words())
        if (!HintFlags(word.Word))
            hintIndicesUsed.emplace_back(
                word.Word, std::vector<bool>(static_cast<std::size_t>(word.Length()), false));
}

void LevelSaveData::InitializeCharacterGrid(const LevelData& level) {
    const int rows = std::max(level.BoardRows(), 0);
    const int cols = std::max(level.BoardCols(), 0);
    for (int r = 0; r < rows; ++r)
        characterGrid.emplace_back(static_cast<std::size_t>(cols), kNoCell);
    for (const auto& word : level.Words()) {
        int row = word.BoardRowStartIndex;
        int col = word.BoardColStartIndex;
        while (row <= word.BoardRowEndIndex && col <= word.BoardColEndIndex) {
            SetCell(row, col, kHiddenCell);
            if (row == INT_MAX || col == INT_MAX) break;
            word.IsVerticalOnBoard ? ++row : ++col;
        }
    }
}

nlohmann::ordered_json LevelSaveData::Save() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["found_words"] = foundWords;
    auto hints = nlohmann::ordered_json::array();
    for (const auto& [key, flags] : hintIndicesUsed) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["key"] = key;
        entry["value"] = flags;
        hints.push_back(std::move(entry));
    }
    out["hint_indices"] = std::move(hints);
    auto grid = nlohmann::ordered_json::array();
    for (const auto& row : characterGrid) {
        auto cells = nlohmann::ordered_json::array();
        for (char32_t cell : row) cells.push_back(static_cast<std::uint32_t>(cell));
        grid.push_back(std::move(cells));
    }
    out["character_grid"] = std::move(grid);
    out["extra_words"] = extraWords;
    return out;
}

bool LevelSaveData::LoadSave(const nlohmann::json& node, std::string* error) {
    foundWords.clear();
    for (const auto& word : J::Array(node, "found_words")) foundWords.push_back(J::AsText(word));

    hintIndicesUsed.clear();
    for (const auto& entry : J::Array(node, "hint_indices")) {
        std::string key = J::Text(entry, "key");
        if (HintFlags(key)) {
            Fail(error, "the hint key \"" + key + "\" appears twice");
            return false;
        }
        std::vector<bool> flags;
        for (const auto& flag : J::Array(entry, "value")) flags.push_back(J::AsBool(flag));
        hintIndicesUsed.emplace_back(std::move(key), std::move(flags));
    }

    characterGrid.clear();
    for (const auto& row : J::Array(node, "character_grid")) {
        if (!row.is_array()) {
            Fail(error, "a character_grid row is not an array");
            return false;
        }
        auto& cells = characterGrid.emplace_back();
        cells.reserve(row.size());
        for (const auto& cell : row) cells.push_back(ReadCell(cell));
    }

    extraWords = J::Int(node, "extra_words");
    return true;
}

bool LevelSaveData::HasChanged() const {
    if (!foundWords.empty() || extraWords > 0) return true;
    for (const auto& entry : hintIndicesUsed)
        if (std::find(entry.second.begin(), entry.second.end(), true) != entry.second.end())
            return true;
    return false;
}

bool LevelSaveData::IsFound(const std::string& word) const {
    return std::find(foundWords.begin(), foundWords.end(), word) != foundWords.end();
}

std::vector<bool>* LevelSaveData::HintFlags(const std::string& word) {
    for (auto& entry : hintIndicesUsed)
        if (entry.first == word) return &entry.second;
    return nullptr;
}

const std::vector<bool>* LevelSaveData::HintFlags(const std::string& word) const {
    return const_cast<LevelSaveData*>(this)->HintFlags(word);
}

char32_t LevelSaveData::Cell(int row, int col) const {
    if (row < 0 || col < 0 || static_cast<std::size_t>(row) >= characterGrid.size()) return kNoCell;
    const auto& cells = characterGrid[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(col) < cells.size() ? cells[static_cast<std::size_t>(col)]
                                                        : kNoCell;
}

bool LevelSaveData::SetCell(int row, int col, char32_t value) {
    if (row < 0 || col < 0 || static_cast<std::size_t>(row) >= characterGrid.size()) return false;
    auto& cells = characterGrid[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(col) >= cells.size()) return false;
    cells[static_cast<std::size_t>(col)] = value;
    return true;
}

bool LevelSaveData::FitsLevel(const LevelData& level) const {
    for (const auto& word : level.Words()) {
        const auto* flags = HintFlags(word.Word);
        if (!flags || flags->size() != static_cast<std::size_t>(word.Length())) return false;
    }
    if (level.LevelType() != LevelData::Grid) return true;
    if (characterGrid.size() != static_cast<std::size_t>(std::max(level.BoardRows(), 0)))
        return false;
    return std::all_of(characterGrid.begin(), characterGrid.end(), [&](const auto& row) {
        return row.size() == static_cast<std::size_t>(std::max(level.BoardCols(), 0));
    });
}

}  // namespace Lexora
