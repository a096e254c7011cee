// SPDX-License-Identifier: GPL-3.0-or-later
// lexora-levels as a user runs it: help on every command, exit statuses, byte-identical
// generation, and a small build from a plan into a temporary assets folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "catalogue/CatalogueValidator.h"
#include "content/LevelData.h"
#include "levelgen/LevelRules.h"

namespace Lexora::Tools {
namespace {

namespace fs = std::filesystem;
using LevelGen::CheckLevel;

// Carries one run's result from Levels to the assertions. A test has to look at both fields: a run
// that failed early can leave out empty, and two empty outputs compare equal.
struct ToolRun {
    // Stays -1 when no exit status could be had, because the pipe did not open or the tool was
    // ended by a signal. As -1 equals no real exit status, such a run fails every status check.
    int status = -1;
    std::string out;
};

// Runs the tool with the arguments (already quoted for the shell); standard error is dropped
// unless asked for (then it comes alone, standard output dropped).
ToolRun Levels(const std::string& arguments, bool errors = false) {
    ToolRun run;
    // The shell applies redirections from left to right: with errors set, standard error first
    // takes over the pipe, and only then does standard output go to /dev/null. In the other order
    // both streams would end in /dev/null and out would be empty.
    std::string command = std::string("'") + LEXORA_LEVELS_EXE + "' " + arguments +
                          (errors ? " 2>&1 >/dev/null" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // Appends exactly the n bytes read, so the output is kept as it came, even where it is longer
    // than the buffer. Reading goes on to the end of the stream before pclose, so the tool can
    // finish writing before its status is collected.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    int status = pclose(pipe);
    // pclose gives a wait status, not the exit status, so it has to be unpacked before a test can
    // compare it with 0, 1 or 2. An executable the shell cannot find shows up as the shell's own
    // 127, not as -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Reads the whole file in one go for comparing builds. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Carries its own single quotes, so a path with spaces stays one shell argument. It can follow a
// space or an equals sign, since the shell joins a quoted part to the text before it.
const std::string kWords = std::string("'") + LEXORA_ASSETS_DIR + "/words/common_words.txt'";
const std::string kSeeds = std::string("'") + LEXORA_SOURCE_DIR + "/tools/content/bench_seeds.txt'";
// Opens a quote and leaves it open: each use appends the rest of the path and the closing quote,
// as in kFixtures + "/broken_assets'". Without that last quote the shell could not parse the
// command.
const std::string kFixtures = std::string("'") + LEXORA_TOOLS_FIXTURES;

TEST(CommandLine, EveryCommandHasHelp) {
    for (const char* command : {"generate", "validate", "build", "stats", "daily"}) {
        ToolRun run = Levels(std::string(command) + " --help");
        EXPECT_EQ(run.status, 0) << command;
        // rfind with position 0 can match only at the very start, so this is a prefix test: the
        // usage line has to come first, with nothing printed before it.
        EXPECT_EQ(run.out.rfind(std::string("usage: lexora-levels ") + command, 0), 0u) << run.out;
    }
    ToolRun top = Levels("--help");
    EXPECT_EQ(top.status, 0);
    EXPECT_NE(top.out.find("commands:"), std::string::npos);
}

// Status 2 covers more than syntax: files that cannot be read, an unknown language and dates that
// do not exist give it too. 2027-02-30 is well formed but no real day, and --days 0 asks for
// nothing. The empty first entry runs the tool with no arguments at all.
TEST(CommandLine, BadArgumentsAreExitStatusTwo) {
    const char* runs[] = {"",
                          "frobnicate",
                          "generate --words",
                          "generate --seeds x.txt",
                          "generate --words /no/such --seeds /no/such",
                          "validate",
                          "validate a b",
                          "stats --max-words 99 --words a --seeds b",
                          "stats a b",
                          "stats /no/such/assets",
                          "generate --type maze --words a --seeds b",
                          "build --plan /no/such.json",
                          "validate --policy /no/such/policy.txt assets",
                          "daily",
                          "daily --from 2027-01-01",
                          "daily --from 2027-02-30 --days 3",
                          "daily --from 01/02/2027 --days 3",
                          "daily --from 2027-01-01 --days 0",
                          "daily --from 2027-01-01 --days 3 --words /no/such",
                          "daily --from 2027-01-01 --days 3 extra",
                          "daily --from 2027-01-01 --days 3 --language xx",
                          "daily --from 2027-01-01 --days 3 --language es assets",
                          "stats --policy p.txt --words a --seeds b"};
    for (const char* arguments : runs) EXPECT_EQ(Levels(arguments).status, 2) << arguments;
}

TEST(CommandLine, ABadCommandLineIsOneLineThatPointsToTheHelp) {
    const struct {
        const char* arguments;
        const char* line;
    } cases[] = {
        {"", "lexora-levels: no command given (see lexora-levels --help)\n"},
        {"frobnicate", "lexora-levels: unknown command 'frobnicate' (see lexora-levels --help)\n"},
        {"generate --words",
         "lexora-levels: --words needs a value (see lexora-levels generate --help)\n"},
        {"validate --json=yes x",
         "lexora-levels: --json takes no value (see lexora-levels validate --help)\n"},
        {"build --plain x",
         "lexora-levels: unknown option '--plain' (see lexora-levels build --help)\n"},
        {"daily --from=2027-01-01 --days",
         "lexora-levels: --days needs a value (see lexora-levels daily --help)\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Levels(c.arguments, true);
        EXPECT_EQ(run.status, 2) << c.arguments;
        // Compares the whole of standard error, final newline included, so a second line or a
        // stray warning fails the case. Errors inside a known command point to that command's
        // help, the others to the general help.
        EXPECT_EQ(run.out, c.line);
    }
    const ToolRun version = Levels("--version");
    EXPECT_EQ(version.status, 0);
    // The macro is joined to its neighbours by the preprocessor's string concatenation, so it has
    // to be defined as a quoted literal. The newline closes the version, so a longer one that
    // merely begins the same does not match.
    EXPECT_EQ(version.out.rfind("lexora-levels " LEXORA_PROJECT_VERSION "\n", 0), 0u)
        << version.out;
}

TEST(CommandLine, ValuesMayFollowAnEqualsSign) {
    const ToolRun spaced =
        Levels("generate --words " + kWords + " --seeds " + kSeeds + " --seed 42");
    const ToolRun joined =
        Levels("generate --words=" + kWords + " --seeds=" + kSeeds + " --seed=42");
    // Needed before the comparison: two runs that both failed would print nothing on standard
    // output and pass as equal.
    ASSERT_EQ(joined.status, 0);
    EXPECT_EQ(joined.out, spaced.out);
}

TEST(CommandLine, GenerateIsByteIdenticalForTheSameSeedAndEveryLineIsASoundLevel) {
    const std::string arguments =
        "generate --words " + kWords + " --seeds " + kSeeds + " --seed 42";
    ToolRun first = Levels(arguments);
    ToolRun second = Levels(arguments);
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.out, second.out);
    // A different seed has to change the output; otherwise a generator that ignored --seed would
    // pass the comparison above.
    EXPECT_NE(Levels("generate --words " + kWords + " --seeds " + kSeeds + " --seed 43").out,
              first.out);

    std::istringstream lines(first.out);
    int count = 0;
    // count goes up after the body, so inside it is the zero-based line number and the ids run
    // from 1: the first line is level-1, the last level-200. CheckLevel returns its list of
    // problems, and a sound level gives an empty one.
    for (std::string line; std::getline(lines, line); ++count) {
        LevelData level(line);
        EXPECT_EQ(CheckLevel(level), std::vector<std::string>{}) << line;
        EXPECT_EQ(level.Id(), "level-" + std::to_string(count + 1));
    }
    // Goes with the bench seeds in kSeeds. The stats test runs on the same file and expects
    // "levels 200", so a change to the number of seeds touches both tests.
    EXPECT_EQ(count, 200);
}

TEST(CommandLine, GenerateListLevelsWithAnIdPrefix) {
    ToolRun run = Levels("generate --type list --max-words 5 --id-prefix easy --words " + kWords +
                         " --seeds " + kSeeds);
    ASSERT_EQ(run.status, 0);
    // The output is one JSON object per line, not one document, so the first line is cut off
    // before parsing. The object is not const, so a missing key reads as null and fails its check
    // instead of being undefined behaviour.
    auto first = nlohmann::json::parse(run.out.substr(0, run.out.find('\n')));
    EXPECT_EQ(first["id"], "easy-1");
    EXPECT_EQ(first["type"], 1);
    EXPECT_EQ(first["words"].size(), 5u);
}

// One bad seed does not stop the run: the usable one still gives its level line, and the problem
// shows only in the exit status. The process id in the file name keeps test processes running side
// by side apart.
TEST(CommandLine, GenerateReportsSeedsItCannotUse) {
    fs::path seeds = fs::temp_directory_path() / ("lexora-tools-seeds-" + std::to_string(getpid()));
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the tool opens it. A named stream could still hold the text in its buffer.
    std::ofstream(seeds) << "garden\nit's\n";
    ToolRun run = Levels("generate --words " + kWords + " --seeds '" + seeds.string() + "'");
    fs::remove(seeds);
    // Status 1 means the tool ran but met a problem in its input; 2 is kept for arguments or files
    // it cannot work with at all.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
}

TEST(CommandLine, ValidateExitStatusFollowsTheWorstProblem) {
    ToolRun broken = Levels("validate --json " + kFixtures + "/broken_assets'");
    EXPECT_EQ(broken.status, 1);
    // Matches the compact JSON form with no space after the colon, so pretty-printing the report
    // would break this check.
    EXPECT_NE(broken.out.find(R"("file":"levels/grid-too-large.json")"), std::string::npos);
    EXPECT_EQ(Levels("validate " + kFixtures + "/unreadable_catalogue'").status, 2);
    ToolRun text = Levels("validate " + kFixtures + "/broken_assets'");
    // The three numbers count from different starts: level 6 of the game is the 4th of its pack,
    // so the packs before it hold 2 levels, and as it is also the 4th of its category, no category
    // comes before that one in the pack.
    EXPECT_NE(text.out.find("levels/no-id.json (level 6, pack level 4, category level 4): no id"),
              std::string::npos);
    // Tied to the fixture folder: 20 levels of which 3 are sound. A level added to broken_assets
    // changes this line.
    EXPECT_NE(text.out.find("20 levels checked, 17 invalid"), std::string::npos);
}

// A week of daily puzzles from a Monday: consecutive dates, a wheel per day that spells its
// words, five letters on Monday up to eight on Sunday.
TEST(CommandLine, DailyPrintsOnePuzzleADay) {
    ToolRun run = Levels("daily --from 2027-01-04 --days 7 --words " + kWords);
    ASSERT_EQ(run.status, 0);
    std::istringstream lines(run.out);
    std::vector<nlohmann::json> days;
    for (std::string line; std::getline(lines, line);) days.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(days.size(), 7u);
    const char* dates[] = {"2027-01-04", "2027-01-05", "2027-01-06", "2027-01-07",
                           "2027-01-08", "2027-01-09", "2027-01-10"};
    for (size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(days[i]["date"], dates[i]);
        const std::string letters = days[i]["letters"];
        std::string sorted = letters;
        std::sort(sorted.begin(), sorted.end());
        // The first word of a day is the one that uses the whole wheel. The wheel shows its
        // letters in another order, so both are sorted before they are compared.
        EXPECT_EQ(days[i]["words"][0].get<std::string>().size(), letters.size());
        std::string seed = days[i]["words"][0];
        std::sort(seed.begin(), seed.end());
        EXPECT_EQ(seed, sorted) << days[i].dump();
    }
    EXPECT_EQ(days.front()["letters"].get<std::string>().size(), 5u);
    EXPECT_EQ(days.back()["letters"].get<std::string>().size(), 8u);
    // Sunday's puzzle has to hold more words than Monday's, besides its longer wheel.
    EXPECT_LT(days.front()["words"].size(), days.back()["words"].size());
}

// A language's assets folder: the puzzle comes from its own common words, its wheel in the
// letters the language's rules give (no accent in Spanish) and its words as written.
TEST(CommandLine, DailyOfALanguageFolderFollowsItsLetterRules) {
    const std::string spanish = std::string("'") + LEXORA_ASSETS_DIR + "/languages/es'";
    ToolRun run = Levels("daily --from 2027-01-04 --days 28 " + spanish);
    ASSERT_EQ(run.status, 0) << run.out;
    ToolRun same = Levels("daily --from 2027-01-04 --days 28 --language es --words '" +
                          std::string(LEXORA_ASSETS_DIR) + "/languages/es/words/common_words.txt'");
    EXPECT_EQ(same.out, run.out);
    // The same Spanish words without --language must give another result. This shows that the
    // language's letter rules shape the puzzles, and not just the word list.
    EXPECT_NE(Levels("daily --from 2027-01-04 --days 28 --words '" +
                     std::string(LEXORA_ASSETS_DIR) + "/languages/es/words/common_words.txt'")
                  .out,
              run.out);
    std::istringstream lines(run.out);
    int accentedWords = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto day = nlohmann::json::parse(line);
        const std::string letters = day["letters"];
        // The UTF-8 bytes of Á, É, Í, Ó and Ú. Ñ is not among them, because it is a letter of its
        // own and may stand on a wheel.
        for (const char* accented : {"\xC3\x81", "\xC3\x89", "\xC3\x8D", "\xC3\x93", "\xC3\x9A"})
            EXPECT_EQ(letters.find(accented), std::string::npos) << line;
        // The byte C3 starts the UTF-8 form of the accented capitals and of Ñ alike, so this
        // counts words that hold any of them. The total must be above zero, or the accents would
        // have been lost from the words as well as from the wheels.
        for (const auto& word : day["words"])
            accentedWords += word.get<std::string>().find('\xC3') != std::string::npos;
    }
    EXPECT_GT(accentedWords, 0) << run.out;
}

// Without --policy, validate takes the policy of the catalogue's language: a Spanish swear
// word is refused in a Spanish catalogue and not in an English one.
TEST(CommandLine, ValidateTakesThePolicyOfTheCataloguesLanguage) {
    fs::path dir = fs::temp_directory_path() / ("lexora-tools-policy-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "levels");
    std::ofstream(dir / "words.txt") << "puto\ntupo\n";
    std::ofstream(dir / "levels" / "1.json")
        << R"({"id": "a", "type": 1, "letters": "PUTO", "words": [{"word": "PUTO"}, {"word": "TUPO"}]})";
    // Rewrites only the catalogue and leaves the level and word list as they are, so a different
    // verdict between calls can come only from the language. The stream is closed before the tool
    // starts.
    auto validate = [&](const std::string& language) {
        std::ofstream(dir / "catalogue.json")
            << R"({"language": ")" + language + R"(", "wordFile": "words.txt", "packInfos": [
              {"packName": "P", "color": [1, 1, 1, 1], "categoryInfos": [
                {"displayName": "C", "coinsAwarded": 5, "levelFiles": ["levels/1.json"]}]}]})";
        return Levels("validate '" + dir.string() + "'");
    };
    const ToolRun spanish = validate("es");
    EXPECT_EQ(spanish.status, 1);
    EXPECT_NE(spanish.out.find("word \"PUTO\" is kept out of levels (profanity)"),
              std::string::npos)
        << spanish.out;
    // Also shows that nothing else in this small catalogue is at fault, so the Spanish failure
    // above comes from the policy alone.
    EXPECT_EQ(validate("en").status, 0);
    const ToolRun unknown = validate("xx");
    // Validate reports an unknown language as a problem in the content, status 1; build refuses a
    // plan with the same language with status 2.
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.out.find("language \"xx\" is not one the game knows"), std::string::npos)
        << unknown.out;
    fs::remove_all(dir);
}

