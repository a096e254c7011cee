// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/ShippedFileChecks.h"

#include <string_view>

#include "content/Definitions.h"
#include "platform/FileSystem.h"
#include "platform/TextAssets.h"
#include "services/ServiceSettings.h"

namespace Lexora::Tools {

namespace {

// Runs the settings and definitions through the parsers the game uses and gathers what they object
// to. CheckShippedFiles asks Missing first and calls a check just for a file that is present, so
// an absent one yields no report. A present file yields a report even when its error list is
// empty.
bool Missing(const Platform::TextAssets& assets, const std::string& file) {
    return Platform::FileSystem::KindOf(assets.PathOf(file)) == Platform::FileSystem::Kind::Missing;
}

FileReport CheckServiceSettings(const Platform::TextAssets& assets) {
    FileReport report{ServiceSettingsLoader::kFileName, {}};
    std::string problem;
    const auto text =
        Platform::FileSystem::ReadAll(assets.PathOf(ServiceSettingsLoader::kFileName), &problem);
    if (!text) {
        report.errors.push_back("cannot be read: " + problem);
        return report;
    }
    const std::string prefix = report.file + ": ";
    // The report carries the file name itself, so a leading "name: " is cut from the parser's
    // message; a message without it is kept whole.
    for (std::string error : ServiceSettingsLoader::Parse(*text, std::nullopt, report.file).errors)
        report.errors.push_back(error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error);
    return report;
}

FileReport CheckDefinitions(const Platform::TextAssets& assets) {
    FileReport report{std::string(Definitions::kAssetPath), {}};
    std::string problem;
    auto text = Platform::FileSystem::ReadAll(assets.PathOf(report.file), &problem);
    if (!text) {
        report.errors.push_back("cannot be read: " + problem);
        return report;
    }
    // The text is moved into the parser and must not be used afterwards; problem then holds the
    // reason if parsing failed.
    if (!Definitions::Parse(std::move(*text), &problem)) report.errors.push_back(problem);
    return report;
}

}  // namespace

std::vector<FileReport> CheckShippedFiles(const Platform::TextAssets& assets) {
    std::vector<FileReport> reports;
    // Something other than a file under this name is not Missing, so it goes on to the check and
    // is reported as an error there.
    if (!Missing(assets, ServiceSettingsLoader::kFileName))
        reports.push_back(CheckServiceSettings(assets));
    if (!Missing(assets, std::string(Definitions::kAssetPath)))
        reports.push_back(CheckDefinitions(assets));
    return reports;
}

}  // namespace Lexora::Tools
