// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/CatalogueFigures.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "content/Catalogue.h"
#include "content/CatalogueFile.h"
#include "content/Utf8.h"
#include "levelgen/LevelRules.h"
#include "platform/TextAssets.h"

namespace Lexora::Tools {

namespace {

// Sums over the levels of a pack (or of all packs), turned into PackFigures at the end.
struct Tally {
    // Zero levels also marks the minima below as unset: Add and Merge both test it before they
    // compare.
    int levels = 0;
    int grids = 0;
    int lists = 0;
    int minLetters = 0, maxLetters = 0, minWords = 0, maxWords = 0, maxRows = 0, maxCols = 0;
    // rows and cols gather from grid levels alone, the other sums from both board types, so
    // Figures divides them by different counts.
    long letters = 0, words = 0, wordLetters = 0, rows = 0, cols = 0;
    double fill = 0;
    std::uintmax_t bytes = 0;

    void Add(const LevelData& level, std::uintmax_t fileBytes) {
        const int wheel = static_cast<int>(level.WheelLetters().size());
        const int count = static_cast<int>(level.Words().size());
        // The first level replaces the initial 0, which std::min would otherwise keep for good.
        // Both minima must therefore be set before ++levels.
        minLetters = levels == 0 ? wheel : std::min(minLetters, wheel);
        minWords = levels == 0 ? count : std::min(minWords, count);
        maxLetters = std::max(maxLetters, wheel);
        maxWords = std::max(maxWords, count);
        ++levels;
        letters += wheel;
        words += count;
        bytes += fileBytes;
        for (const WordData& word : level.Words())
            wordLetters += static_cast<long>(Utf8::Length(word.Word));
        // List levels leave here, so they add nothing to the row, column and fill figures but do
        // count in the letter, word and byte sums.
        if (level.LevelType() != LevelData::Grid) {
            ++lists;
            return;
        }
        ++grids;
        rows += level.BoardRows();
        cols += level.BoardCols();
        maxRows = std::max(maxRows, level.BoardRows());
        maxCols = std::max(maxCols, level.BoardCols());
        const int area = level.BoardRows() * level.BoardCols();
        // One percentage is added per grid, so a small grid weighs as much as a large one in the
        // mean. A grid of 8 x 10 with 40 letter cells adds 50. A grid without area adds nothing,
        // yet still counts in grids.
        if (area > 0) fill += 100.0 * LevelGen::MeasureGrid(level).letterCells / area;
    }

    void Merge(const Tally& other) {
        // An empty tally has minima of 0 that stand for no level. Merging them would pull the
        // joint minimum down to 0.
        if (other.levels == 0) return;
        minLetters = levels == 0 ? other.minLetters : std::min(minLetters, other.minLetters);
        minWords = levels == 0 ? other.minWords : std::min(minWords, other.minWords);
        maxLetters = std::max(maxLetters, other.maxLetters);
        maxWords = std::max(maxWords, other.maxWords);
        maxRows = std::max(maxRows, other.maxRows);
        maxCols = std::max(maxCols, other.maxCols);
        levels += other.levels;
        grids += other.grids;
        lists += other.lists;
        letters += other.letters;
        words += other.words;
        wordLetters += other.wordLetters;
        rows += other.rows;
        cols += other.cols;
        fill += other.fill;
        bytes += other.bytes;
    }