TEST(CommandLine, StatsPrintsTheQualityFigures) {
    ToolRun run = Levels("stats --words " + kWords + " --seeds " + kSeeds);
    ASSERT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("levels 200, not generated 0, invalid 0, disconnected 0"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("crossings per word"), std::string::npos);
}

TEST(CommandLine, StatsOfAnAssetsFolderHasARowPerPackAndOneForAll) {
    ToolRun run = Levels("stats " + kFixtures + "/broken_assets'");
    // Stats only describes, so it succeeds on the same folder for which validate returns 1.
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("pack ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\nSound "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nBroken "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nall "), std::string::npos) << run.out;
    // The catalogue's table, then the content's (same rows) and the daily lines.
    const std::string content = run.out.substr(run.out.find("\n\n") + 2);
    // The range stops before the first newline of the blank line, so 3 newlines mean 4 lines: the
    // header, Sound, Broken and all.
    EXPECT_EQ(std::count(run.out.begin(), run.out.find("\n\n") + run.out.begin(), '\n'), 3);
    EXPECT_EQ(content.rfind("pack ", 0), 0u) << content;
    EXPECT_NE(content.find("\nSound "), std::string::npos) << content;
    EXPECT_NE(content.find("\nall "), std::string::npos) << content;
    EXPECT_NE(content.find("daily from 2027-01-01"), std::string::npos) << content;
}

