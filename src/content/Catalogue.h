#pragma once
// The catalogue tree: packs of categories of level files, in play order, and the numbering
// of its levels. Plain data, configured from the catalogue file (CatalogueFile.h).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/LevelData.h"
#include "platform/Math.h"

namespace Lexora {

/// One level-file entry of a category: the asset's name and its text, or no text when
/// the entry is missing (the file could not be read).
struct TextAsset {
    std::string name;
    std::optional<std::string> text;
};

struct CategoryInfo {
    std::string displayName;
    int coinsAwarded = 0;
    std::vector<TextAsset> levelFiles;
    /// One level per entry of levelFiles, same order; built by CreateCategoryLevelDatas.
    std::vector<LevelData> LevelDatas;
};

struct PackInfo {
    std::string packName;
    Platform::Color color = Platform::Color::White();
    /// Name of the pack's background picture ("" for none).
    std::string background;
    std::vector<CategoryInfo> categoryInfos;
};

/// Builds every category's LevelDatas, unparsed, and numbers each level across the game,
/// its pack and its category. A missing entry is logged ("Null level file in category: "
/// and the category's name) and still becomes a level, so later levels keep their numbers;
/// that level cannot be played.
void CreateCategoryLevelDatas(std::vector<PackInfo>& packInfos,
                              const std::function<void(const std::string&)>& logError);

}  // namespace Lexora
