// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue validator on fixture folders: one level file per broken rule, plus sound
// files that must stay unflagged; and catalogues broken as a whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "catalogue/CatalogueValidator.h"
#include "catalogue/ContentPolicy.h"

namespace Lexora::Tools {
namespace {

namespace fs = std::filesystem;

// The build must define LEXORA_TOOLS_FIXTURES as a path string. Tests on these folders only hand
// them to ValidateCatalogue; tests that need to write files make a folder of their own under the
// system's temporary directory.
const fs::path kFixtures = LEXORA_TOOLS_FIXTURES;

// Looks for the text anywhere within a message, so a caller can give just the part that names the
// rule. An empty list mentions nothing and gives false.
bool Mentions(const std::vector<std::string>& errors, const std::string& text) {
    for (const std::string& error : errors) {
        if (error.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(CatalogueValidator, NamesEveryBrokenFileWithItsRuleAndOnlyThose) {
    // The keys are compared with LevelReport::file. That is normally the path from the catalogue,
    // but an entry that is not a path has none, so its report is known by its position and
    // category instead.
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
    // Faults in level files stay in their own reports: they make the exit status 1 without adding
    // anything to the catalogue's list.
    EXPECT_EQ(report.catalogueErrors, std::vector<std::string>{});
    ASSERT_EQ(report.levels.size(), 20u);
    // Looks both ways: a file outside the map must have no errors at all, while a file in it must
    // have at least the expected one and may have more.
    for (const LevelReport& level : report.levels) {
        auto expected = broken.find(level.file);
        if (expected == broken.end()) {
            EXPECT_EQ(level.errors, std::vector<std::string>{}) << level.file;
        } else {
            EXPECT_TRUE(Mentions(level.errors, expected->second))
                << level.file << " lacks \"" << expected->second << "\"";
        }
    }
    // The loop sees only files that are in the report, so a broken file that never got there would
    // pass unnoticed. The count closes that gap: 17 of the 20 entries must be invalid.
    EXPECT_EQ(report.InvalidLevelCount(), static_cast<int>(broken.size()));
}

TEST(CatalogueValidator, NumbersLevelsAsTheGameDoes) {
    CatalogueReport report = ValidateCatalogue(kFixtures / "broken_assets");
    ASSERT_EQ(report.levels.size(), 20u);
    // Pack 2's second category starts after 2 levels of pack 1 and 10 of its first category.
    const LevelReport& firstOfGrid = report.levels[12];
    // Index 12 is the thirteenth entry: 2 + 10 levels come before it in the game and 10 in its
    // pack, which gives 13, 11 and 1. Entries that are broken or missing take up a number like the
    // others.
    EXPECT_EQ(firstOfGrid.file, "levels/cell-outside-grid.json");
    EXPECT_EQ(firstOfGrid.gameLevelNumber, 13);
    EXPECT_EQ(firstOfGrid.packLevelNumber, 11);
    EXPECT_EQ(firstOfGrid.categoryLevelNumber, 1);
    EXPECT_EQ(report.levels.back().id, "valid-grid-again");
    EXPECT_EQ(report.levels.back().gameLevelNumber, 20);
}

// The output is one JSON object per line, so each line has to parse alone. The catalogue's own
// line comes first and has no level number.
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
        // The counter is raised before the comparison, so the numbers must run from 1 to 20 in
        // order and without gaps, broken files included.
        EXPECT_EQ(level["GameLevelNumber"], levels);
        // The keys must be there for every level, even one whose file could not be parsed and so
        // has no id to give.
        for (const char* key : {"file", "id", "PackLevelNumber", "CategoryLevelNumber", "errors"}) {
            EXPECT_TRUE(level.contains(key)) << key;
        }
    }
    EXPECT_EQ(levels, 20);
}

// Status 2 means that the catalogue itself could not be read, whereas 1 means that it was read and
// errors were found. A folder that does not exist counts as the former.
TEST(CatalogueValidator, AnUnreadableCatalogueIsExitStatusTwo) {
    EXPECT_EQ(ValidateCatalogue(kFixtures / "unreadable_catalogue").ExitCode(), 2);
    CatalogueReport missing = ValidateCatalogue(kFixtures / "no_such_folder");
    EXPECT_EQ(missing.ExitCode(), 2);
    EXPECT_TRUE(Mentions(missing.catalogueErrors, "cannot read"));
}

// Gives each test an empty assets folder of its own to write a catalogue into.
class TemporaryAssets : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together keep tests apart, even when several run in
        // parallel processes.
        dir = fs::temp_directory_path() /
              ("lexora-tools-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, and also lets a test call SetUp again to
        // start afresh halfway through.
        fs::remove_all(dir);
        fs::create_directories(dir / "levels");
    }
    void TearDown() override { fs::remove_all(dir); }
    // Takes a path relative to dir whose folder already exists. An existing file is replaced,
    // which is how the tests below swap a sound file for a broken one.
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(dir / path) << text;
    }
    fs::path dir;
};

TEST_F(TemporaryAssets, CatalogueWideProblemsAreReportedOnce) {
    // The level is sound, so every message in the report must come from the catalogue around it.
    Write(
        "levels/a.json",
        R"({"id": "a", "type": 1, "letters": "TAC", "words": [{"word": "CAT"}, {"word": "ACT"}]})");
    Write("catalogue.json", R"({"wordFile": "words/none.txt", "packInfos": [
      {"packName": "Empty", "color": [1, 1, 1, 1], "categoryInfos": []},
      {"packName": "Odd", "color": [1.5, 0, 0, 1], "categoryInfos": [
        {"displayName": "Nothing", "coinsAwarded": 5, "levelFiles": []},
        {"displayName": "Owing", "coinsAwarded": -5, "levelFiles": ["levels/a.json"]}]}]})");
    CatalogueReport report = ValidateCatalogue(dir);
    EXPECT_EQ(report.ExitCode(), 1);
    // The whole list is compared, so the order counts and any extra message fails the test. Packs
    // are numbered from 1 in messages: the one at index 0 is \"pack 1\".
    EXPECT_EQ(report.catalogueErrors,
              (std::vector<std::string>{
                  "wordFile \"words/none.txt\" cannot be read",
                  "pack 1 \"Empty\" has no categories",
                  "pack 2 \"Odd\" has a colour channel outside [0, 1]",
                  "category \"Owing\" of pack 2 \"Odd\" has a negative prize",
              }));
    // A category without levels is only a warning, while a pack without categories is among the
    // errors above.
    EXPECT_EQ(report.catalogueWarnings,
              (std::vector<std::string>{
                  "category \"Nothing\" of pack 2 \"Odd\" has no level files",
              }));
    ASSERT_EQ(report.levels.size(), 1u);
    EXPECT_EQ(report.levels[0].errors, std::vector<std::string>{});
}

