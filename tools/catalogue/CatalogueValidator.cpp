// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/CatalogueValidator.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "catalogue/ContentPolicy.h"
#include "content/Catalogue.h"
#include "content/CatalogueFile.h"
#include "content/LetterRules.h"
#include "content/Utf8.h"
#include "content/WordList.h"
#include "levelgen/LevelRules.h"
#include "platform/TextAssets.h"

namespace Lexora::Tools {

using namespace LevelGen;

namespace {

constexpr const char* kCatalogueName = "catalogue.json";

// None means the file could not be read, while an empty file gives an empty text. Callers rely on
// the difference: an empty blocklist is valid, a missing one is not.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    // Turns away directories as well as missing paths, since some platforms let a stream open a
    // directory. With the error_code a failed lookup gives false instead of an exception.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Ids and paths come from the files under test and need not be valid UTF-8.
std::string Dump(const nlohmann::ordered_json& json) {
    // An indent of -1 keeps each object on one line, as FormatJsonLines needs. The replace handler
    // puts a replacement character where bytes are not valid UTF-8; the default handler would
    // throw and lose the whole report.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

using Platform::TextAssets;

// Stops at the first problem, as each test needs the one before it to have passed. The path is
// tested before loading so that one leading outside the folder gets its own message instead of
// "cannot be read".
void CheckWordFile(const TextAssets& assets, const std::string& wordFile,
                   std::vector<std::string>& errors) {
    const std::string name = "wordFile " + Quoted(wordFile);
    if (wordFile.empty()) return errors.push_back("no wordFile");
    if (!TextAssets::IsInsideAssets(wordFile))
        return errors.push_back(name + " leaves the assets folder");
    const auto text = assets.Load(wordFile);
    if (!text) return errors.push_back(name + " cannot be read");
    // Read as the game reads it; a blank line yields the empty text, which is no word.
    WordSet words;
    AddWordFileLines(*text, words);
    // The empty text is discounted by comparing against 1 when it is in the set. A file of blank
    // lines has size 1 and is reported; one word and a blank line make 2 and pass; an empty file
    // has 0 and is reported.
    if (words.Size() == (words.Contains("") ? 1u : 0u)) errors.push_back(name + " has no words");
}

void CheckSettings(const TextAssets& assets, const GameSettings& settings,
                   std::vector<std::string>& errors) {
    CheckWordFile(assets, settings.wordFile, errors);
    // The save name is joined to the data folder the way asset names are to theirs.
    if (settings.saveFileName.empty()) {
        errors.push_back("saveFileName is empty");
    } else if (!TextAssets::IsInsideAssets(settings.saveFileName)) {
        errors.push_back("saveFileName " + Quoted(settings.saveFileName) +
                         " leaves the data folder");
    }
    // Each entry pairs the key as the error names it with its value, so a new setting needs one
    // more entry here. A value of 0 is refused in this table but accepted in the next.
    const std::pair<const char*, int> aboveZero[] = {
        {"targetFrameRate", settings.targetFrameRate},
        {"numToShowForMultiHint", settings.numToShowForMultiHint},
    };
    for (const auto& [key, value] : aboveZero)
        if (value <= 0)
            errors.push_back(std::string(key) + " " + std::to_string(value) + " is not above 0");
    const std::pair<const char*, int> notNegative[] = {
        {"coinsToStart", settings.coinsToStart},
        {"coinsMultiplier", settings.coinsMultiplier},
        {"coinCostPerHint", settings.coinCostPerHint},
        {"coinCostPerTargetHint", settings.coinCostPerTargetHint},
        {"coinCostPerMultiHint", settings.coinCostPerMultiHint},
        {"numLevelsTillAd", settings.numLevelsTillAd},
        {"numLevelsTillFirstAd", settings.numLevelsTillFirstAd},
        {"numLevelsTillAdHigher", settings.numLevelsTillAdHigher},
    };
    for (const auto& [key, value] : notNegative)
        if (value < 0)
            errors.push_back(std::string(key) + " " + std::to_string(value) + " is negative");
}

void CheckTree(const CatalogueFile& catalogue, std::vector<std::string>& errors,
               std::vector<std::string>& warnings) {
    if (catalogue.packInfos.empty()) errors.push_back("no packs");
    for (size_t p = 0; p < catalogue.packInfos.size(); ++p) {
        const PackInfo& pack = catalogue.packInfos[p];
        // The position, counted from 1, tells apart packs whose names are empty or the same.
        const std::string name = "pack " + std::to_string(p + 1) + " " + Quoted(pack.packName);
        if (pack.categoryInfos.empty()) errors.push_back(name + " has no categories");
        const float channels[] = {pack.color.r, pack.color.g, pack.color.b, pack.color.a};
        for (float channel : channels) {
            // Written as a negated range test so that NaN fails too: its comparisons are all
            // false, and a test for below 0 or above 1 would let it through. The break leaves one
            // error per pack, however many channels are off.
            if (!(channel >= 0.0f && channel <= 1.0f)) {
                errors.push_back(name + " has a colour channel outside [0, 1]");
                break;
            }
        }
        for (const CategoryInfo& category : pack.categoryInfos) {
            const std::string categoryName =
                "category " + Quoted(category.displayName) + " of " + name;
            // A category without levels is a warning and leaves the exit code alone, whereas a
            // pack without categories is an error.
            if (category.LevelCount() == 0)
                warnings.push_back(categoryName + " has no level files");
            if (category.coinsAwarded < 0) errors.push_back(categoryName + " has a negative prize");
        }
    }
}

// One key for every wheel of the same letters: the code points case-folded, then sorted.
std::u32string LetterMultiset(const LevelData& level) {
    std::u32string letters = level.WheelLetters();
    // Folding must come before sorting, because capitals sort ahead of small letters. "Tea" and
    // "eat" both become "aet" this way; sorted first, "Tea" would end as "tae" and the match would
    // be missed.
    for (char32_t& letter : letters) letter = Utf8::FoldCase(letter);
    std::sort(letters.begin(), letters.end());
    return letters;
}

// Where a set of letters first appeared in a pack, so that the error on a later level can point
// back to it.
struct LevelRef {
    std::string file;
    int packLevelNumber = 0;
};

void CheckListShare(const CatalogueRules& rules, int lists, int levels,
                    std::vector<std::string>& warnings) {
    // The second test guards the division below when the rules set the minimum to 0 or less.
    if (levels < rules.minLevelsForListShare || levels <= 0) return;
    const double share = static_cast<double>(lists) / levels;
    // With the default rules the share may lie between 0.15 and 0.25. In 200 levels, 40 list
    // levels give 0.20 and pass without a word, while 60 give 0.30 and bring the warning "60 of
    // 200 levels are list levels (30.0 %, aim 20 %)".
    if (share >= rules.listShare - rules.listShareTolerance &&
        share <= rules.listShare + rules.listShareTolerance)
        return;
    char text[160];
    std::snprintf(text, sizeof text, "%d of %d levels are list levels (%.1f %%, aim %.0f %%)",
                  lists, levels, 100.0 * share, 100.0 * rules.listShare);
    warnings.push_back(text);
}

// The words of a word file the policy refuses, as one error naming the first few.
void CheckWordFilePolicy(const TextAssets& assets, const std::string& file, bool paying,
                         const ContentPolicy& policy, std::vector<std::string>& errors) {
    constexpr int kNamed = 12;
    const auto text = assets.Load(file);
    if (!text) return;  // CheckWordFile reports the word file; the common list may be absent
    std::istringstream lines(*text);
    std::vector<std::string> refused;
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        // Trimming also removes the carriage return that getline leaves on files with Windows line
        // ends. For two spaces, "cat" and a carriage return, first is 2 and the last kept position
        // is 4, so three characters are taken. The last position exists because first was found.
        const std::string word = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        // The flag picks the question put to the policy: whether the word may pay as an extra
        // word, or whether it may stand in a level.
        if (paying ? !policy.AllowsExtraWord(word) : !policy.AllowsLevelWord(word))
            refused.push_back(word + " (" + ContentPolicy::Name(policy.ClassOf(word)) + ")");
    }
    if (refused.empty()) return;
    std::string named;
    // With 14 refused words the error gives the full count of 14, names the first 12 in file order
    // and ends in ", ...".
    for (size_t i = 0; i < refused.size() && i < kNamed; ++i) named += (i ? ", " : "") + refused[i];
    if (refused.size() > kNamed) named += ", ...";
    errors.push_back(Quoted(file) + " holds " + std::to_string(refused.size()) + " word" +
                     (refused.size() == 1 ? "" : "s") +
                     (paying ? " that must never pay: " : " the policy keeps out of levels: ") +
                     named);
}

}  // namespace

std::optional<std::set<std::string>> ReadBlocklist(const std::filesystem::path& path) {
    const auto text = ReadFile(path);
    if (!text) return std::nullopt;
    std::set<std::string> words;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find_first_not_of(" \t\r");
        // A comment may be indented, since the '#' is looked for at the first character that is
        // not blank.
        if (first == std::string::npos || line[first] == '#') continue;
        const auto last = line.find_last_not_of(" \t\r");
        // ValidateCatalogue lower-cases each level word with the same function before it looks it
        // up, so the two must stay in step. The line "Cat" stores "cat" and "cats".
        const std::string word = Utf8::ToLower(line.substr(first, last - first + 1));
        words.insert(word);
        words.insert(word + "s");
    }
    return words;
}

