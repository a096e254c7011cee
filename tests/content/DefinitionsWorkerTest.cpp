// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "content/LoadDefinitionsWorker.h"
#include "foundation/WorkerThread.h"

namespace Lexora {
namespace {

// Runs the definitions worker on a real thread and checks what it leaves behind once it has
// stopped: loaded definitions without an error, or no definitions and a reason. Each test sets the
// path before the thread takes ownership of the job, waits by polling for up to ten seconds, then
// reads the results through a reference that is valid only while the thread object lives.
LoadDefinitionsWorker& RunToTheEnd(WorkerThread& thread) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!thread.Job().Stopped() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(thread.Job().Stopped());
    return static_cast<LoadDefinitionsWorker&>(thread.Job());
}

// An exception pointer can only be read by rethrowing it. No error gives an empty text; a type
// other than runtime_error escapes and fails the test.
std::string ErrorText(const Worker& job) {
    try {
        if (job.Error()) std::rethrow_exception(job.Error());
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

TEST(LoadDefinitionsWorker, LoadsTheFileOnItsThreadAndStops) {
    auto job = std::make_unique<LoadDefinitionsWorker>();
    job->filePath = LEXORA_SOURCE_DIR "/tools/definitions/fixtures/expected/definitions.txt";
    WorkerThread thread(std::move(job));
    auto& done = RunToTheEnd(thread);
    EXPECT_EQ(done.Error(), nullptr);
    auto definitions = done.TakeDefinitions();
    ASSERT_NE(definitions, nullptr);
    const auto hearts = definitions->Lookup("HEARTS");
    ASSERT_TRUE(hearts);
    EXPECT_EQ(hearts->baseForm, "heart");
}

TEST(LoadDefinitionsWorker, AMissingOrDamagedFileEndsWithItsReason) {
    const std::string damaged = ::testing::TempDir() + "definitions-damaged.txt";
    std::ofstream(damaged) << "lexora-definitions 1\nglosses 0\nlemmas 3\ncat\tn1\ta feline\n";
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/definitions.txt", "/nonexistent/definitions.txt cannot be read"},
        {damaged, damaged + " is damaged: line 5: the file ends early"},
    };
    for (const auto& [path, reason] : cases) {
        auto job = std::make_unique<LoadDefinitionsWorker>();
        job->filePath = path;
        WorkerThread thread(std::move(job));
        auto& done = RunToTheEnd(thread);
        EXPECT_EQ(done.TakeDefinitions(), nullptr);
        EXPECT_NE(ErrorText(done).find(reason), std::string::npos) << ErrorText(done);
    }
    std::remove(damaged.c_str());
}

}  // namespace
}  // namespace Lexora
