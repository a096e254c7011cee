// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the lexora executable headless, as automation does, and looks at what it wrote.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/GameRunner.h"
#include "app/ShowcaseScene.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/headless/TempDirectory.h"

namespace Lexora {
namespace {

using Platform::Element;
using Platform::Rect;
using Platform::Vec2;
using Platform::Headless::FrameImage;
using Platform::Headless::HeadlessApp;
using Platform::Headless::TempDirectory;

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

RunResult RunGame(const std::string& args, const std::string& environment = {}) {
    const std::string command =
        environment + " " + std::string(LEXORA_GAME_BINARY) + " " + args + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

/// The element's rectangle in screen pixels (axis-aligned bounds of its corners).
Rect ScreenRect(const Element& e) {
    const Rect r = e.GetRect();
    const Vec2 corners[] = {e.LocalToWorld(r.min()), e.LocalToWorld(r.max()),
                            e.LocalToWorld({r.xMin(), r.yMax()}),
                            e.LocalToWorld({r.xMax(), r.yMin()})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

/// Pixels inside the rectangle where the two pictures clearly differ.
int DifferingPixels(const FrameImage& a, const FrameImage& b, Rect r) {
    int count = 0;
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
            const auto p = a.At({x + 0.5f, y + 0.5f}), q = b.At({x + 0.5f, y + 0.5f});
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++count;
        }
    return count;
}

class GameBinary : public ::testing::Test {
protected:
    TempDirectory temp_{"lexora-e2e-"};
    std::string Path(const std::string& name) const { return temp_.Path() + "/" + name; }
};

TEST_F(GameBinary, HeadlessScreenshotShowsTheShowcase) {
    const std::string shot = Path("shot.png");
    const RunResult run = RunGame("--headless --scene Showcase --frames 60 --seed 7 --screenshot " +
                                  shot + " --data-dir " + Path("data"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::string error;
    const FrameImage image = FrameImage::LoadPng(shot, &error);
    ASSERT_EQ(image.width, 1080) << error;
    ASSERT_EQ(image.height, 1920);

    // The same scene in this process, to learn where its parts are and what lies beneath them.
    Platform::Headless::HeadlessOptions options;
    options.assetsDir = LEXORA_ASSETS_DIR;
    options.seed = 7;
    HeadlessApp app(options);
    StartGame(app.GetEngine(), "Showcase");
    app.Step(60);
    for (const char* name : {ShowcaseNames::kTitle, ShowcaseNames::kLine, ShowcaseNames::kShapes,
                             ShowcaseNames::kButton}) {
        SCOPED_TRACE(name);
        Element* part = app.GetEngine().Canvas().FindInSubtree(name);
        ASSERT_NE(part, nullptr);
        const Rect where = ScreenRect(*part);
        part->SetActive(false);
        const FrameImage without = app.CaptureFrame();
        part->SetActive(true);
        const int differing = DifferingPixels(image, without, where);
        EXPECT_GT(differing, static_cast<int>(where.width * where.height * 0.02f))
            << "the part hardly shows in " << where.width << " x " << where.height << " px";
    }
}

TEST_F(GameBinary, HeadlessScreenshotsShowTheScreenAskedFor) {
    // The same data folder for every run: each screen as the same player sees it.
    std::map<std::string, FrameImage> shots;
    for (const char* screen : {"main", "pack", "level", "game"}) {
        const std::string shot = Path(std::string(screen) + ".png");
        const RunResult run =
            RunGame("--headless --frames 45 --seed 7 --screen " + std::string(screen) +
                    " --screenshot " + shot + " --data-dir " + Path("data"));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("[ScreenController] Showing screen " + std::string(screen)),
                  std::string::npos)
            << run.output;
        shots[screen] = FrameImage::LoadPng(shot);
        ASSERT_EQ(shots[screen].width, 1080) << screen;
    }
    // Every screen is a different picture: compare the middle band of each pair.
    const Rect band{0, 400, 1080, 1000};
    const char* names[] = {"main", "pack", "level", "game"};
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_GT(DifferingPixels(shots[names[a]], shots[names[b]], band), 50000)
                << names[a] << " and " << names[b] << " look alike";
}

TEST_F(GameBinary, HeadlessScreenshotsShowThePopupAskedForOverItsScreen) {
    // The consent question answered and no adverts: nothing of the services covers the card.
    const auto run = [this](const std::string& args, const std::string& shot) {
        const RunResult result =
            RunGame("--headless --seed 7 --consent denied --ads none --data-dir " + Path("data") +
                    " " + args + " --screenshot " + Path(shot));
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(result.output.find("[Error]"), std::string::npos) << result.output;
        return FrameImage::LoadPng(Path(shot));
    };
    const FrameImage game = run("--frames 45 --screen game", "game.png");
    const FrameImage main = run("--frames 45", "main.png");
    // The card in the middle of the screen, over the dimmed game (the game screen is the one
    // the game's own popups come over when no screen is asked for).
    const Rect card{200, 700, 680, 500};
    for (const char* popup : {"level_complete", "not_enough_coins", "extra_words"}) {
        SCOPED_TRACE(popup);
        const FrameImage shot = run("--frames 45 --popup " + std::string(popup), "popup.png");
        ASSERT_EQ(shot.width, 1080);
        EXPECT_GT(DifferingPixels(shot, game, card),
                  static_cast<int>(card.width * card.height / 2));
    }
    const FrameImage gift = run("--frames 45 --popup daily_gift", "gift.png");
    EXPECT_GT(DifferingPixels(gift, main, card), static_cast<int>(card.width * card.height / 2));

    // The count-up runs on a wall clock that keeps pace with the frames: the same frame of
    // two runs is the same picture, and a later frame has counted further.
    const FrameImage first = run("--frames 50 --popup level_complete", "a.png");
    const FrameImage again = run("--frames 50 --popup level_complete", "b.png");
    const FrameImage later = run("--frames 90 --popup level_complete", "c.png");
    const Rect all{0, 0, 1080, 1920};
    EXPECT_EQ(DifferingPixels(first, again, all), 0);
    EXPECT_GT(DifferingPixels(first, later, card), 0);
}

TEST_F(GameBinary, WindowedRunWritesItsLastFrameAtTheWindowSize) {
    // The tests' SDL video driver is the off-screen one: the window exists, unseen.
    const std::string shot = Path("window.png");
    // A window loads the system's video drivers, whose allocations outlive the process's
    // exit; the leak checker of a sanitizer build would report them as ours.
    const RunResult run =
        RunGame("--frames 10 --window 360x640 --screenshot " + shot + " --data-dir " + Path("data"),
                "ASAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const FrameImage image = FrameImage::LoadPng(shot);
    EXPECT_EQ(image.width, 360);
    EXPECT_EQ(image.height, 640);
    EXPECT_NE(run.output.find("Save file path: "), std::string::npos) << "the log goes to stderr";
}

TEST_F(GameBinary, RefusesBadCommandLines) {
    const struct {
        std::string args;
        int exitCode;
        std::string message;
    } cases[] = {
        {"--frames", 2, "--frames needs a value"},
        {"--bogus", 2, "lexora: unknown option '--bogus' (see lexora --help)"},
        {"--console --screenshot x.png", 2, "--screenshot is not used with --console"},
        {"--scene Menu", 2, "--scene: 'Menu' is not Main_Grid or Showcase"},
        {"--popup shop", 2, "--popup: 'shop' is not level_complete"},
        {"--language xx", 2,
         "lexora: --language: 'xx' is not a language of the game (en, es, fr, de) (see lexora "
         "--help)"},
        {"--headless --frames 1 --assets " + Path("no-such-folder"), 1, "assets folder not found"},
        {"--headless --frames 1 --data-dir " + Path("data") + " --screenshot /no-such-folder/x.png",
         1, "screenshot not written"},
    };
    for (const auto& c : cases) {
        const RunResult run = RunGame(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
    }
}

TEST_F(GameBinary, ABadCommandLineIsAnsweredInOneLine) {
    for (const char* args : {"--bogus", "--seed=x", "--headless=yes", "--console --window 360x640",
                             "stray-argument"}) {
        const RunResult run = RunGame(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        EXPECT_NE(run.output.find("(see lexora --help)"), std::string::npos) << run.output;
    }
}

TEST_F(GameBinary, VersionIsTheBuildsVersion) {
    const RunResult run = RunGame("--version");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output.rfind("lexora " LEXORA_PROJECT_VERSION "\n", 0), 0u) << run.output;
    EXPECT_NE(run.output.find("GPL-3.0-or-later"), std::string::npos) << run.output;
}

// The first event of a run is stamped with the wall clock, which --now sets in every run.
TEST_F(GameBinary, NowSetsTheWallClockHeadlessAndInTheWindow) {
    const struct {
        const char* run;
        const char* args;
    } cases[] = {
        {"headless", "--headless --frames 5"},
        {"window", "--frames 5 --window 360x640"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.run);
        const std::string data = Path(std::string("data-") + c.run);
        const RunResult run =
            RunGame(std::string(c.args) + " --seed 3 --ads none --consent denied" +
                        " --now=2031-03-04T05:06:07Z --data-dir " + data,
                    "ASAN_OPTIONS=detect_leaks=0");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::ifstream events(data + "/analytics.jsonl");
        std::string first;
        ASSERT_TRUE(std::getline(events, first)) << "no event written";
        // The window's clock runs on in real time from the moment given.
        EXPECT_NE(first.find(R"("time":"2031-03-04T05:0)"), std::string::npos) << first;
    }
}

// What a player's damaged data folder may hold must not stop the game starting: each is
// reported and the run goes on (a hang ends at the time limit, exit 124).
TEST_F(GameBinary, DamagedFilesInTheDataFolderAreReportedAndTheGameStarts) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "{\"a\":";
    deep += "1" + std::string(100000, '}');
    const struct {
        std::string file, text;  // empty text: a named pipe
        std::string message;
    } cases[] = {
        {"settings.json", R"({"x":1e400})",
         "settings.json: not valid JSON (a number out of range)"},
        {"settings.json", deep, "settings.json: the document nests deeper than 64 levels"},
        {"settings.json", "", "settings.json: it is not a regular file"},
        {"analytics.jsonl", "", "analytics.jsonl: it is not a regular file"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string data = Path("data" + std::to_string(++n));
        std::filesystem::create_directories(data);
        const std::string file = data + "/" + c.file;
        if (c.text.empty())
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else
            ASSERT_TRUE(Platform::FileSystem::WriteAllAtomic(file, c.text));
        const RunResult run = RunGame("--headless --frames 3 --data-dir " + data, "timeout 60");
        EXPECT_EQ(run.exitCode, 0) << c.message << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

// The shipped assets with one language folder, of the test fixtures, in place of the
// shipped ones.
std::string AssetsWithLanguage(const std::string& at, const std::string& code) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(LEXORA_GAME_BINARY).parent_path() / "assets";
    fs::create_directories(at + "/languages");
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "languages")
            fs::create_symlink(fs::absolute(entry.path()), fs::path(at) / entry.path().filename());
    fs::copy(LEXORA_SOURCE_DIR "/tests/app/fixtures/languages/" + code, at + "/languages/" + code,
             fs::copy_options::recursive);
    return at;
}

// The desktop's locale picks the language at the first start, and the pack list is that
// language's; the choice is remembered (the C locale names no language: nothing is).
TEST_F(GameBinary, TheLocalePicksAnInstalledLanguage) {
    const std::string assets = AssetsWithLanguage(Path("assets"), "de");
    std::map<std::string, FrameImage> shots;
    for (const char* locale : {"de_DE.UTF-8", "C"}) {
        const std::string data = Path(std::string("data-") + locale);
        const std::string shot = Path(std::string(locale) + ".png");
        const RunResult run = RunGame("--headless --frames 45 --seed 7 --screen pack --assets " +
                                          assets + " --data-dir " + data + " --screenshot " + shot,
                                      std::string("LC_ALL= LC_MESSAGES= LANG=") + locale);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const bool german = std::string(locale) != "C";
        EXPECT_EQ(run.output.find("[Language] Playing Deutsch (de) from languages/de") !=
                      std::string::npos,
                  german)
            << run.output;
        const auto prefs = Platform::FileSystem::ReadAll(data + "/prefs.json").value_or("");
        EXPECT_EQ(prefs.find(R"("language":"de")") != std::string::npos, german) << prefs;
        shots[locale] = FrameImage::LoadPng(shot);
    }
    EXPECT_GT(DifferingPixels(shots["de_DE.UTF-8"], shots["C"], {0, 300, 1080, 1000}), 10000)
        << "the German pack list is not the English one";
}

// A language asked for whose folder is not there: one line in the log, a notice over the
// screen, and English plays.
TEST_F(GameBinary, AMissingLanguageFolderFallsBackToEnglishWithANotice) {
    const std::string assets = AssetsWithLanguage(Path("assets"), "es");
    std::map<std::string, FrameImage> shots;
    for (const char* language : {"de", "en"}) {
        const std::string shot = Path(std::string(language) + ".png");
        const RunResult run =
            RunGame("--headless --frames 45 --seed 7 --consent denied --assets " + assets +
                    " --language " + std::string(language) + " --data-dir " +
                    Path(std::string("data-") + language) + " --screenshot " + shot);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string line =
            "[Language] Deutsch (de) cannot be played: there is no folder languages/de; the game "
            "stays in English";
        EXPECT_EQ(run.output.find(line) != std::string::npos, std::string(language) == "de")
            << run.output;
        shots[language] = FrameImage::LoadPng(shot);
    }
    // The notice's card in the middle of the screen.
    EXPECT_GT(DifferingPixels(shots["de"], shots["en"], {200, 700, 680, 500}), 50000);
}

// The shipped catalogue is read off the main thread while the start-up scene shows: a pipe
// in its place must be refused, not leave the load waiting for ever.
TEST_F(GameBinary, APipeForTheCatalogueIsRefusedAndTheStartEnds) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(LEXORA_GAME_BINARY).parent_path() / "assets";
    const std::string assets = Path("assets");
    fs::create_directories(assets);
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "catalogue.json")
            fs::create_symlink(fs::absolute(entry.path()), assets / entry.path().filename());
    ASSERT_EQ(::mkfifo((assets + "/catalogue.json").c_str(), 0600), 0);
    const RunResult run = RunGame(
        "--headless --frames 3 --assets " + assets + " --data-dir " + Path("data"), "timeout 60");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("The catalogue file catalogue.json could not be read"),
              std::string::npos)
        << run.output;
}

// Started where there is no display, the game says so and stops at once, without taking
// the data folder's lock (a hang ends at the time limit, exit 124).
TEST_F(GameBinary, NoDisplayIsSaidAndTheRunStops) {
    const std::string data = Path("data");
    const RunResult run =
        RunGame("--data-dir " + data, "timeout 30 env -i PATH=/usr/bin:/bin HOME=" + Path("home"));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("lexora: no display to open the window on: neither DISPLAY nor "
                              "WAYLAND_DISPLAY is set (use --headless to run without one)"),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(std::filesystem::exists(data + "/lexora.lock"));
}

// Without --data-dir the files follow the base-directory variables; the single folder of
// earlier versions is moved into them on the first start, and the save in it is used.
TEST_F(GameBinary, PerUserFilesFollowTheBaseDirectoryVariables) {
    namespace fs = std::filesystem;
    const std::string home = Path("home");
    const std::string legacy = home + "/.local/share/Lexora/lexora";
    fs::create_directories(legacy);
    ASSERT_TRUE(Platform::FileSystem::WriteAllAtomic(legacy + "/prefs.json", R"({"kept":5})"));
    const std::string env = "timeout 60 env -i PATH=/usr/bin:/bin HOME=" + home +
                            " XDG_DATA_HOME=relative XDG_CONFIG_HOME=" + Path("config") +
                            " XDG_STATE_HOME=" + Path("state");
    const RunResult run = RunGame("--headless --frames 3", env);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("XDG_DATA_HOME (relative) is not an absolute path"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Moved " + legacy + "/prefs.json to " + Path("config") +
                              "/lexora/prefs.json"),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(fs::is_regular_file(home + "/.local/share/lexora/lexora.lock"));
    EXPECT_NE(Platform::FileSystem::ReadAll(Path("config") + "/lexora/prefs.json")
                  .value_or("")
                  .find(R"("kept":5)"),
              std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(Path("state") + "/lexora/analytics.jsonl"));
    EXPECT_FALSE(fs::exists("relative")) << "a relative variable is never used";

    const RunResult noHome = RunGame("--headless --frames 3", "env -i PATH=/usr/bin:/bin HOME=");
    EXPECT_EQ(noHome.exitCode, 1);
    EXPECT_NE(noHome.output.find("lexora: no folder for the save: XDG_DATA_HOME is not set and "
                                 "HOME is empty (start with --data-dir DIR)"),
              std::string::npos)
        << noHome.output;
}

TEST_F(GameBinary, HelpListsTheOptions) {
    const RunResult run = RunGame("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--data-dir", "--assets", "--seed", "--headless", "--frames",
                               "--screenshot", "--scene", "--screen", "--popup", "--help"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace Lexora
