// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Catalogue.h"

namespace Lexora {
namespace {

using LogError = std::function<void(const std::string&)>;

// The category's levels share one source; each reads its file when first needed.
std::shared_ptr<const LevelTextSource> SourceOf(const CategoryInfo& category,
                                                const LogError& logError, const LetterRules& rules,
                                                std::shared_ptr<const LevelFileLoader> loader) {
    return std::make_shared<const LevelTextSource>(LevelTextSource{
        [loader = std::move(loader)](const std::string& name) { return (*loader)(name); },
        [logError, name = category.displayName](const LevelData&) {
            if (logError) logError("Null level file in category: " + name);
        },
        &rules});
}

void AddMissing(CategoryInfo& category, std::string name, const LogError& logError) {
    if (logError) logError("Null level file in category: " + category.displayName);
    category.LevelDatas.push_back(LevelData::Missing(std::move(name)));
}

// The listed entries become levels of the files they name, which the levels share, when
// the category's levels are first looked into. A missing entry is told now all the same.
void AddListedLevels(CategoryInfo& category, const LogError& logError, const LetterRules& rules) {
    auto files = std::make_shared<LevelFiles>();
    files->names = std::move(category.fileNames);
    category.fileNames.Clear();
    if (category.fileLoader)
        files->source = SourceOf(category, logError, rules, std::move(category.fileLoader));
    const std::size_t missing = files->source ? files->names.MissingCount() : files->names.Size();
    if (logError)
        for (std::size_t i = 0; i < missing; ++i)
            logError("Null level file in category: " + category.displayName);
    category.LevelDatas.AddListed(std::move(files));
}

void AddGivenLevels(CategoryInfo& category, const LogError& logError, const LetterRules& rules) {
    auto& levels = category.LevelDatas;
    std::shared_ptr<const LevelTextSource> source;
    for (TextAsset& file : category.levelFiles) {
        if (file.text) {
            levels.emplace_back(std::move(*file.text), std::move(file.name), rules);
        } else if (file.loader) {
            if (!source) source = SourceOf(category, logError, rules, file.loader);
            levels.emplace_back(std::move(file.name), source);
        } else {
            AddMissing(category, std::move(file.name), logError);
        }
    }
    // Swapped out rather than cleared, so the entries' storage goes too.
    std::vector<TextAsset>().swap(category.levelFiles);
}

void AddLevels(CategoryInfo& category, const LogError& logError, const LetterRules& rules) {
    if (!category.fileNames.Empty()) AddListedLevels(category, logError, rules);
    if (!category.levelFiles.empty()) {
        category.LevelDatas.reserve(category.LevelDatas.size() + category.levelFiles.size());
        AddGivenLevels(category, logError, rules);
    }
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
            if (!category.fileNames.Empty() || !category.levelFiles.empty())
                AddLevels(category, logError, category.letterRules ? *category.letterRules : rules);
            auto& levels = category.LevelDatas;
            levels.Number(static_cast<int>(i), static_cast<int>(j), game, pack);
            game += static_cast<int>(levels.size());
            pack += static_cast<int>(levels.size());
        }
    }
}

}  // namespace Lexora