    PackFigures Figures(std::string name, int categories) const {
        // Without levels, or without grids for the board figures, the mean is 0 instead of a
        // division by zero. Three levels with 20 letters in all give 6.67 in the table.
        auto mean = [](double sum, int n) { return n > 0 ? sum / n : 0.0; };
        PackFigures f;
        f.packName = std::move(name);
        f.categories = categories;
        f.levels = levels;
        f.gridLevels = grids;
        f.listLevels = lists;
        f.minLetters = minLetters;
        f.maxLetters = maxLetters;
        f.meanLetters = mean(static_cast<double>(letters), levels);
        f.minWords = minWords;
        f.maxWords = maxWords;
        f.meanWords = mean(static_cast<double>(words), levels);
        f.meanWordLength = words > 0 ? static_cast<double>(wordLetters) / words : 0.0;
        f.meanRows = mean(static_cast<double>(rows), grids);
        f.meanCols = mean(static_cast<double>(cols), grids);
        f.maxRows = maxRows;
        f.maxCols = maxCols;
        f.fillPercent = mean(fill, grids);
        f.fileBytes = bytes;
        return f;
    }
};

std::uintmax_t FileBytes(const std::filesystem::path& path) {
    // The error_code overload keeps a file that cannot be sized from throwing. Such a file counts
    // as 0 bytes, because the value returned on failure is the largest uintmax_t and would ruin
    // the sum.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

std::string Range(int low, int high) {
    return low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high);
}

}  // namespace

CatalogueFigures MeasureCatalogue(const std::filesystem::path& assetsDir) {
    CatalogueFigures figures;
    const Platform::TextAssets assets(assetsDir.string());
    const auto text = assets.Load("catalogue.json");
    if (!text) {
        figures.error = "cannot read " + (assetsDir / "catalogue.json").string();
        return figures;
    }
    auto catalogue = ReadCatalogueFile(
        *text, [&](const std::string& path) { return assets.Load(path); }, &figures.error);
    if (!catalogue) return figures;
    figures.readable = true;
    // Has to run before the loops, which walk the LevelDatas of each category.
    CreateCategoryLevelDatas(catalogue->packInfos, nullptr);

    Tally all;
    int allCategories = 0;
    for (const PackInfo& pack : catalogue->packInfos) {
        Tally tally;
        for (const CategoryInfo& category : pack.categoryInfos) {
            for (const LevelData& level : category.LevelDatas) {
                // A skipped level counts in no figure, not even the bytes. Its category is still
                // counted, since categories come from the catalogue's own list.
                if (level.IsMissing() || level.Id().empty()) continue;
                tally.Add(level, FileBytes(assetsDir / level.SourceName()));
            }
        }
        const int categories = static_cast<int>(pack.categoryInfos.size());
        figures.packs.push_back(tally.Figures(pack.packName, categories));
        // The raw sums are merged, not the finished means, so in the last row a pack of 100 levels
        // weighs ten times one of 10.
        all.Merge(tally);
        allCategories += categories;
    }
    figures.all = all.Figures("all", allCategories);
    return figures;
}

std::string FormatCatalogueFigures(const CatalogueFigures& figures) {
    std::ostringstream out;
    char line[256];
    // The widths here must match those of the row format below. The fill column is 6 wide here and
    // 5 plus the percent sign there.
    std::snprintf(line, sizeof line, "%-16s %4s %6s %5s %4s %7s %5s %7s %5s %7s %11s %5s %6s %9s\n",
                  "pack", "cats", "levels", "grid", "list", "letters", "mean", "words", "mean",
                  "wordlen", "grid mean", "max", "fill", "bytes");
    out << line;
    auto row = [&](const PackFigures& f) {
        char grid[32];
        std::snprintf(grid, sizeof grid, "%.1fx%.1f", f.meanRows, f.meanCols);
        char max[16];
        std::snprintf(max, sizeof max, "%dx%d", f.maxRows, f.maxCols);
        // The strings returned by Range are temporaries that last until this call ends, which is
        // long enough for their c_str() pointers.
        std::snprintf(line, sizeof line,
                      "%-16s %4d %6d %5d %4d %7s %5.2f %7s %5.2f %7.2f %11s %5s %5.1f%% %9ju\n",
                      f.packName.c_str(), f.categories, f.levels, f.gridLevels, f.listLevels,
                      Range(f.minLetters, f.maxLetters).c_str(), f.meanLetters,
                      Range(f.minWords, f.maxWords).c_str(), f.meanWords, f.meanWordLength, grid,
                      max, f.fillPercent, f.fileBytes);
        out << line;
    };
    for (const PackFigures& pack : figures.packs) row(pack);
    row(figures.all);
    return out.str();
}

}  // namespace Lexora::Tools
