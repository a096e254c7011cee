// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Catalogue.h"

namespace Lexora {
namespace {

void AddLevels(CategoryInfo& category, const std::function<void(const std::string&)>& logError,
               const LetterRules& rules) {
    auto& levels = category.LevelDatas;
    levels.reserve(levels.size() + category.levelFiles.size());
    // The category's levels share one source; each reads its file when first needed.
    std::shared_ptr<const LevelTextSource> source;
    for (TextAsset& file : category.levelFiles) {
        if (file.text) {
            levels.emplace_back(std::move(*file.text), std::move(file.name), rules);
        } else if (file.loader) {
            if (!source)
                source = std::make_shared<const LevelTextSource>(LevelTextSource{
                    [loader = file.loader](const std::string& name) { return (*loader)(name); },
                    [logError, name = category.displayName](const LevelData&) {
                        if (logError) logError("Null level file in category: " + name);
                    },
                    &rules});
            levels.emplace_back(std::move(file.name), source);
        } else {
            if (logError) logError("Null level file in category: " + category.displayName);
            levels.push_back(LevelData::Missing(std::move(file.name)));
        }
    }
    // Swapped out rather than cleared, so the entries' storage goes too.
    std::vector<TextAsset>().swap(category.levelFiles);
}

}  // namespace

void CreateCategoryLevelDatas(std::vector<PackInfo>& packInfos,
                              const std::function<void(const std::string&)>& logError,
                              const LetterRules& rules) {
    int game = 1;
    for (std::size_t i = 0; i < packInfos.size(); ++i) {
        int pack = 1;
        auto& categories = packInfos[i].categoryInfos;
        for (std::size_t j = 0; j < categories.size(); ++j) {
            auto& category = categories[j];
            if (!category.levelFiles.empty())
                AddLevels(category, logError, category.letterRules ? *category.letterRules : rules);
            auto& levels = category.LevelDatas;
            for (std::size_t k = 0; k < levels.size(); ++k) {
                auto& level = levels[k];
                const int index = static_cast<int>(k);
                level.PackIndex = static_cast<int>(i);
                level.CategoryIndex = static_cast<int>(j);
                level.LevelIndex = index;
                level.GameLevelNumber = game + index;
                level.PackLevelNumber = pack + index;
                level.CategoryLevelNumber = index + 1;
            }
            game += static_cast<int>(levels.size());
            pack += static_cast<int>(levels.size());
        }
    }
}

}  // namespace Lexora
