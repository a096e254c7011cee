// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three-level catalogue the save fuzzers read saves against, and the progress marker a
// set of completed level ids stands for in it.

#include <set>
#include <string>
#include <vector>

#include "content/Catalogue.h"

namespace Lexora::Fuzz {

inline std::vector<PackInfo> MakeSaveCatalogue() {
    std::vector<PackInfo> packs(1);
    CategoryInfo category;
    for (const char* id : {"a", "b", "c"})
        category.levelFiles.push_back(
            {id, std::string(R"({"id":")") + id + R"(","type":1,"words":[{"word":"TO"}]})"});
    packs[0].categoryInfos.push_back(std::move(category));
    CreateCategoryLevelDatas(packs, {});
    return packs;
}

inline int LastCompleted(const std::set<std::string>& ids) {
    static auto catalogue = MakeSaveCatalogue();
    int last = 0;
    for (const auto& level : catalogue[0].categoryInfos[0].LevelDatas)
        if (ids.contains(level.Id())) last = level.GameLevelNumber;
    return last;
}

}  // namespace Lexora::Fuzz
