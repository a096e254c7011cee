// SPDX-License-Identifier: GPL-3.0-or-later
// The validator's checks of the shipped files besides the catalogue: the services' settings
// and the definitions, read as the game reads them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue/CatalogueValidator.h"
#include "catalogue/ShippedFileChecks.h"
#include "platform/TextAssets.h"

namespace Lexora::Tools {
namespace {

namespace fs = std::filesystem;

TEST(ShippedFileChecks, TheShippedSettingsAndDefinitionsPass) {
    const auto reports = CheckShippedFiles(Platform::TextAssets(LEXORA_ASSETS_DIR));
    // A report comes back for a file without errors too, so the count catches a file that was
    // skipped, which the loop below would pass over silently.
    ASSERT_EQ(reports.size(), 2u) << "both files are shipped";
    for (const FileReport& report : reports)
        EXPECT_EQ(report.errors, std::vector<std::string>{}) << report.file;
}

// Files that would stop or degrade every start fail validation, named with their reason.
TEST(ShippedFileChecks, DamagedFilesFailTheValidation) {
    // The process id keeps parallel runs apart. A failed ASSERT returns before the final cleanup,
    // so leftovers are cleared first.
    const fs::path dir = fs::temp_directory_path() / ("lexora-shipped-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "words");
    // The temporary stream closes at the end of the statement, so the text is on disk before any
    // check reads it; a second write to a path replaces the first.
    const auto write = [&dir](const std::string& path, const std::string& text) {
        std::ofstream(dir / path) << text;
    };
    write("catalogue.json", R"({"packInfos": []})");
    // 1e400 is valid JSON grammar but exceeds the largest double, about 1.8e308.
    write("settings.json", R"({"x":1e400})");
    write("words/definitions.txt", "lexora-definitions 1\nnot a section\n");
    CatalogueReport report = ValidateCatalogue(dir);
    EXPECT_EQ(report.ExitCode(), 1);
    const std::string text = FormatText(report);
    EXPECT_NE(text.find("settings.json: not valid JSON (a number out of range)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("words/definitions.txt: "), std::string::npos) << text;
    EXPECT_NE(FormatJsonLines(report).find(R"({"file":"settings.json","errors":[)"),
              std::string::npos);

    // The braces balance, 100000 each way, so only the depth is at fault.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "{\"a\":";
    write("settings.json", deep + "1" + std::string(100000, '}'));
    // mkfifo fails if the path exists, so the regular file goes first. Opening a FIFO to read
    // normally blocks until a writer comes.
    fs::remove(dir / "words/definitions.txt");
    ASSERT_EQ(::mkfifo((dir / "words/definitions.txt").c_str(), 0600), 0);
    const auto reports = CheckShippedFiles(Platform::TextAssets(dir.string()));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].errors,
              std::vector<std::string>{"the document nests deeper than 64 levels"});
    EXPECT_EQ(reports[1].errors,
              std::vector<std::string>{"cannot be read: it is not a regular file"});
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Lexora::Tools
