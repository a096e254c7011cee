// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level the frame benchmarks play: the largest grid of the shipped catalogue (the last
// of the largest), read through the game's own catalogue reader, so the benchmarks follow
// the content as it is regenerated.

#include <string>

#include "content/Catalogue.h"
#include "content/CatalogueFile.h"
#include "content/LevelData.h"
#include "platform/FileSystem.h"

namespace Lexora::Bench {

/// The game's number for that level; 0 when the catalogue has no grid level or cannot be read.
inline int LargestGridLevel(const std::string& assets) {
    const auto text = Platform::FileSystem::ReadAll(assets + "/catalogue.json");
    if (!text) return 0;
    const LevelFileLoader loader = [&assets](const std::string& path) {
        return Platform::FileSystem::ReadAll(assets + "/" + path);
    };
    auto catalogue = ReadCatalogueFile(*text, loader);
    if (!catalogue) return 0;
    CreateCategoryLevelDatas(catalogue->packInfos, [](const std::string&) {});
    int best = 0, bestCells = -1;
    for (const PackInfo& pack : catalogue->packInfos)
        for (const CategoryInfo& category : pack.categoryInfos)
            for (const LevelData& level : category.LevelDatas) {
                if (level.LevelType() != LevelData::Grid) continue;
                const int cells = level.BoardRows() * level.BoardCols();
                if (cells < bestCells) continue;
                best = level.GameLevelNumber;
                bestCells = cells;
            }
    return best;
}

}  // namespace Lexora::Bench
