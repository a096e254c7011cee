// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/LevelSaveData.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "content/LenientJson.h"
#include "content/Utf8.h"

namespace Lexora {
namespace {

namespace J = LenientJson;

// Keeps the progress inside one level as found words, hint flags per word, the visible grid and a
// count of extra words. A record starts from Initialize, which hides the cells of the level's
// words, or from LoadSave, which looks only at the form of the JSON and not at the level.
// FitsLevel compares a record with the level, and Refit rebuilds one in a fixed order: found
// words, hint flags, grid, then words completed by the letters shown. Later steps read what
// earlier ones stored, so that order matters.
void Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
}

// A cell is saved as its code point. A hand-written one-letter string is taken too; a value
// that is no code point at all reads as a hidden cell, so the letter is simply found again.
char32_t ReadCell(const nlohmann::json& cell) {
    if (cell.is_string()) {
        const std::u32string letters = Utf8::Decode(cell.get_ref<const std::string&>());
        // Only the first letter of a longer string is used, and an empty string reads as no cell
        // rather than a hidden one.
        return letters.empty() ? LevelSaveData::kNoCell : letters.front();
    }
    const long long value = cell.is_number_integer() || cell.is_number_unsigned()
                                ? cell.get<long long>()
                                : J::AsInt(cell);
    return Utf8::IsScalarValue(value) ? static_cast<char32_t>(value) : LevelSaveData::kHiddenCell;
}

/// The level's letter in every cell a word runs through; kNoCell elsewhere.
LevelSaveData::CharacterGrid LetterGrid(const LevelData& level) {
    const int rows = std::max(level.BoardRows(), 0);
    const int cols = std::max(level.BoardCols(), 0);
    LevelSaveData::CharacterGrid letters(
        static_cast<std::size_t>(rows),
        std::vector<char32_t>(static_cast<std::size_t>(cols), LevelSaveData::kNoCell));
    for (const auto& word : level.Words()) {
        for (int i = 0; i < word.Length(); ++i) {
            const GridCell cell = word.CellOfLetter(i);
            if (cell.row < 0 || cell.col < 0 || cell.row >= rows || cell.col >= cols) continue;
            letters[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)] =
                word.Letter(i);
        }
    }
    return letters;
}

std::string Count(int n, const char* one) {
    return std::to_string(n) + " " + one + (n == 1 ? "" : "s");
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
    // Hint flags exist for both kinds of level, while a list level leaves the grid empty.
    if (level.LevelType() == LevelData::Grid) InitializeCharacterGrid(level);
}

void LevelSaveData::InitializeHintIndices(const LevelData& level) {
    for (const auto& word : level.Words())
        if (!HintFlags(word.Word))
            hintIndicesUsed.emplace_back(
                word.Word, std::vector<bool>(static_cast<std::size_t>(word.Length()), false));
}

// Rows are appended to whatever the grid already holds, so it must be empty on entry. Refit clears
// it first for this reason.
void LevelSaveData::InitializeCharacterGrid(const LevelData& level) {
    const int rows = std::max(level.BoardRows(), 0);
    const int cols = std::max(level.BoardCols(), 0);
    for (int r = 0; r < rows; ++r)
        characterGrid.emplace_back(static_cast<std::size_t>(cols), kNoCell);
    for (const auto& word : level.Words()) {
        int row = word.BoardRowStartIndex;
        int col = word.BoardColStartIndex;
        // Only one index moves, so the loop ends once that index passes its end: a horizontal word
        // in row 2 from column 1 to 4 hides (2,1) to (2,4). A crossing cell is simply hidden
        // twice.
        while (row <= word.BoardRowEndIndex && col <= word.BoardColEndIndex) {
            SetCell(row, col, kHiddenCell);
            // Stepping past INT_MAX would be signed overflow, and with an end index of INT_MAX the
            // loop condition alone would never stop it.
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
        // The cast makes each cell a plain number in the JSON: a hidden cell is written as 32, a
        // shown A as 65 and no cell as 0.
        for (char32_t cell : row) cells.push_back(static_cast<std::uint32_t>(cell));
        grid.push_back(std::move(cells));
    }
    out["character_grid"] = std::move(grid);
    out["extra_words"] = extraWords;
    return out;
}

// Fields are replaced one after another, so a failure halfway leaves new values beside old ones.
// FromSave avoids exposing that by loading into a local record and returning it only on success.
bool LevelSaveData::LoadSave(const nlohmann::json& node, std::string* error) {
    foundWords.clear();
    for (const auto& word : J::Array(node, "found_words")) foundWords.push_back(J::AsText(word));

    hintIndicesUsed.clear();
    for (const auto& entry : J::Array(node, "hint_indices")) {
        std::string key = J::Text(entry, "key");
        // Lookups stop at the first entry with a matching key, so a second one could never be
        // reached; the record is refused instead.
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
        // Rows may come in with different lengths here; Cell and SetCell check the column against
        // the row at hand, and FitsLevel checks the size of each row.
        auto& cells = characterGrid.emplace_back();
        cells.reserve(row.size());
        for (const auto& cell : row) cells.push_back(ReadCell(cell));
    }

    extraWords = J::Int(node, "extra_words");
    return true;
}

// A fresh record already holds an all-false flag list per word, so the flags themselves have to be
// searched; a non-empty list proves nothing.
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

// The result points into the hintIndicesUsed vector, so adding an entry or clearing the list can
// leave it dangling.
std::vector<bool>* LevelSaveData::HintFlags(const std::string& word) {
    for (auto& entry : hintIndicesUsed)
        if (entry.first == word) return &entry.second;
    return nullptr;
}

const std::vector<bool>* LevelSaveData::HintFlags(const std::string& word) const {
    // Dropping const is harmless here because the other overload only reads, and the result is
    // handed back as a pointer to const.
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
        // The length matters because Refit and other users index the flags by letter position.
        if (!flags || flags->size() != static_cast<std::size_t>(word.Length())) return false;
    }
    if (level.LevelType() != LevelData::Grid) return true;
    const CharacterGrid letters = LetterGrid(level);
    if (characterGrid.size() != letters.size()) return false;
    for (std::size_t r = 0; r < letters.size(); ++r) {
        if (characterGrid[r].size() != letters[r].size()) return false;
        for (std::size_t c = 0; c < letters[r].size(); ++c) {
            const char32_t cell = characterGrid[r][c];
            const char32_t letter = letters[r][c];
            // Outside the words only kNoCell passes. Where the level has an A, a hidden cell or an
            // A passes, while a B or kNoCell fails.
            if (letter == kNoCell ? cell != kNoCell : cell != kHiddenCell && cell != letter)
                return false;
        }
    }
    for (const auto& word : level.Words()) {
        if (!IsFound(word.Word)) continue;
        for (int i = 0; i < word.Length(); ++i) {
            const GridCell cell = word.CellOfLetter(i);
            // Shown cells have already been matched to their letters, so a hidden one is all that
            // can still contradict a found word.
            if (Cell(cell.row, cell.col) == kHiddenCell) return false;
        }
    }
    return true;
}

