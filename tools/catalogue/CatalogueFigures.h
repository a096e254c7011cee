// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shipped catalogue in figures, pack by pack: how many levels of each board, how large
// the wheels, word lists and grids are, and how full the grids: what shows whether the
// difficulty rises smoothly from pack to pack.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Lexora::Tools {

struct PackFigures {
    std::string packName;
    int categories = 0;
    int levels = 0;  ///< levels read (missing or unreadable files are left out)
    int gridLevels = 0;
    int listLevels = 0;
    int minLetters = 0;  ///< wheel letters
    int maxLetters = 0;
    double meanLetters = 0;
    int minWords = 0;
    int maxWords = 0;
    double meanWords = 0;
    double meanWordLength = 0;  ///< letters per word over every word
    double meanRows = 0;        ///< grid levels
    double meanCols = 0;
    int maxRows = 0;
    int maxCols = 0;
    double fillPercent = 0;        ///< mean of letter cells / (rows x cols), grid levels
    std::uintmax_t fileBytes = 0;  ///< the level files' sizes
};

struct CatalogueFigures {
    bool readable = false;
    std::string error;  ///< why the catalogue could not be read
    std::vector<PackFigures> packs;
    PackFigures all;  ///< every pack together, named "all"
};

/// Reads `assetsDir`/catalogue.json and its level files as the game reads them.
CatalogueFigures MeasureCatalogue(const std::filesystem::path& assetsDir);

/// A table: one row per pack, then the row of all packs.
std::string FormatCatalogueFigures(const CatalogueFigures& figures);

}  // namespace Lexora::Tools
