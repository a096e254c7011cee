// SPDX-License-Identifier: GPL-3.0-or-later
// `lexora --console` run as a bot runs it: commands on standard input, answers on standard
// output, the log on standard error.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/TempDirectory.h"

namespace Lexora {
namespace {

using Json = nlohmann::json;

struct ConsoleRun {
    // Stays -1 unless the command ended by exiting, so it cannot be mistaken for an exit code.
    int exitCode = -1;
    std::vector<std::string> lines;  // standard output
    std::string log;                 // standard error
};

// Runs the game once through the shell and returns when it has ended. The stream files are
// overwritten by the next run in the same folder, but its data folder stays, so a later run finds
// what an earlier one saved.
ConsoleRun RunConsole(const std::string& folder, const std::string& input,
                      const std::string& extra = {}, const std::string& environment = {}) {
    const std::string in = folder + "/in.txt", out = folder + "/out.txt", err = folder + "/err.txt";
    // The temporary stream is closed at the end of this statement, so the input is complete on
    // disk before the shell opens it.
    std::ofstream(in) << input;
    // The parts are joined without quotes: extra can hold several options and environment several
    // NAME=value settings, but the folder's path must not contain spaces.
    const std::string command = environment + " " + std::string(LEXORA_GAME_BINARY) +
                                " --console --data-dir " + folder + "/data " + extra + " < " + in +
                                " > " + out + " 2> " + err;
    ConsoleRun run;
    // The result is a wait status, not an exit code: on Linux an exit with 3 arrives as 768, so
    // the macros below have to unpack it.
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream outFile(out);
    for (std::string line; std::getline(outFile, line);) run.lines.push_back(line);
    std::ifstream errFile(err);
    std::stringstream s;
    s << errFile.rdbuf();
    run.log = s.str();
    return run;
}

TEST(ConsoleBinary, AnswersEveryLineWithOneJsonObjectAndStopsAtQuit) {
    Platform::Headless::TempDirectory folder("lexora-console-e2e-");
    const ConsoleRun run =
        RunConsole(folder.Path(), "play\nspell QQQQ\nfly away\ntick 0.5\nquit\nstate\n",
                   "--now 2026-06-01T12:00:00Z --seed 7");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    // The answers are indexed below, so a wrong count ends the test here.
    ASSERT_EQ(run.lines.size(), 5u) << "start-up, play, spell, fly, tick; nothing after quit";
    std::vector<Json> answers;
    // Parsing throws on a line that is not JSON, which fails the test; this is how stray output
    // among the answers would show.
    for (const std::string& line : run.lines) answers.push_back(Json::parse(line));
    EXPECT_EQ(answers[0]["Scene"], "Main_Grid");
    EXPECT_EQ(answers[1]["CurrentScreenId"], "game");
    EXPECT_EQ(answers[1]["CurrentLevel"]["GameLevelNumber"], 1);
    // A word that is not accepted still gets its answer, with ok false.
    EXPECT_FALSE(answers[2]["ok"].get<bool>());
    EXPECT_EQ(answers[3]["error"], "unknown command \"fly\"");
    EXPECT_TRUE(answers[4]["ok"].get<bool>());
    // The log goes to standard error too, with the lines the answers carried.
    EXPECT_NE(run.log.find("[ScreenController] Showing screen game"), std::string::npos);
}

TEST(ConsoleBinary, TheCommandLineChoosesTheAdvertsAndTheConsentAnswer) {
    Platform::Headless::TempDirectory folder("lexora-console-e2e-");
    // The folder has to exist before the first run, so that the settings file is there when the
    // game starts.
    std::filesystem::create_directories(folder.Path() + "/data");
    // The advert needs 0.1 seconds to load, well within the first tick of 2 seconds, so it is
    // ready while the question is still open.
    std::ofstream(folder.Path() + "/data/settings.json")
        << R"({"ads":{"house":{"appOpen":{"fillRate":1.0,"loadDelaySeconds":0.1}}}})";
    // Four commands and the start-up make five answers: 0 start-up, 1 the first tick, 2 allow, 3
    // the second tick, 4 close. The quit gives none.
    const std::string input = "tick 2\nanswer allow\ntick 1\nanswer close\nquit\n";
    // The three passes share one data folder, yet each must begin with the question although the
    // pass before answered it.
    for (const char* ads : {"", "--ads none", "--ads house"}) {
        const ConsoleRun run =
            RunConsole(folder.Path(), input, std::string("--consent ask ") + ads);
        ASSERT_EQ(run.lines.size(), 5u) << ads << run.log;
        std::vector<Json> answers;
        for (const std::string& line : run.lines) answers.push_back(Json::parse(line));
        EXPECT_EQ(answers[0]["Prompt"], "consent") << ads;
        const bool house = std::string(ads) == "--ads house";
        // The question comes first: a loaded app-open advert waits for its answer.
        EXPECT_EQ(answers[1]["Prompt"], "consent") << ads;
        EXPECT_TRUE(answers[1]["Ad"].is_null()) << ads;
        EXPECT_TRUE(answers[2]["ok"].get<bool>()) << ads << answers[2].dump();
        EXPECT_TRUE(answers[2]["Prompt"].is_null()) << ads;
        // No advert unless asked for: the console's default is none.
        EXPECT_EQ(answers[3]["Ad"], house ? Json("app_open") : Json(nullptr)) << ads;
        // Closing succeeds only where an advert is showing; in the other two passes there is
        // nothing to close and the answer is a refusal.
        EXPECT_EQ(answers[4]["ok"], house) << ads << answers[4].dump();
        EXPECT_TRUE(answers[4]["Ad"].is_null()) << ads;
    }
}

TEST(ConsoleBinary, EndsAtTheEndOfTheInputAndRefusesAHeldFolder) {
    Platform::Headless::TempDirectory folder("lexora-console-e2e-");
    // The input has neither a line feed nor a quit: the unfinished line is still answered, after
    // the start-up line, and the end of the input counts as a normal exit. This run also has to
    // leave the data folder behind, since flock below can create the lock file but not the folder
    // around it.
    const ConsoleRun first = RunConsole(folder.Path(), "state");
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.lines.size(), 2u);
    // A console already holding the folder (a shell holds the lock while the second runs).
    const std::string held = "flock " + folder.Path() + "/data/lexora.lock " +
                             std::string(LEXORA_GAME_BINARY) + " --console --data-dir " +
                             folder.Path() + "/data < /dev/null > /dev/null 2>&1";
    const int status = std::system(held.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    // The flock command passes on the exit code of the program it ran, so the 3 is the game's own.
    EXPECT_EQ(WEXITSTATUS(status), 3);
}

// A bot plays another language's catalogue with --language; without it, the console plays the
// language stored in the preferences, never the locale's.
TEST(ConsoleBinary, TheLanguageOptionPlaysThatLanguagesCatalogue) {
    namespace fs = std::filesystem;
    Platform::Headless::TempDirectory folder("lexora-console-e2e-");
    const std::string assets = folder.Path() + "/assets";
    const fs::path shipped = fs::path(LEXORA_GAME_BINARY).parent_path() / "assets";
    // The languages folder is a real one, so the fixture can be copied into it without touching
    // the shipped assets; the other entries are only linked.
    fs::create_directories(assets + "/languages");
    // The iterator lists just the top level, which is enough: a link to a folder brings its
    // contents along.
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "languages")
            fs::create_symlink(fs::absolute(entry.path()),
                               fs::path(assets) / entry.path().filename());
    fs::copy(LEXORA_SOURCE_DIR "/tests/app/fixtures/languages/es", assets + "/languages/es",
             fs::copy_options::recursive);