int CatalogueReport::InvalidLevelCount() const {
    int count = 0;
    // Counts levels, not errors: a level with three errors adds 1.
    for (const LevelReport& level : levels) count += level.errors.empty() ? 0 : 1;
    return count;
}

int CatalogueReport::ExitCode() const {
    // Has to come first. An unreadable catalogue also leaves an entry in catalogueErrors, so the
    // test below would return 1 for it instead of 2.
    if (!readable) return 2;
    const bool filesOk = std::all_of(files.begin(), files.end(),
                                     [](const FileReport& f) { return f.errors.empty(); });
    return catalogueErrors.empty() && InvalidLevelCount() == 0 && filesOk ? 0 : 1;
}

// Problems are collected, not thrown, and the checks carry on past them. Only an unreadable
// catalogue ends the run early, with readable still false, which ExitCode turns into 2 and
// FormatText into a text without a summary line.
CatalogueReport ValidateCatalogue(const std::filesystem::path& assetsDir,
                                  const CatalogueRules& rules) {
    CatalogueReport report;
    auto text = ReadFile(assetsDir / kCatalogueName);
    if (!text) {
        report.catalogueErrors.push_back("cannot read " + (assetsDir / kCatalogueName).string());
        return report;
    }
    const TextAssets assets(assetsDir.string());
    std::string error;
    auto catalogue = ReadCatalogueFile(
        *text, [&](const std::string& path) { return assets.Load(path); }, &error);
    if (!catalogue) {
        report.catalogueErrors.push_back(error);
        return report;
    }
    report.readable = true;
    CheckSettings(assets, catalogue->settings, report.catalogueErrors);
    // The game reads a catalogue of a language it has no rules for as English, and says so.
    if (!LetterRules::ForLanguage(catalogue->settings.language))
        report.catalogueErrors.push_back("language " + Quoted(catalogue->settings.language) +
                                         " is not one the game knows (en, es, fr, de)");
    // The policy is optional, and a null pointer skips these checks and the one on level words.
    // The flag is true for the extra words, which pay, and false for the daily puzzle's list,
    // which is held to the rule for level words.
    if (rules.policy) {
        CheckWordFilePolicy(assets, catalogue->settings.wordFile, true, *rules.policy,
                            report.catalogueErrors);
        CheckWordFilePolicy(assets, catalogue->settings.dailyPuzzleWordFile, false, *rules.policy,
                            report.catalogueErrors);
    }
    CheckTree(*catalogue, report.catalogueErrors, report.catalogueWarnings);
    // The loops below walk the LevelDatas of each category and read the three level numbers from
    // them, so this has to come first.
    CreateCategoryLevelDatas(catalogue->packInfos, nullptr);

    // Ids must be unique across the whole catalogue, so this map outlives the pack loop. The map
    // of letters is made anew for each pack, which lets two packs share a wheel.
    std::map<std::string, std::string> firstFileOfId;
    int listLevels = 0;
    int readLevels = 0;
    for (const PackInfo& pack : catalogue->packInfos) {
        std::map<std::u32string, LevelRef> firstOfLetters;
        for (const CategoryInfo& category : pack.categoryInfos) {
            for (const LevelData& level : category.LevelDatas) {
                LevelReport entry;
                entry.file = level.SourceName();
                // An entry without a path is named by its number and category instead, so that its
                // error can still be traced in the catalogue.
                if (entry.file.empty()) {
                    entry.file = "levelFiles entry " + std::to_string(level.CategoryLevelNumber) +
                                 " of category " + Quoted(category.displayName);
                }
                entry.gameLevelNumber = level.GameLevelNumber;
                entry.packLevelNumber = level.PackLevelNumber;
                entry.categoryLevelNumber = level.CategoryLevelNumber;
                if (level.IsMissing()) {
                    // The order of the cases matters: an empty path is ruled out before the folder
                    // test, and a path outside the folder before the file is called missing. A
                    // missing level goes on to none of the checks below and is left out of the
                    // list share.
                    entry.errors.push_back(level.SourceName().empty()
                                               ? "level file entry is not a path"
                                           : !TextAssets::IsInsideAssets(level.SourceName())
                                               ? "level file path " + Quoted(level.SourceName()) +
                                                     " leaves the assets folder"
                                               : "level file is missing or unreadable");
                } else {
                    entry.id = level.Id();
                    // This assigns the list, so it has to precede the checks below, which append
                    // to it. Placed after them it would wipe out their errors.
                    entry.errors = CheckLevel(level);
                    // Letters as the wheel lays them out, by the language's rules: STRAßE's
                    // wheel has seven.
                    const int letters = static_cast<int>(level.WheelLetters().size());
                    // The limit itself is allowed: ten letters pass, eleven are an error.
                    if (letters > kMaxWheelLetters)
                        entry.errors.push_back(std::to_string(letters) +
                                               " wheel letters (at most " +
                                               std::to_string(kMaxWheelLetters) + ")");
                    const std::size_t words = level.Words().size();
                    if (words > static_cast<std::size_t>(kMaxWordsPerLevel))
                        entry.errors.push_back(std::to_string(words) + " words (at most " +
                                               std::to_string(kMaxWordsPerLevel) + ")");
                    // Levels with an empty id are not entered, or the second of them would be
                    // reported as a duplicate of the first.
                    if (!entry.id.empty()) {
                        // emplace leaves an existing entry as it is, so a third level with the
                        // same id is also told of the first file, not the second. The map of
                        // letters below works the same way.
                        auto [first, fresh] = firstFileOfId.emplace(entry.id, entry.file);
                        if (!fresh) {
                            entry.errors.push_back("duplicate id " + Quoted(entry.id) +
                                                   " (first used by " + first->second + ")");
                        }
                    }
                    if (!level.WheelLetters().empty()) {
                        auto [first, fresh] = firstOfLetters.emplace(
                            LetterMultiset(level), LevelRef{entry.file, entry.packLevelNumber});
                        if (!fresh) {
                            entry.errors.push_back(
                                "same letters as " + first->second.file + " (pack level " +
                                std::to_string(first->second.packLevelNumber) + ")");
                        }
                    }
                    for (const WordData& word : level.Words()) {
                        // The blocklist and the policy are asked separately, so a word that both
                        // refuse gives the level two errors.
                        if (rules.blockedWords.count(Utf8::ToLower(word.Word)))
                            entry.errors.push_back("word " + Quoted(word.Word) +
                                                   " is on the blocklist");
                        if (rules.policy && !rules.policy->AllowsLevelWord(word.Word))
                            entry.errors.push_back(
                                "word " + Quoted(word.Word) + " is kept out of levels (" +
                                ContentPolicy::Name(rules.policy->ClassOf(word.Word)) + ")");
                    }
                    // Levels with errors count here too, as the share is taken over the levels
                    // that could be read, not over the valid ones.
                    ++readLevels;
                    if (level.LevelType() == LevelData::List) ++listLevels;
                }
                // Valid levels are stored as well, with an empty error list. FormatJsonLines
                // writes a line for each of them, and the summary counts them as checked.
                report.levels.push_back(std::move(entry));
            }
        }
    }
    // Needs the totals of all packs, so it can run only once the loops are done.
    CheckListShare(rules, listLevels, readLevels, report.catalogueWarnings);
    report.files = CheckShippedFiles(assets);
    return report;
}