TEST(CommandLine, BuildWritesAValidCatalogueFromAPlan) {
    fs::path dir = fs::temp_directory_path() / ("lexora-tools-build-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "assets" / "words");
    std::ofstream(dir / "assets" / "words" / "extra.txt") << "cat\n";
    // An ordered_json keeps its keys as written, which the check on the catalogue's first key
    // relies on; a plain json would sort coinsToStart before wordFile. "assets" is relative to the
    // plan's folder. A pair such as {3, 4} runs from the category's first level to its last, while
    // a single number holds for all its levels.
    nlohmann::ordered_json plan = {
        {"words", std::string(LEXORA_ASSETS_DIR) + "/words/common_words.txt"},
        {"assets", "assets"},
        {"seed", 3},
        {"listEvery", 5},
        {"settings", {{"wordFile", "words/extra.txt"}, {"coinsToStart", 200}}},
        {"packs",
         {{{"folder", "p"},
           {"packName", "Pack"},
           {"color", {0.1, 0.2, 0.3, 1}},
           {"background", "bg_meadow"},
           {"categories",
            {{{"folder", "a"},
              {"displayName", "A"},
              {"coinsAwarded", 5},
              {"levels", 4},
              {"letters", {3, 4}},
              {"words", {3, 4}}},
             {{"folder", "b"},
              {"displayName", "B"},
              {"coinsAwarded", 9},
              {"levels", 6},
              {"letters", 7},
              {"words", {6, 8}},
              {"minWordLength", 4}}}}}}}};
    std::ofstream(dir / "plan.json") << plan.dump();

    ToolRun run = Levels("build --plan '" + (dir / "plan.json").string() + "'");
    ASSERT_EQ(run.status, 0) << run.out;
    std::ifstream catalogueFile(dir / "assets" / "catalogue.json");
    auto catalogue = nlohmann::ordered_json::parse(catalogueFile);
    EXPECT_EQ(catalogue.begin().key(), "wordFile");
    EXPECT_EQ(catalogue["coinsToStart"], 200);
    const auto& categories = catalogue["packInfos"][0]["categoryInfos"];
    ASSERT_EQ(categories.size(), 2u);
    // File numbers start again in each category: the sixth level of b is 006.json, although it is
    // level 10 of the game.
    EXPECT_EQ(categories[1]["levelFiles"][5], "levels/p/b/006.json");

    // Both indexes count from 0 and follow the catalogue's order, so the path comes from
    // levelFiles and a wrong entry there fails the test too.
    auto levelAt = [&](int category, int index) {
        std::ifstream in(dir / "assets" /
                         categories[category]["levelFiles"][index].get<std::string>());
        return nlohmann::json::parse(in);
    };
    auto first = levelAt(0, 0);
    EXPECT_EQ(first["letters"].get<std::string>().size(), 3u);
    EXPECT_EQ(first["words"].size(), 3u);
    EXPECT_EQ(levelAt(0, 4 - 1)["words"].size(), 4u);
    // listEvery counts through the whole game, not per category: a holds 4 levels, so the first of
    // b is number 5 and its sixth number 10, and both are lists.
    EXPECT_EQ(levelAt(1, 0)["type"], 1);  // game level 5
    auto last = levelAt(1, 5);
    EXPECT_EQ(last["type"], 1);  // game level 10
    EXPECT_EQ(last["letters"].get<std::string>().size(), 7u);
    EXPECT_EQ(last["words"].size(), 8u);
    for (int i = 0; i < 6; ++i) {
        // The level is kept in a variable because the loop below refers into it; looping straight
        // over a part of levelAt's temporary result would outlive it.
        const auto level = levelAt(1, i);
        for (const auto& word : level["words"])
            EXPECT_GE(word["word"].get<std::string>().size(), 4u) << word;
    }
    // Calls the validator as a library, so the built folder is judged without going through the
    // command line again.
    EXPECT_EQ(ValidateCatalogue(dir / "assets").ExitCode(), 0);

    // Building again over the finished folder must give the same bytes, so the plan and its seed
    // alone decide a level, not what an earlier build left behind.
    const fs::path sample = dir / "assets" / "levels" / "p" / "b" / "003.json";
    std::string before = ReadText(sample);
    ASSERT_EQ(Levels("build --plan '" + (dir / "plan.json").string() + "'").status, 0);
    EXPECT_EQ(ReadText(sample), before);

    // A blocklist that is named but cannot be read stops the build instead of being passed over.
    plan["blocklist"] = "no-such-blocklist.txt";
    std::ofstream(dir / "plan.json") << plan.dump();
    EXPECT_EQ(Levels("build --plan '" + (dir / "plan.json").string() + "'").status, 2);
    fs::remove_all(dir);
}

// A plan in Spanish: the words keep their accents, the wheels show the letters the
// language's rules give (no accent, Ñ kept), and the catalogue says its language.
TEST(CommandLine, BuildSpellsAPlansWordsByItsLanguage) {
    fs::path dir =
        fs::temp_directory_path() / ("lexora-tools-build-es-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "assets" / "words");
    std::ofstream(dir / "assets" / "words" / "extra.txt") << "bien\n";
    std::ofstream(dir / "common.txt")
        << "también\nbien\nmate\nmeta\ntina\nmina\nnieta\ncanción\ncocina\ncinco\nnación\n"
           "año\nnaos\nsoñar\nroña\nasno\nraso\nsano\n";
    // Lengths count letters, not bytes: TAMBIÉN takes 8 bytes in UTF-8 but fills a 7-letter wheel.
    // The three values in letters match the three levels, 7, 7 and 5.
    nlohmann::ordered_json plan = {
        {"words", (dir / "common.txt").string()},
        {"assets", "assets"},
        {"settings", {{"language", "es"}, {"wordFile", "words/extra.txt"}}},
        {"packs",
         {{{"folder", "p"},
           {"packName", "Paquete"},
           {"color", {0.1, 0.2, 0.3, 1}},
           {"background", "bg_meadow"},
           {"categories",
            {{{"folder", "a"},
              {"displayName", "Años"},
              {"coinsAwarded", 5},
              {"levels", 3},
              {"letters", {7, 7, 5}},
              {"words", 3}}}}}}}};
    std::ofstream(dir / "plan.json") << plan.dump();
    ToolRun run = Levels("build --plan '" + (dir / "plan.json").string() + "'");
    ASSERT_EQ(run.status, 0) << run.out;
    std::ifstream catalogueFile(dir / "assets" / "catalogue.json");
    const auto catalogue = nlohmann::json::parse(catalogueFile);
    EXPECT_EQ(catalogue["language"], "es");
    std::set<std::string> wheels, words;
    for (const auto& path : catalogue["packInfos"][0]["categoryInfos"][0]["levelFiles"]) {
        std::ifstream in(dir / "assets" / path.get<std::string>());
        const auto level = nlohmann::json::parse(in);
        std::string letters = level["letters"];
        // Sorted so that two wheels with the same letters in a different order count as one in the
        // set.
        std::sort(letters.begin(), letters.end());
        wheels.insert(letters);
        for (const auto& word : level["words"]) words.insert(word["word"].get<std::string>());
    }
    // TAMBIÉN and CANCIÓN seed the 7-letter levels, SOÑAR the last: one wheel each.
    EXPECT_EQ(wheels.size(), 3u);
    for (const std::string& wheel : wheels) {
        EXPECT_EQ(wheel.find("\xC3\x89"), std::string::npos) << wheel;  // É
        EXPECT_EQ(wheel.find("\xC3\x93"), std::string::npos) << wheel;  // Ó
    }
    EXPECT_TRUE(words.count("TAMBIÉN") && words.count("CANCIÓN") && words.count("SOÑAR"))
        << run.out;
    // SONAR would appear if Ñ were folded to N the way accents are dropped for the wheel.
    EXPECT_EQ(words.count("SONAR"), 0u);
    EXPECT_EQ(ValidateCatalogue(dir / "assets").ExitCode(), 0);

    plan["settings"]["language"] = "xx";
    std::ofstream(dir / "plan.json") << plan.dump();
    // Asks for standard error, where the message goes; the default run would drop it.
    ToolRun unknown = Levels("build --plan '" + (dir / "plan.json").string() + "'", true);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.out.find("language \"xx\" is not one the game knows"), std::string::npos)
        << unknown.out;
    fs::remove_all(dir);
}

// Values spread over a category, the familiarity cap, and a breather every third level: the
// breathers hold fewer words, and no word of any level lies at or past the cap.
TEST(CommandLine, BuildKeepsTheFamiliarityCapAndTheBreathers) {
    fs::path dir = fs::temp_directory_path() / ("lexora-tools-cap-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "assets" / "words");
    std::ofstream(dir / "assets" / "words" / "extra.txt") << "cat\n";
    const std::string common = std::string(LEXORA_ASSETS_DIR) + "/words/common_words.txt";
    nlohmann::ordered_json plan = {
        {"words", common},
        {"assets", "assets"},
        {"policy", std::string(LEXORA_SOURCE_DIR) + "/tools/wordlists/en/policy.txt"},
        {"seed", 5},
        {"breather", {{"every", 3}, {"from", 1}, {"words", 2}, {"rankPercent", 50}}},
        {"settings", {{"wordFile", "words/extra.txt"}}},
        {"packs",
         {{{"folder", "p"},
           {"packName", "Pack"},
           {"color", {0.1, 0.2, 0.3, 1}},
           {"background", "bg_meadow"},
           {"categories",
            {{{"folder", "a"},
              {"displayName", "A"},
              {"coinsAwarded", 5},
              {"levels", 9},
              {"letters", {5, 5, 6}},
              {"words", 6},
              {"maxRank", {2500, 3500}}}}}}}}};
    std::ofstream(dir / "plan.json") << plan.dump();
    ToolRun run = Levels("build --plan '" + (dir / "plan.json").string() + "'");
    ASSERT_EQ(run.status, 0) << run.out;

    std::ifstream wordsFile(common);
    std::map<std::string, int> rank;
    int line = 0;
    for (std::string word; std::getline(wordsFile, word); ++line) {
        std::transform(word.begin(), word.end(), word.begin(), ::toupper);
        // A word's rank is its line in the common list, counted from 0, so a low rank is a
        // familiar word. emplace keeps the first line if a word occurs twice. The keys are in
        // capitals because the levels spell their words that way.
        rank.emplace(word, line);
    }
    for (int i = 1; i <= 9; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "levels/p/a/%03d.json", i);
        std::ifstream in(dir / "assets" / name);
        const auto level = nlohmann::json::parse(in);
        // Levels 3, 6 and 9 are the breathers, each with 6 - 2 = 4 words.
        const bool breather = i % 3 == 0;
        SCOPED_TRACE(level.dump());
        EXPECT_EQ(level["words"].size(), breather ? 4u : 6u);
        // The three values of letters are spread over nine levels, three levels each: 5 for levels
        // 1 to 3, 5 for 4 to 6, and 6 for 7 to 9.
        EXPECT_EQ(level["letters"].get<std::string>().size(), i <= 6 ? 5u : 6u);
        // Works out the cap on its own, from 2500 at level 1 to 3500 at level 9 in 8 steps of 125;
        // the + 4 rounds to the nearest whole number. Level 4 gets 2500 + 3004 / 8 = 2875. Level 3
        // would have 2750, but as a breather it gets 50 percent of that, 1375.
        const int cap = 2500 + (1000 * (i - 1) + 4) / 8;
        // The cap itself is already too high, hence the strict comparison. A word missing from the
        // common list makes at() throw, which also fails the test.
        for (const auto& word : level["words"])
            EXPECT_LT(rank.at(word["word"]), breather ? cap / 2 : cap) << word;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Lexora::Tools