    // The two words finish the first level: the last answer reports level 1 as completed.
    const ConsoleRun spanish = RunConsole(folder.Path(), "play\nspell MAS\nspell AS\nquit\n",
                                          "--language es --assets " + assets);
    ASSERT_EQ(spanish.lines.size(), 4u) << spanish.log;
    const Json played = Json::parse(spanish.lines[1]);
    EXPECT_EQ(played["CurrentLevel"]["Id"], "arena-1");
    // The wheel shows a plain A although the word is spelled with an accent.
    EXPECT_EQ(played["CurrentLevel"]["Letters"], "MAS");
    EXPECT_TRUE(Json::parse(spanish.lines[2])["ok"].get<bool>()) << "M\u00c1S from a plain A";
    EXPECT_EQ(Json::parse(spanish.lines[3])["LastCompletedLevelNumber"], 1);

    // The same data folder is used again and the locale is Spanish, so neither the earlier
    // --language option nor LANG may bring the Spanish level back.
    const ConsoleRun english =
        RunConsole(folder.Path(), "play\nquit\n", "--assets " + assets, "LANG=es_ES.UTF-8");
    ASSERT_EQ(english.lines.size(), 2u) << english.log;
    // Checking only that it is another level lets the shipped catalogue change its ids without
    // breaking this test.
    EXPECT_NE(Json::parse(english.lines[1])["CurrentLevel"]["Id"], "arena-1");
}

}  // namespace
}  // namespace Lexora