std::string FormatText(const CatalogueReport& report) {
    std::ostringstream out;
    for (const std::string& error : report.catalogueErrors) {
        out << kCatalogueName << ": " << error << "\n";
    }
    for (const std::string& warning : report.catalogueWarnings) {
        out << kCatalogueName << ": warning: " << warning << "\n";
    }
    for (const LevelReport& level : report.levels) {
        // A level with several errors gets a line for each, with its file and numbers repeated,
        // and a valid level gets none.
        for (const std::string& error : level.errors) {
            out << level.file << " (level " << level.gameLevelNumber << ", pack level "
                << level.packLevelNumber << ", category level " << level.categoryLevelNumber
                << "): " << error << "\n";
        }
    }
    for (const FileReport& file : report.files)
        for (const std::string& error : file.errors) out << file.file << ": " << error << "\n";
    // Without a readable catalogue no level was checked, and a count of 0 invalid would look like
    // success. Errors of the other shipped files are listed above but are not part of these
    // totals.
    if (report.readable) {
        out << report.levels.size() << " levels checked, " << report.InvalidLevelCount()
            << " invalid, " << report.catalogueErrors.size() << " catalogue errors, "
            << report.catalogueWarnings.size() << " warnings\n";
    }
    return out.str();
}

std::string FormatJsonLines(const CatalogueReport& report) {
    std::ostringstream out;
    // ordered_json writes keys in the order they are assigned, so the assignments here and below
    // fix the layout of each line.
    nlohmann::ordered_json catalogueLine;
    catalogueLine["file"] = kCatalogueName;
    catalogueLine["errors"] = report.catalogueErrors;
    catalogueLine["warnings"] = report.catalogueWarnings;
    out << Dump(catalogueLine) << "\n";
    // Levels without errors are written too, with "errors" as an empty array, so a reader of the
    // output sees the whole catalogue and not just its problems.
    for (const LevelReport& level : report.levels) {
        nlohmann::ordered_json line;
        line["file"] = level.file;
        line["id"] = level.id;
        line["GameLevelNumber"] = level.gameLevelNumber;
        line["PackLevelNumber"] = level.packLevelNumber;
        line["CategoryLevelNumber"] = level.categoryLevelNumber;
        line["errors"] = level.errors;
        out << Dump(line) << "\n";
    }
    for (const FileReport& file : report.files) {
        nlohmann::ordered_json line;
        line["file"] = file.file;
        line["errors"] = file.errors;
        out << Dump(line) << "\n";
    }
    return out.str();
}

}  // namespace Lexora::Tools
