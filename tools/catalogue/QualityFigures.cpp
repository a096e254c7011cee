// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/QualityFigures.h"

#include <cstdio>
#include <fstream>

#include "content/LevelData.h"
#include "levelgen/LevelRules.h"

namespace Lexora::Tools {

using namespace LevelGen;

// Generates a level per seed word, parses it back from its own JSON and adds up its measurements,
// so the figures describe what the game would read. Word counts cover grids and lists, while
// connection, crossings and fill come from grids alone. ReadSeedWords can supply the seeds, and
// FormatQuality prints the sums and means.
QualityFigures MeasureQuality(const LevelGenerator& generator,
                              const std::vector<std::string>& seeds, LevelKind kind, uint64_t seed,
                              int maxWords) {
    QualityFigures figures;
    long words = 0;
    long gridWords = 0;
    long crossings = 0;
    double fillSum = 0;
    int grids = 0;
    for (const std::string& word : seeds) {
        ++figures.levels;
        auto level = generator.Generate(word, "q-" + std::to_string(figures.levels), kind, seed);
        if (!level) {
            ++figures.notGenerated;
            continue;
        }
        LevelData parsed(ToJson(*level).dump());
        if (!CheckLevel(parsed).empty()) ++figures.invalid;
        int count = static_cast<int>(parsed.Words().size());
        words += count;
        if (count >= maxWords) ++figures.full;
        // List levels stop here, which is why gridWords and grids are counted apart from words and
        // made.
        if (parsed.LevelType() != LevelData::Grid) continue;
        GridFigures grid = MeasureGrid(parsed);
        if (grid.parts > 1) ++figures.disconnected;
        ++grids;
        gridWords += count;
        crossings += grid.crossings;
        int area = parsed.BoardRows() * parsed.BoardCols();
        // The mean is taken over levels, not cells: grids filled 40 % and 60 % give 50 % whatever
        // their sizes.
        if (area > 0) fillSum += 100.0 * grid.letterCells / area;
    }
    // Refused seeds made no words, so they are left out of the average.
    int made = figures.levels - figures.notGenerated;
    if (made > 0) figures.wordsPerLevel = static_cast<double>(words) / made;
    if (gridWords > 0) figures.crossingsPerWord = static_cast<double>(crossings) / gridWords;
    if (grids > 0) figures.fillPercent = fillSum / grids;
    return figures;
}

std::string FormatQuality(const QualityFigures& f) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "levels %d, not generated %d, invalid %d, disconnected %d\n"
                  "words per level %.2f (%d levels full), crossings per word %.3f, fill %.1f %%\n",
                  f.levels, f.notGenerated, f.invalid, f.disconnected, f.wordsPerLevel, f.full,
                  f.crossingsPerWord, f.fillPercent);
    return text;
}

std::optional<std::vector<std::string>> ReadSeedWords(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> seeds;
    for (std::string line; std::getline(in, line);) {
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        // No check for npos is needed, since first already found a character that is not white
        // space.
        auto last = line.find_last_not_of(" \t\r");
        seeds.push_back(line.substr(first, last - first + 1));
    }
    // The loop ends alike at the end of the file and on a read error; bad() tells them apart, so a
    // partly read list is not returned.
    if (in.bad()) return std::nullopt;
    return seeds;
}

}  // namespace Lexora::Tools
