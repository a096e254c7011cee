/*
 * Checks an assets folder and reports what it finds as text or as JSON Lines. ValidateCatalogue
 * reads catalogue.json, lets CheckTree judge the packs and categories, then walks the levels in
 * catalogue order and files each problem under its level. Problems are gathered as strings in a
 * CatalogueReport rather than stopping the run, except when the catalogue cannot be read at all.
 * Both formatters and ExitCode work from that finished report alone.
 */
#include "levelgen/CatalogueValidator.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "content/Catalogue.h"
#include "content/CatalogueFile.h"
#include "levelgen/LevelRules.h"

namespace Lexora::Tools {

namespace {

constexpr const char* kCatalogueName = "catalogue.json";

// Gives none for a file that cannot be read and an empty string for an empty one, so callers must
// test the optional and not the text.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    // Opening a directory as a stream can succeed on some platforms, so anything but a regular
    // file is turned away first. The `ec` overload keeps a bad path from throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // Tests `in` and not `text`: copying an empty file sets the fail bit on `text`, which would
    // make an empty file look unreadable.
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Ids and paths come from the files under test and need not be valid UTF-8.
std::string Dump(const nlohmann::ordered_json& json) {
    // The default handler throws on invalid UTF-8; `replace` writes a replacement character
    // instead. An indent of -1 keeps the object on one line, as JSON Lines needs.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Looks only at the catalogue's own structure; the levels themselves are checked in
// ValidateCatalogue. Every problem is appended, so one run shows them all.
void CheckTree(const std::filesystem::path& assetsDir, const CatalogueFile& catalogue,
               std::vector<std::string>& errors) {
    const auto& wordFile = catalogue.settings.wordFile;
    if (wordFile.empty()) {
        errors.push_back("no wordFile");
    } else if (!ReadFile(assetsDir / wordFile)) {
        errors.push_back("wordFile " + Quoted(wordFile) + " cannot be read");
    }
    if (catalogue.packInfos.empty()) errors.push_back("no packs");
    for (size_t p = 0; p < catalogue.packInfos.size(); ++p) {
        const PackInfo& pack = catalogue.packInfos[p];
        // The 1-based position keeps packs apart in messages when names are empty or repeated.
        const std::string name = "pack " + std::to_string(p + 1) + " " + Quoted(pack.packName);
        if (pack.categoryInfos.empty()) errors.push_back(name + " has no categories");
        const float channels[] = {pack.color.r, pack.color.g, pack.color.b, pack.color.a};
        for (float channel : channels) {
            // Written as a negated range test so that NaN, which fails both comparisons, is
            // reported too.
            if (!(channel >= 0.0f && channel <= 1.0f)) {
                errors.push_back(name + " has a colour channel outside [0, 1]");
                // One message per pack is enough, however many channels are out of range.
                break;
            }
        }
        for (const CategoryInfo& category : pack.categoryInfos) {
            const std::string categoryName =
                "category " + Quoted(category.displayName) + " of " + name;
            if (category.levelFiles.empty()) errors.push_back(categoryName + " has no level files");
            if (category.coinsAwarded < 0) errors.push_back(categoryName + " has a negative prize");
        }
    }
}

}  // namespace

// Counts levels, not errors: a level with three errors adds 1.
int CatalogueReport::InvalidLevelCount() const {
    int count = 0;
    for (const LevelReport& level : levels) count += level.errors.empty() ? 0 : 1;
    return count;
}

int CatalogueReport::ExitCode() const {
    // Must come first: an unreadable catalogue also leaves an entry in `catalogueErrors`, which
    // would otherwise give 1.
    if (!readable) return 2;
    return catalogueErrors.empty() && InvalidLevelCount() == 0 ? 0 : 1;
}

CatalogueReport ValidateCatalogue(const std::filesystem::path& assetsDir) {
    CatalogueReport report;
    auto text = ReadFile(assetsDir / kCatalogueName);
    if (!text) {
        report.catalogueErrors.push_back("cannot read " + (assetsDir / kCatalogueName).string());
        // `readable` is still false here, so ExitCode gives 2 and FormatText leaves out the
        // summary line.
        return report;
    }
    std::string error;
    auto catalogue = ReadCatalogueFile(
        *text, [&](const std::string& path) { return ReadFile(assetsDir / path); }, &error);
    if (!catalogue) {
        report.catalogueErrors.push_back(error);
        return report;
    }
    report.readable = true;
    CheckTree(assetsDir, *catalogue, report.catalogueErrors);
    CreateCategoryLevelDatas(catalogue->packInfos, nullptr);

    // Holds, for each id, the file that used it first in catalogue order.
    std::map<std::string, std::string> firstFileOfId;
    for (const PackInfo& pack : catalogue->packInfos) {
        for (const CategoryInfo& category : pack.categoryInfos) {
            for (const LevelData& level : category.LevelDatas) {
                LevelReport entry;
                entry.file = level.SourceName();
                // An entry without a path has no file name to report, so its place in the category
                // stands in for one.
                if (entry.file.empty()) {
                    entry.file = "levelFiles entry " + std::to_string(level.CategoryLevelNumber) +
                                 " of category " + Quoted(category.displayName);
                }
                entry.gameLevelNumber = level.GameLevelNumber;
                entry.packLevelNumber = level.PackLevelNumber;
                entry.categoryLevelNumber = level.CategoryLevelNumber;
                // A missing level has no content to check, and its id stays out of the duplicate
                // search.
                if (level.IsMissing()) {
                    entry.errors.push_back(level.SourceName().empty()
                                               ? "level file entry is not a path"
                                               : "level file is missing or unreadable");
                } else {
                    entry.id = level.Id();
                    entry.errors = CheckLevel(level);
                    if (!entry.id.empty()) {
                        // `emplace` leaves an existing entry alone, so later copies all name the
                        // first user: if a.json, b.json and c.json share an id, b.json and c.json
                        // each report a.json, and a.json itself gets no error. Empty ids are
                        // skipped above, or levels without an id would count as duplicates of each
                        // other.
                        auto [first, fresh] = firstFileOfId.emplace(entry.id, entry.file);
                        if (!fresh) {
                            entry.errors.push_back("duplicate id " + Quoted(entry.id) +
                                                   " (first used by " + first->second + ")");
                        }
                    }
                }
                report.levels.push_back(std::move(entry));
            }
        }
    }
    return report;
}

std::string FormatText(const CatalogueReport& report) {
    std::ostringstream out;
    for (const std::string& error : report.catalogueErrors) {
        out << kCatalogueName << ": " << error << "\n";
    }
    for (const LevelReport& level : report.levels) {
        for (const std::string& error : level.errors) {
            out << level.file << " (level " << level.gameLevelNumber << ", pack level "
                << level.packLevelNumber << ", category level " << level.categoryLevelNumber
                << "): " << error << "\n";
        }
    }
    if (report.readable) {
        out << report.levels.size() << " levels checked, " << report.InvalidLevelCount()
            << " invalid, " << report.catalogueErrors.size() << " catalogue errors\n";
    }
    return out.str();
}

std::string FormatJsonLines(const CatalogueReport& report) {
    std::ostringstream out;
    // The ordered type writes keys in the order they are set below; the plain json type would sort
    // them.
    nlohmann::ordered_json catalogueLine;
    catalogueLine["file"] = kCatalogueName;
    catalogueLine["errors"] = report.catalogueErrors;
    out << Dump(catalogueLine) << "\n";
    // Valid levels get a line as well, with an empty `errors` array, unlike in FormatText.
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
    return out.str();
}

}  // namespace Lexora::Tools
