// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The configured catalogue file ("catalogue.json" in the assets folder): the catalogue tree
// and the game controller's settings. Keys are the settings' own field names; a setting
// that is absent keeps its default below. Level files are named relative to the assets
// folder and read through a loader, so the reader needs no engine (the level tool shares it).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/Catalogue.h"

namespace Lexora {

/// The game controller's configured settings, with the defaults a controller has before
/// configuration.
struct GameSettings {
    int targetFrameRate = 60;
    /// The controller's save id and the name of its legacy save file.
    std::string saveFileName = "save";
    /// The extra-words list, relative to the assets folder.
    std::string wordFile;
    int coinsToStart = 500;
    int coinsMultiplier = 1;
    int coinCostPerHint = 10;
    int coinCostPerTargetHint = 25;
    int coinCostPerMultiHint = 50;
    int numToShowForMultiHint = 5;
    int numLevelsTillAd = 3;
    int numLevelsTillFirstAd = 1;
    int numLevelsTillAdHigher = 2;
    bool debugDisableLocking = false;
    /// Coins paid for the first solve of each day's daily puzzle (times coinsMultiplier).
    int dailyPuzzleCoins = 50;
    /// The common-word list the daily puzzle is made from, relative to the assets folder.
    std::string dailyPuzzleWordFile = "words/common_words.txt";
    /// The code of the language the levels and word lists are in: it picks the letter rules
    /// (LetterRules::ForLanguage) the wheel, the board and the matching follow.
    std::string language = std::string(LetterRules::kDefaultLanguage);
};

struct CatalogueFile {
    GameSettings settings;
    std::vector<PackInfo> packInfos;
};

/// Parses the catalogue text. None (with the reason in error) when the text is not a JSON
/// object. Every category takes the letter rules of the catalogue's language. No level file is
/// read: each path entry keeps the loader, which reads it when its level is first needed; an entry
/// that is not a path stays in the list without text (a missing entry), as does every entry when
/// there is no loader.
std::optional<CatalogueFile> ReadCatalogueFile(const std::string& text,
                                               const LevelFileLoader& loader,
                                               std::string* error = nullptr);

}  // namespace Lexora
