// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks a whole assets folder: its catalogue.json and every level file the catalogue
// lists, read and numbered exactly as the game reads and numbers them.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/ShippedFileChecks.h"

namespace Lexora::Tools {

class ContentPolicy;

/// The fullest wheel the play field lays out: ten letters on its largest circle (450 units
/// across) leave about 140 units between neighbours, about a fingertip.
constexpr int kMaxWheelLetters = 10;
/// The most words a level may have. The list board stacks words in at most three columns,
/// and the board area (1920 less the top bar's 170, the play area's 930 and 30 of gaps:
/// 790 units) holds seven rows of 96-unit cells with their 14-unit gaps, so three columns of
/// seven words show at full cell height; beyond that every cell shrinks. Grid levels keep
/// the same limit, so a level can be turned from one board type into the other.
constexpr int kMaxWordsPerLevel = 21;

/// The catalogue's own rules, beyond what makes each level playable.
struct CatalogueRules {
    /// Lower-case words no level may ask for (ReadBlocklist reads such a list).
    std::set<std::string> blockedWords;
    /// The content policy, when checked (it must outlive the validation): every level word
    /// and every word of the common list (the daily puzzle's) must be one the policy lets
    /// into levels, and every word of the extra-word list one it lets pay.
    const ContentPolicy* policy = nullptr;
    /// The share of list levels the catalogue keeps (about one in five), and how far the
    /// share may stray from it before a warning.
    double listShare = 0.2;
    double listShareTolerance = 0.05;
    /// A share means little over a few levels: smaller catalogues are not held to it.
    int minLevelsForListShare = 100;
};

/// The words of a blocklist file: one per line, lines starting with '#' and blank lines
/// skipped, lower-cased; each word also blocks its plain plural (word + "s"), as the
/// word-list builder does. None if the file cannot be read.
std::optional<std::set<std::string>> ReadBlocklist(const std::filesystem::path& path);

struct LevelReport {
    std::string file;  ///< the catalogue's path for the level, relative to the assets folder
    std::string id;
    int gameLevelNumber = 0;
    int packLevelNumber = 0;
    int categoryLevelNumber = 0;
    std::vector<std::string> errors;
};

struct CatalogueReport {
    /// False when catalogue.json itself cannot be read or is not a JSON object.
    bool readable = false;
    /// Problems of the catalogue rather than of one level: no packs, a pack without
    /// categories, a colour channel outside [0, 1], a negative prize or price, a frame rate or
    /// multi-hint count that is not above 0, a word file that is not named, lies outside the
    /// assets folder, cannot be read or holds no word, a save name outside the data folder.
    std::vector<std::string> catalogueErrors;
    /// Legal content worth a look: a category without levels (the pack list says so), a
    /// share of list levels away from CatalogueRules::listShare.
    std::vector<std::string> catalogueWarnings;
    std::vector<LevelReport> levels;  ///< catalogue order
    /// The other shipped files the game reads (ShippedFileChecks.h).
    std::vector<FileReport> files;

    int InvalidLevelCount() const;
    /// 0 everything valid (warnings allowed), 1 anything invalid, 2 catalogue.json unreadable.
    int ExitCode() const;
};

/// Reads `assetsDir`/catalogue.json and each file it names, through the game's own text
/// assets, so a path the game refuses (absolute, or with "..") is refused here too and
/// nothing outside the assets folder is read. Besides each level's own rules
/// (LevelRules.h), a level file that is missing, unreadable or outside the assets folder,
/// more than kMaxWheelLetters letters or kMaxWordsPerLevel words, an id already used by
/// an earlier level of the catalogue, the same letters (in any order and case) as an earlier
/// level of the same pack, a word of `rules.blockedWords` and a word the policy keeps out of
/// levels, are errors of that level; common or extra words the policy refuses are
/// catalogue errors.
CatalogueReport ValidateCatalogue(const std::filesystem::path& assetsDir,
                                  const CatalogueRules& rules = {});

/// One line per invalid level, per catalogue error and per warning, and per problem of the
/// other shipped files, then a summary line.
std::string FormatText(const CatalogueReport& report);
/// One JSON object per line: first {"file": "catalogue.json", "errors": [...],
/// "warnings": [...]}, then one per level with "file", "id", "GameLevelNumber",
/// "PackLevelNumber", "CategoryLevelNumber", "errors"; last one per other shipped file
/// checked, with "file" and "errors".
std::string FormatJsonLines(const CatalogueReport& report);

}  // namespace Lexora::Tools
