// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's figures pack by pack, on a small catalogue whose every figure is known.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "catalogue/CatalogueFigures.h"

namespace Lexora::Tools {
namespace {

namespace fs = std::filesystem;

// Each test measures a real assets folder: SetUp makes an empty one, the test writes its level
// files and catalogue.json into it, and MeasureCatalogue reads them back from disk. TearDown
// deletes the folder, so nothing carries over to the next test.
class FiguresOfAssets : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart. Tests within one
        // process share the name, which works because they run in turn and each starts by clearing
        // the folder.
        dir = fs::temp_directory_path() / ("lexora-figures-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "levels");
    }
    void TearDown() override { fs::remove_all(dir); }
    // The path is relative to dir and its folder must already exist, since ofstream creates only
    // the file. The temporary stream closes at the end of the statement, so the text is on disk
    // before anything is measured.
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(dir / path) << text;
    }
    fs::path dir;
};

TEST_F(FiguresOfAssets, EachPackAndAllTogether) {
    // CAT across and ACT down through its A: 5 of 9 cells.
    const std::string cross =
        R"({"id": "a1", "type": 0, "letters": "TAC", "rowCount": 3, "colCount": 3, "words": [
        {"word": "CAT", "vertical": false, "rowIndex": 0, "colIndex": 0},
        {"word": "ACT", "vertical": true, "rowIndex": 0, "colIndex": 1}]})";
    // One word filling a 1 x 4 grid.
    const std::string line =
        R"({"id": "a2", "type": 0, "letters": "OTAC", "rowCount": 1, "colCount": 4, "words": [
        {"word": "TACO", "vertical": false, "rowIndex": 0, "colIndex": 0}]})";
    // Ä takes two bytes in UTF-8, so this wheel is 5 letters in 6 bytes.
    const std::string list =
        R"({"id": "b1", "type": 1, "letters": "SÄTCO", "words": [{"word": "COATS"}, {"word": "CÄT"}]})";
    Write("levels/a1.json", cross);
    Write("levels/a2.json", line);
    Write("levels/b1.json", list);
    // levels/missing.json is listed but never written.
    Write("catalogue.json", R"({"packInfos": [
      {"packName": "A", "categoryInfos": [
        {"displayName": "A1", "levelFiles": ["levels/a1.json"]},
        {"displayName": "A2", "levelFiles": ["levels/a2.json", "levels/missing.json"]}]},
      {"packName": "B", "categoryInfos": [
        {"displayName": "B1", "levelFiles": ["levels/b1.json"]}]}]})");

    CatalogueFigures figures = MeasureCatalogue(dir);
    ASSERT_TRUE(figures.readable) << figures.error;
    ASSERT_EQ(figures.packs.size(), 2u);
    const PackFigures& a = figures.packs[0];
    EXPECT_EQ(a.packName, "A");
    EXPECT_EQ(a.categories, 2);
    EXPECT_EQ(a.levels, 2);  // the missing file is left out
    EXPECT_EQ(a.gridLevels, 2);
    EXPECT_EQ(a.listLevels, 0);
    EXPECT_EQ(a.minLetters, 3);
    EXPECT_EQ(a.maxLetters, 4);
    EXPECT_DOUBLE_EQ(a.meanLetters, 3.5);
    EXPECT_EQ(a.minWords, 1);
    EXPECT_EQ(a.maxWords, 2);
    EXPECT_DOUBLE_EQ(a.meanWords, 1.5);
    // The mean runs over words, not levels: (3 + 3 + 4) / 3. Averaging the two levels' own means
    // would give 3.5.
    EXPECT_DOUBLE_EQ(a.meanWordLength, 10.0 / 3);
    EXPECT_DOUBLE_EQ(a.meanRows, 2);
    EXPECT_DOUBLE_EQ(a.meanCols, 3.5);
    EXPECT_EQ(a.maxRows, 3);
    EXPECT_EQ(a.maxCols, 4);
    // Each grid counts equally whatever its size: 55.6 % and 100 % give 77.8 %, where pooling the
    // cells (9 of 13) would give 69.2 %.
    EXPECT_NEAR(a.fillPercent, (100.0 * 5 / 9 + 100.0) / 2, 1e-9);
    EXPECT_EQ(a.fileBytes, cross.size() + line.size());

    const PackFigures& b = figures.packs[1];
    EXPECT_EQ(b.listLevels, 1);
    EXPECT_EQ(b.minLetters, 5);  // letters, not bytes
    // COATS has 5 letters and CÄT 3; counting bytes would give 4.5.
    EXPECT_DOUBLE_EQ(b.meanWordLength, 4);
    // A pack without grids reports 0, not the result of a division by zero.
    EXPECT_DOUBLE_EQ(b.fillPercent, 0);

    const PackFigures& all = figures.all;
    EXPECT_EQ(all.packName, "all");
    EXPECT_EQ(all.categories, 3);
    EXPECT_EQ(all.levels, 3);
    EXPECT_EQ(all.listLevels, 1);
    EXPECT_EQ(all.minLetters, 3);
    EXPECT_EQ(all.maxLetters, 5);
    // Five words over three levels; the mean of the two packs' means would be 1.75.
    EXPECT_DOUBLE_EQ(all.meanWords, 5.0 / 3);
    EXPECT_NEAR(all.fillPercent, a.fillPercent, 1e-9);  // grid levels only
    EXPECT_EQ(all.fileBytes, cross.size() + line.size() + list.size());

    const std::string table = FormatCatalogueFigures(figures);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(table.rfind("pack ", 0), 0u) << table;
    // The newline and the space tie the match to a whole name at the start of a row.
    EXPECT_NE(table.find("\nA "), std::string::npos) << table;
    EXPECT_NE(table.find("\nall "), std::string::npos) << table;
}

TEST_F(FiguresOfAssets, AnUnreadableCatalogueSaysWhy) {
    CatalogueFigures none = MeasureCatalogue(dir);
    EXPECT_FALSE(none.readable);
    EXPECT_NE(none.error.find("catalogue.json"), std::string::npos) << none.error;
    Write("catalogue.json", "{not json");
    CatalogueFigures broken = MeasureCatalogue(dir);
    EXPECT_FALSE(broken.readable);
    EXPECT_FALSE(broken.error.empty());
}

}  // namespace
}  // namespace Lexora::Tools
