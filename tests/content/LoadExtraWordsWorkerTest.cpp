#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/LoadExtraWordsWorker.h"
#include "foundation/WorkerThread.h"

namespace Lexora {
namespace {

TEST(LoadExtraWordsWorker, BuildsTheSetOnItsThreadAndStops) {
    auto job = std::make_unique<LoadExtraWordsWorker>();
    job->wordFileContents = "Cat\r\n dog \nCAT\n";
    WorkerThread thread(std::move(job));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!thread.Job().Stopped() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(thread.Job().Stopped());
    EXPECT_EQ(thread.Job().Error(), nullptr);
    auto words = static_cast<LoadExtraWordsWorker&>(thread.Job()).TakeWords();
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(*words, (WordSet{"cat", "dog"}));
}

}  // namespace
}  // namespace Lexora