TEST_F(TemporaryAssets, NoPacksAndNoWordFileAreErrors) {
    // The wordFile key is left out altogether, which gives a different message from a key that
    // names a file that cannot be read.
    Write("catalogue.json", R"({"packInfos": []})");
    CatalogueReport report = ValidateCatalogue(dir);
    EXPECT_EQ(report.ExitCode(), 1);
    EXPECT_EQ(report.catalogueErrors, (std::vector<std::string>{"no wordFile", "no packs"}));
}

// A sound catalogue of one list level and a word list, which each case below breaks in one
// way; the validator must name that one problem, and only it.
class BadCatalogue : public TemporaryAssets {
protected:
    // The base SetUp must come first, as it clears and creates the folder that the rest is written
    // into.
    void SetUp() override {
        TemporaryAssets::SetUp();
        fs::create_directories(dir / "words");
        // Stays empty, but has to exist: the system resolves levels/a/../b/001.json only if
        // levels/a is there. With it the path leads to a real file, so the error can come only
        // from the path rule.
        fs::create_directories(dir / "levels/a");
        fs::create_directories(dir / "levels/b");
        Write("words/extra.txt", "cat\nact\n");
        Write("levels/b/001.json", ListLevel("b-1", "TAC", {"CAT", "ACT"}));
        // The catalogue is kept in memory, so a test can change single fields. Nothing reaches the
        // disk until Validate, or the test itself, writes it.
        catalogue = nlohmann::json::parse(R"({"wordFile": "words/extra.txt", "packInfos": [
          {"packName": "P", "color": [1, 1, 1, 1], "categoryInfos": [
            {"displayName": "C", "coinsAwarded": 5, "levelFiles": ["levels/b/001.json"]}]}]})");
    }
    // Builds the text of a list level (type 1). The first push_back turns the absent \"words\"
    // value into an array, so an empty word list leaves the key out rather than writing an empty
    // array.
    static std::string ListLevel(const std::string& id, const std::string& letters,
                                 const std::vector<std::string>& words) {
        nlohmann::json level = {{"id", id}, {"type", 1}, {"letters", letters}};
        for (const std::string& word : words) level["words"].push_back({{"word", word}});
        return level.dump();
    }
    /// A file beside the assets folder, named after it so parallel runs do not meet.
    std::string Outside() const { return dir.filename().string() + "-outside.json"; }
    // Returns a reference into catalogue, so an assignment through it changes what Validate writes
    // next.
    nlohmann::json& Category() { return catalogue["packInfos"][0]["categoryInfos"][0]; }
    // Writes the catalogue as it stands and validates it under the default rules, so changes must
    // be made before the call. Tests with rules of their own write the file and call
    // ValidateCatalogue themselves.
    CatalogueReport Validate() {
        Write("catalogue.json", catalogue.dump());
        return ValidateCatalogue(dir);
    }
    // Joins the catalogue's errors and then each level's into one list, so that a test can show
    // that a break raised one error in total, wherever it was reported. Warnings are not included.
    std::vector<std::string> AllErrors(const CatalogueReport& report) {
        std::vector<std::string> all = report.catalogueErrors;
        for (const LevelReport& level : report.levels)
            all.insert(all.end(), level.errors.begin(), level.errors.end());
        return all;
    }
    // SetUp assigns it anew each time, which undoes whatever the previous case changed.
    nlohmann::json catalogue;
};

