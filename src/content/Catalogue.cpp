#include "content/Catalogue.h"

namespace Lexora {

void CreateCategoryLevelDatas(std::vector<PackInfo>& packInfos,
                              const std::function<void(const std::string&)>& logError) {
    int game = 1;
    for (std::size_t i = 0; i < packInfos.size(); ++i) {
        int pack = 1;
        auto& categories = packInfos[i].categoryInfos;
        for (std::size_t j = 0; j < categories.size(); ++j) {
            auto& category = categories[j];
            category.LevelDatas.clear();
            category.LevelDatas.reserve(category.levelFiles.size());
            // The category's levels share one source; each reads its file when first needed.
            std::shared_ptr<const LevelTextSource> source;
            for (std::size_t k = 0; k < category.levelFiles.size(); ++k) {
                const auto& file = category.levelFiles[k];
                if (!file.text && file.loader) {
                    if (!source)
                        source = std::make_shared<const LevelTextSource>(LevelTextSource{
                            [loader = file.loader](const std::string& name) {
                                return (*loader)(name);
                            },
                            [logError, name = category.displayName](const LevelData&) {
                                if (logError) logError("Null level file in category: " + name);
                            }});
                    category.LevelDatas.emplace_back(file.name, source);
                } else if (!file.text) {
                    if (logError) logError("Null level file in category: " + category.displayName);
                    category.LevelDatas.push_back(LevelData::Missing(file.name));
                } else {
                    category.LevelDatas.emplace_back(*file.text, file.name);
                }
                auto& level = category.LevelDatas.back();
                const int index = static_cast<int>(k);
                level.PackIndex = static_cast<int>(i);
                level.CategoryIndex = static_cast<int>(j);
                level.LevelIndex = index;
                level.GameLevelNumber = game + index;
                level.PackLevelNumber = pack + index;
                level.CategoryLevelNumber = index + 1;
            }
            game += static_cast<int>(category.levelFiles.size());
            pack += static_cast<int>(category.levelFiles.size());
        }
    }
}

}  // namespace Lexora
