// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Catalogue.h"

namespace Lexora {
namespace {

using LogError = std::function<void(const std::string&)>;

// The levels a catalogue lists share one source per loader and rules; each reads its file
// when first needed, and a file that cannot be read is told with its category's name.
class Sources {
public:
    explicit Sources(const LogError& logError) : logError_(logError) {}

    std::shared_ptr<const LevelTextSource> Listed(std::shared_ptr<const LevelFileLoader> loader,
                                                  const LetterRules& rules) {
        if (!listed_ || loader != loader_ || &rules != rules_) {
            loader_ = loader;
            rules_ = &rules;
            listed_ = std::make_shared<const LevelTextSource>(LevelTextSource{
                [loader = std::move(loader)](const std::string& name) { return (*loader)(name); },
                [logError = logError_](const LevelData& level) {
                    if (logError) logError("Null level file in category: " + level.ListName());
                },
                &rules});
        }
        return listed_;
    }

    /// A source of its own for the entries given one by one to a category.
    std::shared_ptr<const LevelTextSource> Given(const CategoryInfo& category,
                                                 std::shared_ptr<const LevelFileLoader> loader,
                                                 const LetterRules& rules) const {
        return std::make_shared<const LevelTextSource>(LevelTextSource{
            [loader = std::move(loader)](const std::string& name) { return (*loader)(name); },
            [logError = logError_, name = category.displayName](const LevelData&) {
                if (logError) logError("Null level file in category: " + name);
            },
            &rules});
    }

    const LogError& Log() const { return logError_; }

private:
    const LogError& logError_;
    std::shared_ptr<const LevelFileLoader> loader_;
    const LetterRules* rules_ = nullptr;
    std::shared_ptr<const LevelTextSource> listed_;
};

void AddMissing(CategoryInfo& category, std::string name, const LogError& logError) {
    if (logError) logError("Null level file in category: " + category.displayName);
    category.LevelDatas.push_back(LevelData::Missing(std::move(name)));
}

// The listed entries become levels of the files they name, which the levels share, when
// the category's levels are first looked into. A missing entry is told now all the same.
void AddListedLevels(CategoryInfo& category, Sources& sources, const LetterRules& rules) {
    auto files = std::make_shared<LevelFiles>();
    files->names = std::move(category.fileNames);
    category.fileNames.Clear();
    if (category.fileLoader) {
        files->source = sources.Listed(std::move(category.fileLoader), rules);
        files->listName = category.displayName;
    }
    const std::size_t missing = files->source ? files->names.MissingCount() : files->names.Size();
    if (sources.Log())
        for (std::size_t i = 0; i < missing; ++i)
            sources.Log()("Null level file in category: " + category.displayName);
    category.LevelDatas.AddListed(std::move(files));
}

void AddGivenLevels(CategoryInfo& category, const Sources& sources, const LetterRules& rules) {
    auto& levels = category.LevelDatas;
    std::shared_ptr<const LevelTextSource> source;
    for (TextAsset& file : category.levelFiles) {
        if (file.text) {
            levels.emplace_back(std::move(*file.text), std::move(file.name), rules);
        } else if (file.loader) {
            if (!source) source = sources.Given(category, file.loader, rules);
            levels.emplace_back(std::move(file.name), source);
        } else {
            AddMissing(category, std::move(file.name), sources.Log());
        }
    }
    // Swapped out rather than cleared, so the entries' storage goes too.
    std::vector<TextAsset>().swap(category.levelFiles);
}

void AddLevels(CategoryInfo& category, Sources& sources, const LetterRules& rules) {
    if (!category.fileNames.Empty()) AddListedLevels(category, sources, rules);
    if (!category.levelFiles.empty()) {
        category.LevelDatas.reserve(category.LevelDatas.size() + category.levelFiles.size());
        AddGivenLevels(category, sources, rules);
    }
}

}  // namespace

void CreateCategoryLevelDatas(std::vector<PackInfo>& packInfos,
                              const std::function<void(const std::string&)>& logError,
                              const LetterRules& rules) {
    Sources sources(logError);
    int game = 1;
    for (std::size_t i = 0; i < packInfos.size(); ++i) {
        int pack = 1;
        auto& categories = packInfos[i].categoryInfos;
        for (std::size_t j = 0; j < categories.size(); ++j) {
            auto& category = categories[j];
            if (!category.fileNames.Empty() || !category.levelFiles.empty())
                AddLevels(category, sources, category.letterRules ? *category.letterRules : rules);
            auto& levels = category.LevelDatas;
            levels.Number(static_cast<int>(i), static_cast<int>(j), game, pack);
            game += static_cast<int>(levels.size());
            pack += static_cast<int>(levels.size());
        }
    }
}

}  // namespace Lexora