LevelSaveData::RefitSummary LevelSaveData::Refit(const LevelData& level) {
    RefitSummary kept;
    // The old lists are moved aside because the new ones are built from them under the same field
    // names. The clears below are needed since a moved-from container has no specified contents.
    const HintIndices oldHints = std::move(hintIndicesUsed);
    const std::vector<std::string> oldFound = std::move(foundWords);
    hintIndicesUsed.clear();
    foundWords.clear();
    characterGrid.clear();
    const auto wasLevelWord = [&oldHints](const std::string& text) {
        return std::any_of(oldHints.begin(), oldHints.end(),
                           [&text](const auto& entry) { return entry.first == text; });
    };

    for (const std::string& text : oldFound) {
        // The order of the three cases decides what is kept. With CAT, DOG and TEA found, CAT
        // still in the level and hint keys CAT and DOG, CAT stays a found word, DOG is dropped and
        // TEA stays as an extra word. Without the middle case DOG would pass for an extra word.
        if (const WordData* word = level.GetLevelWordData(text)) {
            // Two old entries can lead to the same level word, which is then stored and counted
            // once.
            if (!IsFound(word->Word)) {
                foundWords.push_back(word->Word);
                ++kept.foundWords;
            }
        } else if (wasLevelWord(text)) {
            ++kept.droppedWords;
        } else if (!IsFound(text)) {
            foundWords.push_back(text);
            ++kept.extraWords;
        }
    }

    for (const auto& word : level.Words()) {
        if (HintFlags(word.Word)) continue;
        std::vector<bool> flags(static_cast<std::size_t>(word.Length()), false);
        for (const auto& [key, old] : oldHints) {
            if (key != word.Word) continue;
            // Both lengths bound the copy, since a loaded flag list may not match its word: three
            // old flags for a five-letter word fill the first three and leave the last two false.
            for (std::size_t i = 0; i < flags.size() && i < old.size(); ++i) {
                flags[i] = old[i];
                kept.hintedLetters += old[i] ? 1 : 0;
            }
            break;
        }
        hintIndicesUsed.emplace_back(word.Word, std::move(flags));
    }

    if (level.LevelType() == LevelData::Grid) {
        kept.grid = true;
        // Everything starts hidden again, and the loop below shows only letters backed by a found
        // word or a hint, so letters from the old grid cannot linger.
        InitializeCharacterGrid(level);
        for (const auto& word : level.Words()) {
            const bool found = IsFound(word.Word);
            const auto* flags = HintFlags(word.Word);
            for (int i = 0; i < word.Length(); ++i) {
                if (found || (flags && (*flags)[static_cast<std::size_t>(i)])) {
                    const GridCell cell = word.CellOfLetter(i);
                    SetCell(cell.row, cell.col, word.Letter(i));
                }
            }
        }
    }

    // Shown letters can now complete words that were not found before: the crossing rule on
    // a grid, every letter hinted on a list.
    for (const auto& word : level.Words()) {
        if (IsFound(word.Word)) continue;
        bool complete = true;
        if (kept.grid) {
            for (int i = 0; i < word.Length() && complete; ++i) {
                const GridCell cell = word.CellOfLetter(i);
                // Cells are judged by what is shown, whoever revealed them, so a word made up
                // wholly of crossing letters completes. Completing it reveals nothing new, so a
                // single pass is enough.
                complete = Cell(cell.row, cell.col) != kHiddenCell;
            }
        } else {
            const auto* flags = HintFlags(word.Word);
            complete = flags && std::find(flags->begin(), flags->end(), false) == flags->end();
        }
        // These words are not added to the summary, whose found count covers only words carried
        // over from the old record.
        if (complete) foundWords.push_back(word.Word);
    }
    return kept;
}

std::string LevelSaveData::RefitSummary::Describe() const {
    // With 2 found words, 1 extra word, no hints, 1 dropped word and a grid, this reads "kept 2
    // found words, 1 extra word and 0 hinted letters, dropped 1 word no longer in the level, and
    // rebuilt the grid".
    std::string text = "kept " + Count(foundWords, "found word") + ", " +
                       Count(extraWords, "extra word") + " and " +
                       Count(hintedLetters, "hinted letter");
    if (droppedWords > 0)
        text += ", dropped " + Count(droppedWords, "word") + " no longer in the level";
    if (grid) text += ", and rebuilt the grid";
    return text;
}

}  // namespace Lexora
