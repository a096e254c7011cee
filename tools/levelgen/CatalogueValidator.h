#pragma once
// Checks a whole assets folder: its catalogue.json and every level file the catalogue
// lists, read and numbered exactly as the game reads and numbers them.

#include <filesystem>
#include <string>
#include <vector>

namespace Lexora::Tools {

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
    /// Problems of the catalogue rather than of one level: no packs, an empty pack or
    /// category, a colour channel outside [0, 1], a negative prize, a word file that is not
    /// named or cannot be read.
    std::vector<std::string> catalogueErrors;
    std::vector<LevelReport> levels;  ///< catalogue order

    int InvalidLevelCount() const;
    /// 0 everything valid, 1 anything invalid, 2 catalogue.json unreadable.
    int ExitCode() const;
};

/// Reads `assetsDir`/catalogue.json and each level file. Besides each level's own rules
/// (LevelRules.h), a level file that is missing or unreadable, and an id already used by an
/// earlier level of the catalogue, are errors of that level.
CatalogueReport ValidateCatalogue(const std::filesystem::path& assetsDir);

/// One line per invalid level and per catalogue error, then a summary line.
std::string FormatText(const CatalogueReport& report);
/// One JSON object per line: first {"file": "catalogue.json", "errors": [...]}, then one per
/// level with "file", "id", "GameLevelNumber", "PackLevelNumber", "CategoryLevelNumber",
/// "errors".
std::string FormatJsonLines(const CatalogueReport& report);

}  // namespace Lexora::Tools