// The control for the tests below: they expect one exact error for one change, which means
// something only if the unchanged catalogue has none.
TEST_F(BadCatalogue, TheSoundCatalogueIsValid) {
    CatalogueReport report = Validate();
    EXPECT_EQ(AllErrors(report), std::vector<std::string>{});
    EXPECT_EQ(report.catalogueWarnings, std::vector<std::string>{});
    EXPECT_EQ(report.ExitCode(), 0);
}

TEST_F(BadCatalogue, EachBreakIsNamed) {
    // Twenty-two distinct two-letter words of ten letters: one more than the list board
    // shows at full size.
    std::vector<std::string> manyWords;
    // Pairs only letters in rising order, so no word repeats and none needs a letter twice: AB to
    // AJ make 9, BC to BJ 8, and CD to CH the last 5. The wheel ABCDEFGHIJ spells them all and is
    // itself just within the letter limit, so only the number of words is wrong.
    for (char a = 'A'; a <= 'J' && manyWords.size() < 22; ++a)
        for (char b = static_cast<char>(a + 1); b <= 'J' && manyWords.size() < 22; ++b)
            manyWords.push_back(std::string{a, b});

    // breakIt is stored and run later, after SetUp has restored the sound catalogue. The error is
    // only a part of the expected message, which leaves room for text that varies, such as the
    // temporary folder's name.
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        const char* error;
    };
    // In the NUL case the string is built with its length, 17 characters of path, the NUL and 4
    // more, because a constructor without a length would stop at the NUL and give the sound path.
    const Case cases[] = {
        {"a level path that walks out and back in",
         [this] { Category()["levelFiles"][0] = "levels/a/../b/001.json"; },
         "\"levels/a/../b/001.json\" leaves the assets folder"},
        {"a level path cut short by a NUL byte",
         [this] { Category()["levelFiles"][0] = std::string("levels/b/001.json\0.txt", 22); },
         "leaves the assets folder"},
        {"an absolute level path", [this] { Category()["levelFiles"][0] = "/etc/passwd"; },
         "\"/etc/passwd\" leaves the assets folder"},
        {"a level path above the assets folder",
         [this] {
             // The file really exists and holds a sound level, so the error must come from where
             // it lies and not from a failed read.
             Write("../" + Outside(), ListLevel("out", "TAC", {"CAT", "ACT"}));
             Category()["levelFiles"][0] = "../" + Outside();
         },
         "-outside.json\" leaves the assets folder"},
        {"a word-list path that walks out and back in",
         [this] { catalogue["wordFile"] = "words/../words/extra.txt"; },
         "wordFile \"words/../words/extra.txt\" leaves the assets folder"},
        {"an absolute word-list path", [this] { catalogue["wordFile"] = "/etc/passwd"; },
         "wordFile \"/etc/passwd\" leaves the assets folder"},
        {"an empty word list", [this] { Write("words/extra.txt", ""); },
         "wordFile \"words/extra.txt\" has no words"},
        {"a word list of blank lines", [this] { Write("words/extra.txt", "\n  \r\n\t\n"); },
         "wordFile \"words/extra.txt\" has no words"},
        {"a save name outside the data folder",
         [this] { catalogue["saveFileName"] = "../outside/victim"; },
         "saveFileName \"../outside/victim\" leaves the data folder"},
        {"eleven wheel letters",
         [this] {
             // T, A and C are still on the wheel, so both words can be spelled and the wheel's
             // size is the only fault.
             Write("levels/b/001.json", ListLevel("b-1", "TACDEFGHIJK", {"CAT", "ACT"}));
         },
         "11 wheel letters (at most 10)"},
        {"eleven wheel letters, three of them two bytes long",
         [this] {
             // Eleven letters in fourteen bytes: the message must give the number of letters.
             Write("levels/b/001.json", ListLevel("b-1", "TACÄÖÜDEFGH", {"CAT", "ACT"}));
         },
         "11 wheel letters (at most 10)"},
        {"a level of one word",
         [this] { Write("levels/b/001.json", ListLevel("b-1", "TAC", {"CAT"})); },
         "only 1 word: a level needs at least 2"},
        {"more words than the boards show",
         [&] { Write("levels/b/001.json", ListLevel("b-1", "ABCDEFGHIJ", manyWords)); },
         "22 words (at most 21)"},
        {"no frame rate", [this] { catalogue["targetFrameRate"] = 0; },
         "targetFrameRate 0 is not above 0"},
        {"a negative hint price", [this] { catalogue["coinCostPerHint"] = -1; },
         "coinCostPerHint -1 is negative"},
        {"a negative target-hint price", [this] { catalogue["coinCostPerTargetHint"] = -25; },
         "coinCostPerTargetHint -25 is negative"},
        {"a negative multi-hint price", [this] { catalogue["coinCostPerMultiHint"] = -50; },
         "coinCostPerMultiHint -50 is negative"},
        {"a negative start grant", [this] { catalogue["coinsToStart"] = -500; },
         "coinsToStart -500 is negative"},
        {"a negative coin multiplier", [this] { catalogue["coinsMultiplier"] = -1; },
         "coinsMultiplier -1 is negative"},
        {"a multi hint that shows nothing", [this] { catalogue["numToShowForMultiHint"] = 0; },
         "numToShowForMultiHint 0 is not above 0"},
        {"a negative advert countdown", [this] { catalogue["numLevelsTillAdHigher"] = -2; },
         "numLevelsTillAdHigher -2 is negative"},
        {"a negative category prize", [this] { Category()["coinsAwarded"] = -5; },
         "category \"C\" of pack 1 \"P\" has a negative prize"},
    };
    for (const Case& c : cases) {
        // The framework has already called SetUp once before the body. Calling it again for each
        // case restores both the folder and the catalogue, so that breaks do not pile up.
        SetUp();
        c.breakIt();
        CatalogueReport report = Validate();
        EXPECT_EQ(report.ExitCode(), 1) << c.what;
        const std::vector<std::string> errors = AllErrors(report);
        // Exactly one error in all: a break that also set off a second rule would fail here, even
        // if the expected message were present.
        EXPECT_EQ(errors.size(), 1u) << c.what << ": " << ::testing::PrintToString(errors);
        EXPECT_TRUE(Mentions(errors, c.error))
            << c.what << ": \"" << c.error << "\" not in " << ::testing::PrintToString(errors);
        TearDown();
        // This file lies beside the assets folder, so TearDown does not reach it. Most cases never
        // create it, and removing a file that does not exist is no error.
        fs::remove(dir.parent_path() / Outside());
    }
}

