// The catalogue validator on fixture folders: one level file per broken rule, plus sound
// files that must stay unflagged; and catalogues broken as a whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "levelgen/CatalogueValidator.h"

namespace Lexora::Tools {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = LEXORA_TOOLS_FIXTURES;

bool Mentions(const std::vector<std::string>& errors, const std::string& text) {
    for (const std::string& error : errors) {
        if (error.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(CatalogueValidator, NamesEveryBrokenFileWithItsRuleAndOnlyThose) {
    const std::map<std::string, std::string> broken = {
        {"levels/not-json.json", "not valid JSON"},
        {"levels/missing-file.json", "missing or unreadable"},
        {"levelFiles entry 3 of category \"Format\"", "not a path"},
        {"levels/no-id.json", "no id"},
        {"levels/unknown-type.json", "unknown type 7"},
        {"levels/no-letters.json", "no letters"},
        {"levels/no-words.json", "no words"},
        {"levels/duplicate-word.json", "duplicate word \"CAT\""},
        {"levels/unspellable-word.json", "\"TACT\" cannot be spelled"},
        {"levels/duplicate-id.json",
         "duplicate id \"valid-grid\" (first used by levels/valid-grid.json)"},
        {"levels/cell-outside-grid.json", "outside the 3 x 2 grid"},
        {"levels/crossing-disagrees.json", "need different letters at row 0, column 0"},
        {"levels/same-direction-overlap.json", "overlap in the same direction"},
        {"levels/accidental-word.json", "across at row 1, columns 1-2 are not one listed word"},
        {"levels/words-touch-end-to-end.json",
         "down at column 1, rows 0-3 are not one listed word"},
        {"levels/grid-too-large.json", "larger than 10 x 10"},
        {"levels/coin-outside-word.json", "coin index 3"},
    };
    CatalogueReport report = ValidateCatalogue(kFixtures / "broken_assets");
    EXPECT_EQ(report.ExitCode(), 1);
    EXPECT_EQ(report.catalogueErrors, std::vector<std::string>{});
    ASSERT_EQ(report.levels.size(), 20u);
    for (const LevelReport& level : report.levels) {
        auto expected = broken.find(level.file);
        if (expected == broken.end()) {
            EXPECT_EQ(level.errors, std::vector<std::string>{}) << level.file;
        } else {
            EXPECT_TRUE(Mentions(level.errors, expected->second))
                << level.file << " lacks \"" << expected->second << "\"";
        }
    }
    EXPECT_EQ(report.InvalidLevelCount(), static_cast<int>(broken.size()));
}

TEST(CatalogueValidator, NumbersLevelsAsTheGameDoes) {
    CatalogueReport report = ValidateCatalogue(kFixtures / "broken_assets");
    ASSERT_EQ(report.levels.size(), 20u);
    // Pack 2's second category starts after 2 levels of pack 1 and 10 of its first category.
    const LevelReport& firstOfGrid = report.levels[12];
    EXPECT_EQ(firstOfGrid.file, "levels/cell-outside-grid.json");
    EXPECT_EQ(firstOfGrid.gameLevelNumber, 13);
    EXPECT_EQ(firstOfGrid.packLevelNumber, 11);
    EXPECT_EQ(firstOfGrid.categoryLevelNumber, 1);
    EXPECT_EQ(report.levels.back().id, "valid-grid-again");
    EXPECT_EQ(report.levels.back().gameLevelNumber, 20);
}

TEST(CatalogueValidator, JsonLinesCarryTheCatalogueThenEveryLevel) {
    CatalogueReport report = ValidateCatalogue(kFixtures / "broken_assets");
    std::istringstream lines(FormatJsonLines(report));
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    auto first = nlohmann::json::parse(line);
    EXPECT_EQ(first["file"], "catalogue.json");
    EXPECT_TRUE(first["errors"].empty());
    int levels = 0;
    while (std::getline(lines, line)) {
        auto level = nlohmann::json::parse(line);
        ++levels;
        EXPECT_EQ(level["GameLevelNumber"], levels);
        for (const char* key : {"file", "id", "PackLevelNumber", "CategoryLevelNumber", "errors"}) {
            EXPECT_TRUE(level.contains(key)) << key;
        }
    }
    EXPECT_EQ(levels, 20);
}

TEST(CatalogueValidator, AnUnreadableCatalogueIsExitStatusTwo) {
    EXPECT_EQ(ValidateCatalogue(kFixtures / "unreadable_catalogue").ExitCode(), 2);
    CatalogueReport missing = ValidateCatalogue(kFixtures / "no_such_folder");
    EXPECT_EQ(missing.ExitCode(), 2);
    EXPECT_TRUE(Mentions(missing.catalogueErrors, "cannot read"));
}

class TemporaryAssets : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("lexora-tools-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "levels");
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(dir / path) << text;
    }
    fs::path dir;
};

TEST_F(TemporaryAssets, CatalogueWideProblemsAreReportedOnce) {
    Write("levels/a.json",
          R"({"id": "a", "type": 1, "letters": "TAC", "words": [{"word": "CAT"}]})");
    Write("catalogue.json", R"({"wordFile": "words/none.txt", "packInfos": [
      {"packName": "Empty", "color": [1, 1, 1, 1], "categoryInfos": []},
      {"packName": "Odd", "color": [1.5, 0, 0, 1], "categoryInfos": [
        {"displayName": "Nothing", "coinsAwarded": 5, "levelFiles": []},
        {"displayName": "Owing", "coinsAwarded": -5, "levelFiles": ["levels/a.json"]}]}]})");
    CatalogueReport report = ValidateCatalogue(dir);
    EXPECT_EQ(report.ExitCode(), 1);
    EXPECT_EQ(report.catalogueErrors,
              (std::vector<std::string>{
                  "wordFile \"words/none.txt\" cannot be read",
                  "pack 1 \"Empty\" has no categories",
                  "pack 2 \"Odd\" has a colour channel outside [0, 1]",
                  "category \"Nothing\" of pack 2 \"Odd\" has no level files",
                  "category \"Owing\" of pack 2 \"Odd\" has a negative prize",
              }));
    ASSERT_EQ(report.levels.size(), 1u);
    EXPECT_EQ(report.levels[0].errors, std::vector<std::string>{});
}

TEST_F(TemporaryAssets, NoPacksAndNoWordFileAreErrors) {
    Write("catalogue.json", R"({"packInfos": []})");
    CatalogueReport report = ValidateCatalogue(dir);
    EXPECT_EQ(report.ExitCode(), 1);
    EXPECT_EQ(report.catalogueErrors, (std::vector<std::string>{"no wordFile", "no packs"}));
}

}  // namespace
}  // namespace Lexora::Tools
