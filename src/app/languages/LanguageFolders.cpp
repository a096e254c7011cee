// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/languages/LanguageFolders.h"

#include <filesystem>

#include "content/CatalogueFile.h"
#include "content/LetterRules.h"
#include "platform/TextAssets.h"

namespace Lexora {

namespace {

// Works out which languages can be played from the assets folder. A fixed table names the known
// ones; LanguageFolderProblem tests a language's folder, catalogue and level files in turn and
// returns the first failure as text, an empty string meaning playable. ScanLanguages runs that
// test over the table, then walks the languages folder for names the table lacks. Results are not
// kept here, so another scan reads the disk again.
constexpr const char* kLanguagesFolder = "languages";
constexpr const char* kCatalogueFile = "catalogue.json";

/// The first of the catalogue's level files that is not there; empty when all are (or
/// there are none, which `levels` says).
std::string FirstMissingLevel(const Platform::TextAssets& folder, const CatalogueFile& catalogue,
                              int& levels) {
    levels = 0;
    std::string missing;
    const auto check = [&](std::string_view name) {
        ++levels;
        // After the first missing file the disk is not asked again, but the count goes on: of
        // three names with the second absent, levels ends at 3 and missing holds the second.
        if (missing.empty() && !folder.Exists(std::string(name))) missing = name;
    };
    for (const PackInfo& pack : catalogue.packInfos)
        for (const CategoryInfo& category : pack.categoryInfos) {
            // A category may name levels through fileNames and levelFiles; both are counted.
            category.fileNames.ForEachName(
                [&](std::size_t, std::string_view name, bool) { check(name); });
            for (const TextAsset& file : category.levelFiles) check(file.name);
        }
    return missing;
}

bool IsFolder(const std::string& path) {
    // With an error code, is_directory answers false for a path it cannot examine instead of
    // throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

}  // namespace

const std::vector<LanguageInfo>& KnownLanguages() {
    // Built at the first call and kept until the program ends, so the pointers FindLanguage hands
    // out stay valid.
    static const std::vector<LanguageInfo> known = {
        {"en", "English"}, {"es", "Espa\u00f1ol"}, {"fr", "Fran\u00e7ais"}, {"de", "Deutsch"}};
    return known;
}

const LanguageInfo* FindLanguage(std::string_view code) {
    for (const LanguageInfo& language : KnownLanguages())
        if (language.code == code) return &language;
    return nullptr;
}

std::string KnownLanguageCodes() {
    std::string list;
    for (const LanguageInfo& language : KnownLanguages())
        list += (list.empty() ? "" : ", ") + language.code;
    return list;
}

// Joins any code without checking it; LanguageFolderProblem refuses unknown codes before calling
// this.
std::string LanguageFolder(std::string_view code) {
    if (code == LetterRules::kDefaultLanguage) return "";
    return std::string(kLanguagesFolder) + "/" + std::string(code);
}

std::string LanguageFolderProblem(const Platform::TextAssets& assets, std::string_view code) {
    if (code == LetterRules::kDefaultLanguage) return "";
    if (!FindLanguage(code) || !LetterRules::ForLanguage(code))
        return "\"" + std::string(code) + "\" is not a language the game knows";
    const std::string folderName = LanguageFolder(code);
    const std::string path = assets.PathOf(folderName);
    if (!IsFolder(path)) return "there is no folder " + folderName;
    // Rooted at the language's own folder: the catalogue and level names are looked up relative to
    // it, while the messages add folderName in front.
    const Platform::TextAssets folder(path);
    const std::string catalogueName = folderName + "/" + kCatalogueFile;
    const auto text = folder.Load(kCatalogueFile);
    if (!text) return catalogueName + " cannot be read";
    std::string error;
    // Only the catalogue: the levels are looked for, not read.
    const auto catalogue = ReadCatalogueFile(*text, nullptr, &error);
    if (!catalogue) return catalogueName + " is not a catalogue (" + error + ")";
    // Catches a catalogue put in the wrong folder: one naming "fr" under languages/de is refused,
    // so its words are not played under another language's code.
    if (catalogue->settings.language != code)
        return catalogueName + " is in the language \"" + catalogue->settings.language +
               "\", not \"" + std::string(code) + "\"";
    int levels = 0;
    const std::string missing = FirstMissingLevel(folder, *catalogue, levels);
    // Tested before missing, which is empty for a catalogue without levels too and would let it
    // pass as complete.
    if (levels == 0) return catalogueName + " lists no levels";
    if (!missing.empty()) return "its level file " + folderName + "/" + missing + " is missing";
    return "";
}

LanguageScan ScanLanguages(const Platform::TextAssets& assets) {
    LanguageScan scan;
    for (const LanguageInfo& language : KnownLanguages()) {
        const std::string problem = LanguageFolderProblem(assets, language.code);
        // A known language with no folder lands in neither list: it is simply not installed. A
        // problem is recorded just when the folder exists.
        if (problem.empty())
            scan.playable.push_back(language);
        else if (IsFolder(assets.PathOf(LanguageFolder(language.code))))
            scan.problems.push_back({language.code, language.name + " (" + language.code +
                                                        ") cannot be played: " + problem});
    }
    // A folder for a language without letter rules would play its words as English ones.
    const std::string root = assets.PathOf(kLanguagesFolder);
    if (!IsFolder(root)) return scan;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
        const std::string code = entry.path().filename().string();
        // Known codes were dealt with above and plain files are passed over. A folder "it" gives
        // "languages/it is not a language the game knows (it knows en, es, fr, de)".
        if (entry.is_directory(ec) && !FindLanguage(code))
            scan.problems.push_back({code, std::string(kLanguagesFolder) + "/" + code +
                                               " is not a language the game knows (it knows " +
                                               KnownLanguageCodes() + ")"});
    }
    return scan;
}

}  // namespace Lexora