TEST_F(BadCatalogue, TenWheelLettersAreAllowedInAnyScript) {
    // Ten letters in fourteen bytes: the limit counts letters, not bytes.
    Write("levels/b/001.json", ListLevel("b-1", "TACÄÖÜDEFG", {"CAT", "ACT"}));
    // The wheel sits exactly on the limit of 10, the passing side of the eleven-letter cases
    // above.
    EXPECT_EQ(AllErrors(Validate()), std::vector<std::string>{});
}

// The catalogue's language gives the letter rules its levels are read by: the wheel's
// letters are counted as the wheel lays them out, a wheel with an accent is the same wheel
// as one without where the language folds accents, and a language the game has no rules
// for is an error (the game would read it as English).
TEST_F(BadCatalogue, TheCataloguesLanguageGivesTheLetterRules) {
    // Each case puts a second level after a first one in the same pack. The errors are the exact
    // list expected for the second level, so an empty list means that it must pass.
    struct Case {
        const char* language;
        const char* firstLetters;  // the first level's wheel, its words ZYX and XYZ or
                                   // TAMBIÉN and BIEN
        const char* letters;
        std::vector<std::string> words;
        std::vector<std::string> errors;
    };
    // The message points back to the earlier level, by its path and its number within the pack.
    const std::string same = "same letters as levels/b/001.json (pack level 1)";
    // Spanish folds É into E, so TAMBIEN spells TAMBIÉN and clashes with a first wheel TAMBIÉN,
    // but not with XYZ. English keeps the two letters apart, so there the same pair of wheels is
    // no clash. Ñ is not folded even in Spanish: a wheel AÑO has no N for ANO.
    const Case cases[] = {
        // STRAßE's wheel holds STRASSE in German: ten characters, eleven letters.
        {"en", "XYZ", "STRAßEABCD", {"STRAßE", "RAST"}, {}},
        {"de", "XYZ", "STRAßEABCD", {"STRAßE", "RAST"}, {"11 wheel letters (at most 10)"}},
        {"es", "TAMBIÉN", "TAMBIEN", {"TAMBIÉN", "BIEN"}, {same}},
        {"es", "XYZ", "TAMBIEN", {"TAMBIÉN", "BIEN"}, {}},
        {"en", "TAMBIÉN", "TAMBIEN", {"TAMBIEN", "BIEN"}, {}},
        {"es",
         "XYZ",
         "AÑO",
         {"AÑO", "ANO"},
         {"word \"ANO\" cannot be spelled from the letters \"AÑO\""}},
    };
    for (const Case& c : cases) {
        SetUp();
        catalogue["language"] = c.language;
        // Picks words that the first level's own wheel can spell. The comparison goes through
        // std::string because two char pointers would be compared by address and not by their
        // text.
        const bool accented = std::string(c.firstLetters) == "TAMBIÉN";
        Write("levels/b/001.json", ListLevel("b-1", c.firstLetters,
                                             accented ? std::vector<std::string>{"TAMBIÉN", "TÉ"}
                                                      : std::vector<std::string>{"ZYX", "XYZ"}));
        Write("levels/b/002.json", ListLevel("b-2", c.letters, c.words));
        // Adding to the same category keeps both levels in one pack, which is where repeated
        // wheels are looked for.
        Category()["levelFiles"].push_back("levels/b/002.json");
        CatalogueReport report = Validate();
        // An assertion rather than an expectation, because levels[1] is read below and must exist.
        ASSERT_EQ(report.levels.size(), 2u) << c.letters;
        EXPECT_EQ(report.catalogueErrors, std::vector<std::string>{}) << c.language;
        EXPECT_EQ(report.levels[1].errors, c.errors) << c.language << " " << c.letters;
        TearDown();
    }
    // The last turn of the loop deleted the folder, so it has to be built again before Validate
    // can write to it. The framework's own TearDown then removes it.
    SetUp();
    catalogue["language"] = "xx";
    EXPECT_EQ(
        Validate().catalogueErrors,
        std::vector<std::string>{"language \"xx\" is not one the game knows (en, es, fr, de)"});
}

