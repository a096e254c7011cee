// SPDX-License-Identifier: GPL-3.0-or-later
// The level-file parser and its lookups on arbitrary text: no crash, no sanitizer report,
// and a level that passes the playability check builds a progress record that fits it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/LevelData.h"
#include "game/LevelSaveData.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void Probe(const Lexora::LevelData& level, int row, int col) {
    // Starts out of range, so a lookup that leaves it unwritten fails the check below whether or
    // not a word is found.
    int letterIndex = -1;
    const auto* word = level.GetLevelWordData(row, col, letterIndex);
    // A found word of five letters must give an index from 0 to 4; the max lets an empty word
    // still report 0, the value a miss must give too.
    Check(word ? letterIndex >= 0 && letterIndex < std::max(word->Length(), 1) : letterIndex == 0);
    level.GetLevelWordData(true, row, col);
    level.GetLevelWordData(false, row, col);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Lexora::LevelData level(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    const auto& words = level.Words();
    // Starts at 1 so each word has a predecessor; a list of none or one passes untested.
    for (std::size_t i = 1; i < words.size(); ++i)
        Check(!Lexora::LevelData::WordOrder(words[i], words[i - 1]));
    for (const auto& word : words) {
        Check(level.GetLevelWordData(word.Word) != nullptr);
        Probe(level, word.BoardRowStartIndex, word.BoardColStartIndex);
        Probe(level, word.BoardRowEndIndex, word.BoardColEndIndex);
    }
    Probe(level, level.BoardRows() / 2, level.BoardCols() / 2);
    level.GetLevelWordData(level.Letters());

    // The lookups above must hold even for unplayable levels; only a level with no reported
    // problem goes on to get a progress record.
    if (!level.PlayabilityProblem().empty()) return 0;
    Lexora::LevelSaveData record(level);
    Check(record.FitsLevel(level));
    for (const auto& word : words) {
        for (int i = 0; i < word.Length(); ++i) {
            const auto cell = word.CellOfLetter(i);
            // CellOfLetter runs for every level type, but only a grid's fresh record must have
            // each letter's cell hidden.
            if (level.LevelType() == Lexora::LevelData::Grid)
                Check(record.Cell(cell.row, cell.col) == Lexora::LevelSaveData::kHiddenCell);
        }
    }
    return 0;
}
