// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue tree: packs of categories of level files, in play order, and the numbering
// of its levels. Plain data, configured from the catalogue file (CatalogueFile.h).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/LevelData.h"
#include "content/LevelList.h"
#include "platform/Math.h"

namespace Lexora {

/// Reads a level file by its path relative to the assets folder; none when it cannot.
using LevelFileLoader = std::function<std::optional<std::string>(const std::string& path)>;

/// One level-file entry of a category: the asset's name and either its text, or the loader
/// that reads it when the level is first needed. With neither, the entry is missing.
struct TextAsset {
    std::string name;
    std::optional<std::string> text;
    std::shared_ptr<const LevelFileLoader> loader;
};

struct CategoryInfo {
    std::string displayName;
    int coinsAwarded = 0;
    /// The entries a catalogue file lists, still to become levels: each path is read through
    /// fileLoader when its level is first needed, and without a loader every entry is
    /// missing. CreateCategoryLevelDatas hands the names to the levels and leaves this empty.
    LevelFileNames fileNames;
    std::shared_ptr<const LevelFileLoader> fileLoader;
    /// Entries given one by one (a name and a text or loader), still to become levels, after
    /// those of fileNames: CreateCategoryLevelDatas moves each into a level and leaves this
    /// empty.
    std::vector<TextAsset> levelFiles;
    /// The category's levels in play order: one per entry, same order; those of fileNames
    /// are made when first looked into.
    LevelList LevelDatas;
    /// The letter rules of the levels' language, as the catalogue file names it; null for
    /// the rules CreateCategoryLevelDatas is given.
    const LetterRules* letterRules = nullptr;

    /// The number of levels, whether or not the entries have become levels yet.
    int LevelCount() const {
        return static_cast<int>(LevelDatas.size() + fileNames.Size() + levelFiles.size());
    }
};

struct PackInfo {
    std::string packName;
    Platform::Color color = Platform::Color::White();
    /// Name of the pack's background picture ("" for none).
    std::string background;
    std::vector<CategoryInfo> categoryInfos;
};

/// Turns every category's entries (fileNames, then levelFiles) into levels appended to its
/// LevelDatas, unparsed (and, for entries with a loader, unread), and numbers each level
/// across the game, its pack and its category; run again, it only numbers. A missing entry
/// is logged ("Null level file in category: " and the category's name; for an entry with a
/// loader, when its file is first needed and cannot be read) and still becomes a level, so
/// later levels keep their numbers; that level cannot be played. The levels follow their
/// category's letter rules, else the ones given. The levels of fileNames are made when their
/// category's levels are first looked into (LevelList).
void CreateCategoryLevelDatas(std::vector<PackInfo>& packInfos,
                              const std::function<void(const std::string&)>& logError,
                              const LetterRules& rules = LetterRules::English());

}  // namespace Lexora
