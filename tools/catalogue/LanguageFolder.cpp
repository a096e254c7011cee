// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/LanguageFolder.h"

#include "content/CatalogueFile.h"
#include "platform/TextAssets.h"

namespace Lexora::Tools {

// Reads a catalogue through the game's own reader and keeps just the settings that choose a word
// list and its spelling. A failed load and a failed parse both return none, with the reason
// written if the caller gave a place for it.
std::optional<LanguageFolder> ReadLanguageFolder(const std::filesystem::path& assetsDir,
                                                 std::string* error) {
    const Platform::TextAssets assets(assetsDir.string());
    const auto text = assets.Load("catalogue.json");
    if (!text) {
        if (error) *error = "cannot read " + (assetsDir / "catalogue.json").string();
        return std::nullopt;
    }
    std::string problem;
    const auto catalogue = ReadCatalogueFile(
        *text, [&](const std::string& path) { return assets.Load(path); }, &problem);
    if (!catalogue) {
        if (error) *error = (assetsDir / "catalogue.json").string() + ": " + problem;
        return std::nullopt;
    }
    LanguageFolder folder;
    folder.language = catalogue->settings.language;
    // Null rules still make a successful result, so callers have to test the pointer before using
    // it.
    folder.rules = LetterRules::ForLanguage(folder.language);
    folder.commonWordFile = catalogue->settings.dailyPuzzleWordFile;
    return folder;
}

}  // namespace Lexora::Tools
