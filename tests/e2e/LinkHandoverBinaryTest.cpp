// SPDX-License-Identifier: GPL-3.0-or-later
// Two starts of the game executable on one data folder: the second hands its link to the
// first, which is running, and exits at once; without a link it asks the first to show
// itself and stops as before.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app/GameRunner.h"
#include "platform/headless/TempDirectory.h"
#include "services/links/LinkHandover.h"

namespace Lexora {
namespace {

using Platform::Headless::TempDirectory;

struct Result {
    int exitCode = -1;
    std::string output;
};

Result RunLexora(const std::string& args) {
    Result result;
    FILE* pipe = popen((std::string(LEXORA_GAME_BINARY) + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The first game, headless for a long run, its output in a file; stopped by the test.
struct RunningGame {
    pid_t pid = -1;
    std::string log;

    RunningGame(const std::string& dataDir, const std::string& logPath) : log(logPath) {
        pid = fork();
        if (pid == 0) {
            std::freopen(logPath.c_str(), "w", stdout);
            dup2(fileno(stdout), STDERR_FILENO);
            execl(LEXORA_GAME_BINARY, LEXORA_GAME_BINARY, "--headless", "--ads", "none",
                  "--consent", "denied", "--frames", "100000000", "--data-dir", dataDir.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~RunningGame() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    bool WaitFor(const std::string& text, double seconds) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (ReadAll(log).find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
};

TEST(LinkHandoverBinary, ASecondStartHandsItsLinkToTheRunningGameAndExits) {
    TempDirectory temp("lexora-handover-");
    const std::string data = temp.Path() + "/data";
    RunningGame first(data, temp.Path() + "/first.log");
    ASSERT_TRUE(first.WaitFor("[AnalyticsManager] Analytics initialised", 30))
        << ReadAll(first.log);

    const Result handed = RunLexora("--headless --data-dir " + data + " lexora://level/1");
    EXPECT_EQ(handed.exitCode, 0) << handed.output;
    EXPECT_EQ(handed.output.find("already"), std::string::npos) << handed.output;
    EXPECT_TRUE(first.WaitFor("Received dynamic link lexora://level/1", 10)) << ReadAll(first.log);
    EXPECT_TRUE(first.WaitFor("[DynamicLinksScript] Starting level 1 from a link", 10));

    // Without a link the second start still stops, but the running game is asked to show
    // itself: a player who starts the game again wants to see it.
    const Result refused = RunLexora("--headless --data-dir " + data);
    EXPECT_EQ(refused.exitCode, kDataFolderInUse) << refused.output;
    EXPECT_NE(refused.output.find("lexora: Lexora is already running on the data folder " + data +
                                  "; the running game was brought to the front"),
              std::string::npos)
        << refused.output;
    EXPECT_TRUE(first.WaitFor("Another start of the game asked for the window", 10))
        << ReadAll(first.log);
}

}  // namespace
}  // namespace Lexora
