// SPDX-License-Identifier: GPL-3.0-or-later
// The game process and its data folder: one process per folder, and what a run says on
// standard error about the files it finds there.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/GameRunner.h"
#include "platform/DataDirectoryLock.h"
#include "platform/FileSystem.h"
#include "platform/headless/HeadlessApp.h"
#include "support/TestEngine.h"

namespace Lexora {
namespace {

using Platform::DataDirectoryLock;
namespace fs = std::filesystem;

// Each test makes a RunFolder, runs the game inside the test process through RunGame, and then
// looks at the exit code, the error text or the files left behind. The folder goes away with the
// object, so tests share no state. Declare it before anything that uses the folder, so that it is
// destroyed last.
struct RunFolder {
    std::string dataDir = Testing::MakeTempDir("runner");
    ~RunFolder() { fs::remove_all(dataDir); }
    // Builds a fresh value on each call, so a test can change its copy without affecting another
    // run.
    AppOptions Options() const {
        AppOptions options;
        options.headless = true;
        // Three frames are enough for a complete run that ends by itself and returns to the test.
        options.frames = 3;
        options.dataDir = dataDir;
        options.assetsDir = LEXORA_ASSETS_DIR;
        options.seed = 7;
        return options;
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dataDir))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order; sorting lets a test compare against a literal
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST(GameRunner, ASecondGameOnTheDataFolderSaysSoAndStopsBeforeTouchingIt) {
    RunFolder run;
    // Kept in a named variable so that the lock lasts until the end of the test. The holder is
    // this same process, which is why the message below must contain our own getpid().
    const auto running = DataDirectoryLock::TryAcquire(run.dataDir);
    ASSERT_TRUE(running.Held());
    std::ostringstream err;
    EXPECT_EQ(RunGame(run.Options(), err), kDataFolderInUse);
    EXPECT_EQ(err.str(), "lexora: another Lexora (process " + std::to_string(::getpid()) +
                             ") is already running on the data folder " + run.dataDir +
                             "; close it first, or start this one with another --data-dir\n");
    // The lock file is the only entry, so the refused run left no preferences, save or other file
    // behind.
    EXPECT_EQ(run.Files(), (std::vector<std::string>{"lexora.lock"}));
}

TEST(GameRunner, ARunHoldsTheFolderOnlyWhileItRuns) {
    RunFolder run;
    std::ostringstream err;
    EXPECT_EQ(RunGame(run.Options(), err), 0) << err.str();
    // Taking the lock succeeds only if RunGame has released it; the test above shows that a held
    // lock is refused even within one process.
    EXPECT_TRUE(DataDirectoryLock::TryAcquire(run.dataDir).Held());
}

TEST(GameRunner, ADamagedPreferencesFileIsReportedOnStandardError) {
    RunFolder run;
    ASSERT_TRUE(Platform::FileSystem::WriteAllAtomic(run.dataDir + "/prefs.json", "{not json"));
    std::ostringstream err;
    ::testing::internal::CaptureStderr();
    const int code = RunGame(run.Options(), err);
    // The warning goes to the process's standard error and not to the stream given to RunGame, so
    // it has to be captured. A damaged file does not stop the run: the exit code is still 0.
    const std::string echoed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_NE(echoed.find("warning: Preferences file could not be read (the text is not valid "
                          "JSON); it was moved to " +
                          run.dataDir + "/prefs.corrupt-"),
              std::string::npos)
        << echoed;
}

// The sound and music switches hold 0 or 1: a hand-edited 2 would never switch off and the
// lowest integer overflows the toggle; each is said once and read as the default.
TEST(GameRunner, SwitchesOutsideZeroAndOneAreRefused) {
    RunFolder run;
    ASSERT_TRUE(Platform::FileSystem::WriteAllAtomic(
        run.dataDir + "/prefs.json", R"({"sound_enabled":2,"music_enabled":-2147483648})"));
    std::ostringstream err;
    ::testing::internal::CaptureStderr();
    const int code = RunGame(run.Options(), err);
    const std::string echoed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0) << err.str();
    for (const std::string line :
         {"Preference sound_enabled = 2 in ", "Preference music_enabled = -2147483648 in "}) {
        // The second search starts one character after the first hit, so it finds only a repeat.
        // If the first search fails, npos + 1 wraps to 0 and the second simply searches the whole
        // text again.
        const std::size_t at = echoed.find(line);
        EXPECT_NE(at, std::string::npos) << echoed;
        EXPECT_EQ(echoed.find(line, at + 1), std::string::npos) << "said once: " << line;
    }
}

// A command-line link is outside input: it is checked before it reaches the log, and one
// that fails the check is named only by what is wrong with it.
TEST(GameRunner, ACommandLineLinkIsLoggedOnlyOnceChecked) {
    struct Case {
        const char* what;
        std::string link;
        std::string logged;
    };
    // The second link contains the UTF-8 bytes of U+202E, which are outside printable ASCII. The
    // third has 15 + 5000 = 5015 characters, far above the limit of 512.
    const Case cases[] = {
        {"a good link", "lexora://level/1", "Opened with link: lexora://level/1"},
        {"right-to-left override", "lexora://level/1\xE2\x80\xAEtxt.exe",
         "Opened with a link that is refused: the link holds a space or a character that is "
         "not printable ASCII"},
        {"far too long", "lexora://level/" + std::string(5000, '1'),
         "Opened with a link that is refused: the link is longer than 512 characters"},
    };
    for (const Case& c : cases) {
        RunFolder run;
        AppOptions options = run.Options();
        options.link = c.link;
        std::ostringstream err;
        ::testing::internal::CaptureStderr();
        const int code = RunGame(options, err);
        // Ends the capture as well as returning the text. It must run before the next round,
        // because GoogleTest allows only one capture of standard error at a time.
        const std::string echoed = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 0) << c.what << err.str();
        EXPECT_NE(echoed.find(c.logged), std::string::npos) << c.what << echoed;
        // The expected text itself tells which cases are refusals; for those the raw link must not
        // appear anywhere in the output.
        if (c.logged.find("refused") != std::string::npos) {
            EXPECT_EQ(echoed.find(c.link), std::string::npos) << c.what;
        }
    }
}

TEST(GameRunner, AHeadlessPictureTakesTheSizeAskedFor) {
    RunFolder run;
    AppOptions options = run.Options();
    options.windowWidth = 540;
    options.windowHeight = 960;
    // Written inside the data folder, so the picture is removed together with it.
    options.screenshot = run.dataDir + "/shot.png";
    std::ostringstream err;
    // An ASSERT, because without a successful run there is no picture to load.
    ASSERT_EQ(RunGame(options, err), 0) << err.str();
    const auto image = Platform::Headless::FrameImage::LoadPng(options.screenshot);
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);
}

}  // namespace
}  // namespace Lexora
