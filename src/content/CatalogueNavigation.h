// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Queries that move about in the numbered catalogue tree (the game controller's
// navigation operations are built on these).

#include <string>
#include <vector>

#include "content/ActiveLevel.h"
#include "content/Catalogue.h"

namespace Lexora {

/// A level's place in the tree. Empty (all null) when nothing was found.
struct CataloguePlace {
    PackInfo* pack = nullptr;
    CategoryInfo* category = nullptr;
    const LevelData* level = nullptr;
};

/// The level at those positions; null when any index is outside its list.
const LevelData* GetLevelData(const std::vector<PackInfo>& packInfos, int packIndex,
                              int categoryIndex, int levelIndex);

/// The first level, in catalogue order, whose Id equals the id exactly. Parses every level
/// it examines.
CataloguePlace FindInfos(std::vector<PackInfo>& packInfos, const std::string& id);

/// The category holding game level number n and the level there: the first category with
/// levels whose last level's number is at least n. Empty when n is past the last level.
CataloguePlace FindLevelByNumber(std::vector<PackInfo>& packInfos, int gameLevelNumber);

/// The place after the active level: the next index in its category, else index 0 of the
/// next category, else of the next pack's first category. Packs without categories are
/// passed over. False after the very last level (pack and index are then unchanged).
bool GetNextLevel(std::vector<PackInfo>& packInfos, const ActiveLevel& level, PackInfo*& pack,
                  CategoryInfo*& category, int& levelIndex);

/// Whether the level is the last of the last category of the last pack.
bool IsLastLevel(const std::vector<PackInfo>& packInfos, const LevelData& level);

}  // namespace Lexora
