// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/CatalogueNavigation.h"

namespace Lexora {
namespace {

// The sign is tested before the cast, which would turn -1 into a huge unsigned value. An empty
// list rejects every index.
template <typename List>
bool InRange(int index, const List& list) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// Compares addresses, not contents, so the item must be an element of this very vector: a null
// pointer or an equal copy gives -1.
template <typename T>
int PositionOf(const T* item, const std::vector<T>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (&list[i] == item) return static_cast<int>(i);
    return -1;
}

}  // namespace

const LevelData* GetLevelData(const std::vector<PackInfo>& packInfos, int packIndex,
                              int categoryIndex, int levelIndex) {
    if (!InRange(packIndex, packInfos)) return nullptr;
    const auto& categories = packInfos[packIndex].categoryInfos;
    if (!InRange(categoryIndex, categories)) return nullptr;
    const auto& levels = categories[categoryIndex].LevelDatas;
    if (!InRange(levelIndex, levels)) return nullptr;
    return &levels[levelIndex];
}

CataloguePlace FindInfos(std::vector<PackInfo>& packInfos, const std::string& id) {
    for (auto& pack : packInfos)
        for (auto& category : pack.categoryInfos)
            for (const auto& level : category.LevelDatas)
                if (level.Id() == id) return {&pack, &category, &level};
    return {};
}

CataloguePlace FindLevelByNumber(std::vector<PackInfo>& packInfos, int gameLevelNumber) {
    for (auto& pack : packInfos) {
        for (auto& category : pack.categoryInfos) {
            // Numbers alone pass over a category: its levels are made only when it holds the
            // level.
            const auto& levels = category.LevelDatas;
            if (levels.empty()) continue;
            // Relies on level numbers rising in catalogue order: the first category that ends at
            // or beyond the number is the only candidate.
            if (levels.LastGameLevelNumber() < gameLevelNumber) continue;
            // In a category numbered 11 to 20, number 14 gives index 3. A number below the first
            // gives a negative index, which ends the search empty-handed.
            const int index = gameLevelNumber - levels.FirstGameLevelNumber();
            if (!InRange(index, levels)) return {};
            return {&pack, &category, &levels[index]};
        }
    }
    return {};
}

bool GetNextLevel(std::vector<PackInfo>& packInfos, const ActiveLevel& level, PackInfo*& pack,
                  CategoryInfo*& category, int& levelIndex) {
    int a = PositionOf<PackInfo>(level.packInfo, packInfos);
    if (a < 0 || !level.levelData) return false;
    // Finding the category here also rules out a null categoryInfo, which is dereferenced below.
    int b = PositionOf<CategoryInfo>(level.categoryInfo, packInfos[a].categoryInfos);
    if (b < 0) return false;
    // The number counts from one, so it already is the zero-based index of the following level:
    // level 3 gives index 3, the fourth.
    int index = level.levelData->CategoryLevelNumber;
    if (index < 0 || index >= level.categoryInfo->LevelCount()) {
        index = 0;
        ++b;
        if (!InRange(b, packInfos[a].categoryInfos)) {
            // Steps at least once, since the current pack has no category left. The range test
            // must come first, as it guards the element access.
            do {
                ++a;
            } while (InRange(a, packInfos) && packInfos[a].categoryInfos.empty());
            if (!InRange(a, packInfos)) return false;
            b = 0;
        }
    }
    // The outputs are written only after every check has passed.
    pack = &packInfos[a];
    category = &pack->categoryInfos[b];
    levelIndex = index;
    return true;
}

bool IsLastLevel(const std::vector<PackInfo>& packInfos, const LevelData& level) {
    // Goes by the level's stored positions, not its address, so a copy works too. With three
    // packs, only PackIndex 2 gets past.
    if (!InRange(level.PackIndex, packInfos) ||
        level.PackIndex + 1 != static_cast<int>(packInfos.size()))
        return false;
    const auto& categories = packInfos[level.PackIndex].categoryInfos;
    if (!InRange(level.CategoryIndex, categories) ||
        level.CategoryIndex + 1 != static_cast<int>(categories.size()))
        return false;
    return level.LevelIndex + 1 ==
           static_cast<int>(categories[level.CategoryIndex].LevelDatas.size());
}

}  // namespace Lexora
