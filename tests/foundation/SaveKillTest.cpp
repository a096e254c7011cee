// SPDX-License-Identifier: GPL-3.0-or-later
// A process killed at any moment of a save must leave a save file that parses and holds one
// of the states it saved: the previous one or a newer one, never a torn mixture.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "foundation/SaveManager.h"
#include "foundation/helpers/KillTestStates.h"
#include "platform/FileSystem.h"
#include "support/TestEngine.h"

extern char** environ;

namespace {

using Lexora::Testing::KillTestFileText;
namespace FileSystem = Lexora::Platform::FileSystem;

// Starts the child with its stdout on a pipe; returns its pid and the pipe's read end.
pid_t SpawnChild(const std::string& dataDir, long firstState, int& readEnd) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string program = LEXORA_SAVE_WRITER_CHILD;
    std::string dir = dataDir;
    std::string first = std::to_string(firstState);
    char* argv[] = {program.data(), dir.data(), first.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    readEnd = fds[0];
    return pid;
}

// The state number held by a save file of the kill test, or -1 when it is not exactly one of
// the sequence's states.
long StateIn(const std::string& text) {
    const auto document = nlohmann::ordered_json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return -1;
    const auto section = document.find(Lexora::Testing::kKillTestSaveId);
    if (section == document.end() || !section->contains("n") ||
        !(*section)["n"].is_number_integer())
        return -1;
    const long n = (*section)["n"].get<long>();
    return text == KillTestFileText(n) ? n : -1;
}

TEST(SaveKillTest, KilledMidSaveTheFileIsAlwaysOneOfTheSavedStates) {
    using Clock = std::chrono::steady_clock;
    constexpr int kKills = 200;
    constexpr long kStatesPerRun = 1000000;
    Lexora::Testing::TestEngine engine;
    const std::string path = engine.dataDir + "/save.json";
    std::mt19937 rng(20251223);
    std::uniform_int_distribution<int> savesBeforeKill(2, 4);
    std::uniform_real_distribution<double> pauseInSaves(0, 1.5);

    for (int run = 1; run <= kKills; ++run) {
        SCOPED_TRACE("kill " + std::to_string(run));
        const long first = run * kStatesPerRun;
        int readEnd = -1;
        const pid_t child = SpawnChild(engine.dataDir, first, readEnd);
        ASSERT_GT(child, 0);
        // Wait for a few finished saves, timing them, then kill somewhere within the next
        // save or two, whatever the speed of the machine.
        const int finished = savesBeforeKill(rng);
        int reported = 0;
        Clock::time_point firstReport, lastReport;
        char byte = 0;
        while (reported < finished && read(readEnd, &byte, 1) == 1) {
            lastReport = Clock::now();
            if (reported++ == 0) firstReport = lastReport;
        }
        const auto perSave = (lastReport - firstReport) / (finished - 1);
        std::this_thread::sleep_for(
            std::chrono::duration_cast<Clock::duration>(perSave * pauseInSaves(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(readEnd);
        ASSERT_EQ(reported, finished) << "the child ended early";

        const auto text = FileSystem::ReadAll(path);
        ASSERT_TRUE(text.has_value());
        const long state = StateIn(*text);
        // A save that has returned is on disk; a later one may or may not be.
        ASSERT_GE(state, first + finished - 1)
            << "save.json is not a state saved since the last reported one: "
            << text->substr(0, 80);
        ASSERT_LT(state, first + kStatesPerRun);
    }
    // Interrupted writes leave at most the one temporary file, never a growing pile.
    std::size_t leftovers = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        if (entry.path().filename() != "save.json") ++leftovers;
    EXPECT_LE(leftovers, 1u);
}

}  // namespace
