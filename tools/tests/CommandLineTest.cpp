// lexora-levels as a user runs it: help on every command, exit statuses, byte-identical
// generation, and a small build from a plan into a temporary assets folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "catalogue/CatalogueValidator.h"
#include "content/LevelData.h"
#include "levelgen/LevelRules.h"

namespace Lexora::Tools {
namespace {

namespace fs = std::filesystem;
using LevelGen::CheckLevel;

struct ToolRun {
    int status = -1;
    std::string out;
};

// Runs the tool with the arguments (already quoted for the shell); standard error is dropped
// unless asked for (then it comes alone, standard output dropped).
ToolRun Levels(const std::string& arguments, bool errors = false) {
    ToolRun run;
    std::string command = std::string("'") + LEXORA_LEVELS_EXE + "' " + arguments +
                          (errors ? " 2>&1 >/dev/null" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string kWords = std::string("'") + LEXORA_ASSETS_DIR + "/words/common_words.txt'";
const std::string kSeeds = std::string("'") + LEXORA_SOURCE_DIR + "/tools/content/bench_seeds.txt'";
const std::string kFixtures = std::string("'") + LEXORA_TOOLS_FIXTURES;

TEST(CommandLine, EveryCommandHasHelp) {
    for (const char* command : {"generate", "validate", "build", "stats"}) {
        ToolRun run = Levels(std::string(command) + " --help");
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_EQ(run.out.rfind(std::string("usage: lexora-levels ") + command, 0), 0u) << run.out;
    }
    ToolRun top = Levels("--help");
    EXPECT_EQ(top.status, 0);
    EXPECT_NE(top.out.find("commands:"), std::string::npos);
}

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
                          "build --plan /no/such.json"};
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
    };
    for (const auto& c : cases) {
        const ToolRun run = Levels(c.arguments, true);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.out, c.line);
    }
    const ToolRun version = Levels("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("lexora-levels " LEXORA_PROJECT_VERSION "\n", 0), 0u)
        << version.out;
}

TEST(CommandLine, ValuesMayFollowAnEqualsSign) {
    const ToolRun spaced =
        Levels("generate --words " + kWords + " --seeds " + kSeeds + " --seed 42");
    const ToolRun joined =
        Levels("generate --words=" + kWords + " --seeds=" + kSeeds + " --seed=42");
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
    EXPECT_NE(Levels("generate --words " + kWords + " --seeds " + kSeeds + " --seed 43").out,
              first.out);

    std::istringstream lines(first.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        LevelData level(line);
        EXPECT_EQ(CheckLevel(level), std::vector<std::string>{}) << line;
        EXPECT_EQ(level.Id(), "level-" + std::to_string(count + 1));
    }
    EXPECT_EQ(count, 200);
}

TEST(CommandLine, GenerateListLevelsWithAnIdPrefix) {
    ToolRun run = Levels("generate --type list --max-words 5 --id-prefix easy --words " + kWords +
                         " --seeds " + kSeeds);
    ASSERT_EQ(run.status, 0);
    auto first = nlohmann::json::parse(run.out.substr(0, run.out.find('\n')));
    EXPECT_EQ(first["id"], "easy-1");
    EXPECT_EQ(first["type"], 1);
    EXPECT_EQ(first["words"].size(), 5u);
}

TEST(CommandLine, GenerateReportsSeedsItCannotUse) {
    fs::path seeds = fs::temp_directory_path() / ("lexora-tools-seeds-" + std::to_string(getpid()));
    std::ofstream(seeds) << "garden\nit's\n";
    ToolRun run = Levels("generate --words " + kWords + " --seeds '" + seeds.string() + "'");
    fs::remove(seeds);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
}

TEST(CommandLine, ValidateExitStatusFollowsTheWorstProblem) {
    ToolRun broken = Levels("validate --json " + kFixtures + "/broken_assets'");
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.out.find(R"("file":"levels/grid-too-large.json")"), std::string::npos);
    EXPECT_EQ(Levels("validate " + kFixtures + "/unreadable_catalogue'").status, 2);
    ToolRun text = Levels("validate " + kFixtures + "/broken_assets'");
    EXPECT_NE(text.out.find("levels/no-id.json (level 6, pack level 4, category level 4): no id"),
              std::string::npos);
    EXPECT_NE(text.out.find("20 levels checked, 17 invalid"), std::string::npos);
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
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("pack ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\nSound "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nBroken "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nall "), std::string::npos) << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4);
}

TEST(CommandLine, BuildWritesAValidCatalogueFromAPlan) {
    fs::path dir = fs::temp_directory_path() / ("lexora-tools-build-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "assets" / "words");
    std::ofstream(dir / "assets" / "words" / "extra.txt") << "cat\n";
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
    EXPECT_EQ(categories[1]["levelFiles"][5], "levels/p/b/006.json");

    auto levelAt = [&](int category, int index) {
        std::ifstream in(dir / "assets" /
                         categories[category]["levelFiles"][index].get<std::string>());
        return nlohmann::json::parse(in);
    };
    auto first = levelAt(0, 0);
    EXPECT_EQ(first["letters"].get<std::string>().size(), 3u);
    EXPECT_EQ(first["words"].size(), 3u);
    EXPECT_EQ(levelAt(0, 4 - 1)["words"].size(), 4u);
    EXPECT_EQ(levelAt(1, 0)["type"], 1);  // game level 5
    auto last = levelAt(1, 5);
    EXPECT_EQ(last["type"], 1);  // game level 10
    EXPECT_EQ(last["letters"].get<std::string>().size(), 7u);
    EXPECT_EQ(last["words"].size(), 8u);
    for (int i = 0; i < 6; ++i) {
        const auto level = levelAt(1, i);
        for (const auto& word : level["words"])
            EXPECT_GE(word["word"].get<std::string>().size(), 4u) << word;
    }
    EXPECT_EQ(ValidateCatalogue(dir / "assets").ExitCode(), 0);

    const fs::path sample = dir / "assets" / "levels" / "p" / "b" / "003.json";
    std::string before = ReadText(sample);
    ASSERT_EQ(Levels("build --plan '" + (dir / "plan.json").string() + "'").status, 0);
    EXPECT_EQ(ReadText(sample), before);

    plan["blocklist"] = "no-such-blocklist.txt";
    std::ofstream(dir / "plan.json") << plan.dump();
    EXPECT_EQ(Levels("build --plan '" + (dir / "plan.json").string() + "'").status, 2);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Lexora::Tools