TEST_F(BadCatalogue, ACategoryWithoutLevelsIsAWarningOnly) {
    // The new category is complete apart from its levels, and it follows a sound one, so the
    // warning is about the empty list alone.
    catalogue["packInfos"][0]["categoryInfos"].push_back(
        {{"displayName", "Soon"}, {"coinsAwarded", 5}, {"levelFiles", nlohmann::json::array()}});
    CatalogueReport report = Validate();
    EXPECT_EQ(report.ExitCode(), 0);
    EXPECT_EQ(report.catalogueErrors, std::vector<std::string>{});
    EXPECT_EQ(report.catalogueWarnings,
              std::vector<std::string>{"category \"Soon\" of pack 1 \"P\" has no level files"});
    // The warning must reach both output forms: as a line under the catalogue's name in the text,
    // and in the \"warnings\" array of the first JSON line.
    EXPECT_NE(FormatText(report).find("catalogue.json: warning: category \"Soon\""),
              std::string::npos)
        << FormatText(report);
    std::istringstream lines(FormatJsonLines(report));
    std::string first;
    ASSERT_TRUE(std::getline(lines, first));
    EXPECT_EQ(nlohmann::json::parse(first)["warnings"].size(), 1u) << first;
}

// A player must not meet the same wheel twice in a pack, whatever order or case the file
// spells it in; another pack may use it again.
TEST_F(BadCatalogue, TheSameLettersTwiceInAPackAreAnError) {
    // The level in levels/b/001.json with the wheel TAC comes first. Each case adds a second
    // level, either to the same pack or to a new one.
    struct Case {
        const char* letters;
        std::vector<std::string> words;
        bool samePack;
        std::vector<std::string> errors;
    };
    // CAT and tac are TAC in another order or case. TACT uses the same three letters but has a
    // second T, so it is a different wheel: the number of each letter counts, not just which
    // letters occur.
    const Case cases[] = {
        {"CAT", {"ACT", "CAT"}, true, {"same letters as levels/b/001.json (pack level 1)"}},
        {"tac", {"act", "cat"}, true, {"same letters as levels/b/001.json (pack level 1)"}},
        {"TACT", {"ACT", "TACT"}, true, {}},
        {"CAT", {"ACT", "CAT"}, false, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        Write("levels/b/002.json", ListLevel("b-2", c.letters, c.words));
        if (c.samePack) {
            Category()["levelFiles"].push_back("levels/b/002.json");
        } else {
            // The second pack has a name, a valid colour and a prize, so it brings no errors of
            // its own and the case tests only that packs are compared separately.
            catalogue["packInfos"].push_back({{"packName", "Q"},
                                              {"color", {1, 1, 1, 1}},
                                              {"categoryInfos",
                                               {{{"displayName", "D"},
                                                 {"coinsAwarded", 5},
                                                 {"levelFiles", {"levels/b/002.json"}}}}}});
        }
        CatalogueReport report = Validate();
        ASSERT_EQ(report.levels.size(), 2u) << c.letters;
        // The first use of the wheel stays unflagged; the error goes to the level that repeats it.
        EXPECT_EQ(report.levels[0].errors, std::vector<std::string>{}) << c.letters;
        EXPECT_EQ(report.levels[1].errors, c.errors) << c.letters << " " << c.samePack;
        TearDown();
    }
}

TEST_F(BadCatalogue, BlocklistedWordsAndTheirPluralsAreErrors) {
    // Puts the reader through a comment, a blank line, surrounding spaces, capitals and a Windows
    // line ending.
    Write("blocked.txt", "# comment line\n\n  Tac \r\nact\n");
    auto blocked = ReadBlocklist(dir / "blocked.txt");
    ASSERT_TRUE(blocked);
    // Words are trimmed and put in lower case, and each also brings its form with an added s: two
    // lines give four entries.
    EXPECT_EQ(*blocked, (std::set<std::string>{"tac", "tacs", "act", "acts"}));
    // A file that cannot be read gives no list at all, which a caller can tell apart from an empty
    // one.
    EXPECT_FALSE(ReadBlocklist(dir / "none.txt"));

    // ACTS is caught only through the plural added for \"act\". CAT and CATS use the same letters
    // as blocked words but are not on the list, so they must pass.
    Write("levels/b/001.json", ListLevel("b-1", "STAC", {"CAT", "ACTS", "CATS"}));
    // Written by hand because Validate would run without the rules set below.
    Write("catalogue.json", catalogue.dump());
    CatalogueRules rules;
    rules.blockedWords = *blocked;
    CatalogueReport report = ValidateCatalogue(dir, rules);
    EXPECT_EQ(report.ExitCode(), 1);
    ASSERT_EQ(report.levels.size(), 1u);
    EXPECT_EQ(report.levels[0].errors,
              std::vector<std::string>{"word \"ACTS\" is on the blocklist"});
    // Without rules nothing is blocked.
    EXPECT_EQ(ValidateCatalogue(dir).ExitCode(), 0);
}

// The policy reaches every word a player meets: level words, the common list (the daily
// puzzle's) and the paying extra words, each held to its own rule.
TEST_F(BadCatalogue, WordsThePolicyRefusesAreErrorsWhereverThePlayerMeetsThem) {
    // The stars let the slur pattern match inside longer words, so it covers both acxe and acxa;
    // the allow line then exempts acxa.
    Write("policy.txt", "# test\nsexual tacs\nslur *acx*\nallow !acxa\nbritish cta\n");
    const auto policy = ContentPolicy::Load(dir / "policy.txt");
    ASSERT_TRUE(policy);
    CatalogueRules rules;
    // The rules hold only the policy's address, so the policy must outlive each validation that
    // uses them.
    rules.policy = &*policy;
    Write("words/common.txt", "cat\ntacs\nact\n");
    // Of these, only acxe may be reported: tacs and cta are refused in levels but may pay, and
    // acxa is exempted.
    Write("words/extra.txt", "cat\nact\ntacs\nacxe\nacxa\ncta\n");
    catalogue["dailyPuzzleWordFile"] = "words/common.txt";
    Write("levels/b/001.json", ListLevel("b-1", "STAC", {"CAT", "TACS", "CTA"}));
    Write("catalogue.json", catalogue.dump());
    CatalogueReport report = ValidateCatalogue(dir, rules);
    EXPECT_EQ(report.ExitCode(), 1);
    ASSERT_EQ(report.levels.size(), 1u);
    // CTA is expected before TACS although the level lists them the other way round; the
    // comparison depends on that order.
    EXPECT_EQ(report.levels[0].errors,
              (std::vector<std::string>{"word \"CTA\" is kept out of levels (british)",
                                        "word \"TACS\" is kept out of levels (sexual)"}));
    // A sexual or British word may pay; a slur never, whatever its letters around the text.
    EXPECT_EQ(report.catalogueErrors,
              (std::vector<std::string>{
                  "\"words/extra.txt\" holds 1 word that must never pay: acxe (slur)",
                  "\"words/common.txt\" holds 1 word the policy keeps out of levels: tacs "
                  "(sexual)"}));
    EXPECT_EQ(ValidateCatalogue(dir).ExitCode(), 0);  // no policy, no policy errors
}

TEST_F(BadCatalogue, APolicyFileWithAnUnknownClassIsRefused) {
    // The first line is valid and the second has a class the policy does not know. One such line
    // refuses the whole file instead of being skipped, and the message gives its number, counted
    // from 1.
    Write("policy.txt", "slur acx\nrude tacs\n");
    std::string error;
    EXPECT_FALSE(ContentPolicy::Load(dir / "policy.txt", &error));
    EXPECT_NE(error.find("policy.txt:2: not a policy line"), std::string::npos) << error;
    EXPECT_FALSE(ContentPolicy::Load(dir / "none.txt", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

// About one list level in five: a share well off it is worth a warning, never an error.
TEST_F(BadCatalogue, AListShareFarFromOneInFiveIsAWarning) {
    CatalogueRules rules;
    // Lowers the size from which the share is judged, so that five levels are enough.
    rules.minLevelsForListShare = 5;
    struct Case {
        int lists;
        std::vector<std::string> warnings;
    };
    // One list level in five is exactly the aim of 20 %; none and three (60 %) miss it on either
    // side.
    const Case cases[] = {
        {1, {}},
        {0, {"0 of 5 levels are list levels (0.0 %, aim 20 %)"}},
        {3, {"3 of 5 levels are list levels (60.0 %, aim 20 %)"}},
    };
    // Five different wheels, because a repeated one within a pack would be an error. Each holds T,
    // A and C, so the same two words fit them all.
    const char* wheels[] = {"TAC", "TACE", "TACO", "TACK", "TACS"};
    for (const Case& c : cases) {
        SetUp();
        // Drops the entry that SetUp put in; otherwise levels/b/001.json would be listed twice.
        Category()["levelFiles"] = nlohmann::json::array();
        for (int i = 0; i < 5; ++i) {
            const std::string file = "levels/b/00" + std::to_string(i + 1) + ".json";
            nlohmann::json level = nlohmann::json::parse(
                ListLevel("b-" + std::to_string(i + 1), wheels[i], {"CAT", "ACT"}));
            // The first c.lists levels stay list levels, and the rest are turned into grids.
            if (i >= c.lists) {
                // CAT across the top, ACT down through its A.
                level["type"] = 0;
                level["rowCount"] = 3;
                level["colCount"] = 3;
                // CAT fills row 0, columns 0 to 2, and ACT runs down column 1, rows 0 to 2. They
                // share the A at row 0, column 1, so the crossing agrees and the grid adds no
                // errors.
                level["words"][0].update({{"vertical", false}, {"rowIndex", 0}, {"colIndex", 0}});
                level["words"][1].update({{"vertical", true}, {"rowIndex", 0}, {"colIndex", 1}});
            }
            Write(file, level.dump());
            Category()["levelFiles"].push_back(file);
        }
        Write("catalogue.json", catalogue.dump());
        CatalogueReport report = ValidateCatalogue(dir, rules);
        EXPECT_EQ(AllErrors(report), std::vector<std::string>{}) << c.lists;
        EXPECT_EQ(report.catalogueWarnings, c.warnings) << c.lists;
        EXPECT_EQ(report.ExitCode(), 0);
        // The default rules leave a catalogue this small alone.
        EXPECT_EQ(ValidateCatalogue(dir).catalogueWarnings, std::vector<std::string>{});
        TearDown();
    }
}

}  // namespace
}  // namespace Lexora::Tools
