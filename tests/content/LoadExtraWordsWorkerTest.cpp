// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "content/LoadExtraWordsWorker.h"
#include "foundation/WorkerThread.h"

namespace Lexora {
namespace {

TEST(LoadExtraWordsWorker, BuildsTheSetOnItsThreadAndStops) {
    auto job = std::make_unique<LoadExtraWordsWorker>();
    // The text is set before the job is handed over, since from then on the worker's thread may be
    // reading it.
    job->wordFileContents = "Cat\r\n dog \nCAT\n";
    WorkerThread thread(std::move(job));
    // The deadline turns a job that never stops into a failed check instead of an endless wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!thread.Job().Stopped() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Taking the words from a job that is still running would share the set between two threads,
    // so the test ends here if it has not stopped.
    ASSERT_TRUE(thread.Job().Stopped());
    EXPECT_EQ(thread.Job().Error(), nullptr);
    auto words = static_cast<LoadExtraWordsWorker&>(thread.Job()).TakeWords();
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(*words, (WordSet{"cat", "dog"}));
}

std::string ManyWords(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "word" + std::to_string(i) + "\n";
    return text;
}

// The job's steps run here, on the test's thread, to see what each one does.
struct SteppedWorker : LoadExtraWordsWorker {
    using LoadExtraWordsWorker::Begin;
    using LoadExtraWordsWorker::DoWork;
};

TEST(LoadExtraWordsWorker, ALargeListIsReadInSlicesThatTogetherMakeTheWholeSet) {
    // The last word has no line feed after it, so the final slice must also take in an
    // unterminated line.
    const std::string text = ManyWords(60000) + "last";
    SteppedWorker job;
    job.wordFileContents = text;
    job.Begin();
    int slices = 0;
    // No other thread is involved: the loop ends only because a DoWork call, on reaching the end
    // of the list, makes the job stop.
    while (!job.Stopping()) {
        job.DoWork();
        ++slices;
    }
    EXPECT_GT(slices, 5);
    WordSet whole;
    AddWordFileLines(text, whole);
    EXPECT_EQ(*job.TakeWords(), whole);
}

// Exit does not wait for the whole list: the work loop sees a stop between two slices.
TEST(LoadExtraWordsWorker, OneSliceIsOnlyPartOfALargeList) {
    const std::string text = ManyWords(60000);
    SteppedWorker job;
    job.wordFileContents = text;
    job.Begin();
    job.DoWork();
    EXPECT_FALSE(job.Stopping());
    WordSet whole;
    AddWordFileLines(text, whole);
    // The list holds 60000 different words, so one slice must give fewer than 12000. The words
    // read so far can be taken before the list is finished.
    EXPECT_LT(job.TakeWords()->Size(), whole.Size() / 5);
}

}  // namespace
}  // namespace Lexora
