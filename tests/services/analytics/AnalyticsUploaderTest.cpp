// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <thread>

#include "platform/Log.h"
#include "services/LoopbackHttpServer.h"
#include "services/analytics/AnalyticsUploader.h"

namespace Lexora {
namespace {

using namespace std::chrono_literals;

// Runs the analytics uploader against a loopback HTTP server and checks batching, retries, the
// bounded queue and consent. Events go in through Enqueue and leave in batches from a background
// sender, and tests see the outcome in the requests the server recorded, the uploader's statistics
// and the log. Consent must be granted before an event is queued, or the event is discarded. The
// shared settings keep batches and waits small so the tests finish quickly, and single tests
// override what they need.
UploadConfig Config(const std::string& endpoint) {
    UploadConfig c;
    c.endpoint = endpoint;
    c.batchSize = 3;
    c.flushIntervalSeconds = 0.05;
    c.maxQueuedBatches = 4;
    c.maxAttempts = 3;
    c.retryBaseSeconds = 0.02;
    c.retryMaxSeconds = 0.08;
    // Generous: a loaded test machine must not turn a slow answer into a failed upload.
    c.requestTimeoutSeconds = 10;
    return c;
}

// Polls every 5 ms, because the sender works on its own time. The check after the loop catches a
// condition that came true during the last sleep.
template <typename F>
bool Eventually(F condition, std::chrono::milliseconds timeout = 5s) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return condition();
}

TEST(AnalyticsUploader, SendsFullAndPartialBatchesAsNewlineDelimitedJson) {
    Testing::LoopbackHttpServer server;
    Platform::Log log;
    // Declared after the server and the log, so it is destroyed first and its sender stops while
    // both still exist.
    AnalyticsUploader uploader(Config(server.Url("/collect")), log);
    uploader.SetConsent(true);
    // With a batch size of 3, events 0 to 2 fill one batch, and event 3 is left over for a batch
    // of its own.
    for (int i = 0; i < 4; ++i) uploader.Enqueue("{\"n\":" + std::to_string(i) + "}");
    ASSERT_TRUE(server.WaitForRequests(2));
    const auto requests = server.Requests();
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/collect");
    EXPECT_EQ(requests[0].contentType, "application/x-ndjson");
    EXPECT_EQ(requests[0].body, "{\"n\":0}\n{\"n\":1}\n{\"n\":2}\n");
    EXPECT_EQ(requests[1].body, "{\"n\":3}\n");  // after the flush interval
    // Polled, since the server may have recorded a request before the sender has counted its
    // answer.
    EXPECT_TRUE(Eventually([&] { return uploader.GetStats().sentBatches == 2; }));
}

TEST(AnalyticsUploader, ALoneEventOnAnIdleUploaderLeavesAfterTheFlushInterval) {
    Testing::LoopbackHttpServer server;
    Platform::Log log;
    AnalyticsUploader uploader(Config(server.Url("/collect")), log);
    uploader.SetConsent(true);
    // Let the sender settle into its wait with nothing queued: no deadline to wake at.
    std::this_thread::sleep_for(100ms);
    uploader.Enqueue("{\"only\":1}");
    ASSERT_TRUE(server.WaitForRequests(1, 5s));
    EXPECT_EQ(server.Requests()[0].body, "{\"only\":1}\n");
}

TEST(AnalyticsUploader, RetriesWithBackOffAndDropsAfterTheLastAttempt) {
    // The first batch uses up the first three answers and the second batch the other two. Its
    // third attempt then succeeds, just within the limit.
    Testing::LoopbackHttpServer server({503, 500, 503, 503, 503});
    Platform::Log log;
    AnalyticsUploader uploader(Config(server.Url()), log);
    uploader.SetConsent(true);
    uploader.Enqueue("{\"a\":1}");
    uploader.FlushNow();
    // Attempts 1-3 fail: the batch is dropped and counted.
    ASSERT_TRUE(Eventually([&] { return uploader.GetStats().droppedBatches == 1; }));
    EXPECT_EQ(uploader.GetStats().failedAttempts, 3);
    EXPECT_TRUE(log.Contains("[Analytics] Upload failed (HTTP 503); retrying in 0.02 s"));
    // Three attempts have only two waits between them, 0.02 s and then double that. The third
    // failure drops the batch instead of waiting again.
    EXPECT_TRUE(log.Contains("[Analytics] Upload failed (HTTP 500); retrying in 0.04 s"));
    EXPECT_TRUE(
        log.Contains("Dropped an upload batch of 1 events (upload failed 3 times, last: "
                     "HTTP 503); 1 batches dropped in this run"));
    // The next batch meets two more failures, then gets through.
    uploader.Enqueue("{\"b\":2}");
    uploader.FlushNow();
    ASSERT_TRUE(Eventually([&] { return uploader.GetStats().sentBatches == 1; }));
    EXPECT_EQ(server.Requests().back().body, "{\"b\":2}\n");

    EXPECT_DOUBLE_EQ(AnalyticsUploader::RetryDelay(1, 1, 60), 1);
    // The delay doubles with each attempt: the fourth gives 1 * 2 * 2 * 2 = 8 s. The ninth would
    // give 256 s and is held at the limit of 60.
    EXPECT_DOUBLE_EQ(AnalyticsUploader::RetryDelay(4, 1, 60), 8);
    EXPECT_DOUBLE_EQ(AnalyticsUploader::RetryDelay(9, 1, 60), 60);
}

TEST(AnalyticsUploader, ADeadEndpointNeverHoldsUpTheCallerAndTheQueueStaysBounded) {
    // A listening socket that never answers: every request waits for its time-out.
    int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one at bind, and getsockname reads it back
    // for the endpoint.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(silent, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(silent, 1);
    socklen_t len = sizeof addr;
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&addr), &len);
    Platform::Log log;
    {
        auto config = Config("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/");
        // One event per batch makes the numbers of events and batches the same in the checks
        // below.
        config.batchSize = 1;
        config.requestTimeoutSeconds = 30;
        AnalyticsUploader uploader(config, log);
        uploader.SetConsent(true);
        uploader.Enqueue("{}");
        // The first batch must be in transfer before more are queued, or the number dropped would
        // depend on timing.
        ASSERT_TRUE(Eventually([&] { return uploader.GetStats().sending; }));
        // The caller never waits for the stuck transfer (its time-out is 30 s).
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 19; ++i) uploader.Enqueue("{}");
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
        // One batch is on its way and three wait; the other sixteen were dropped, oldest
        // first.
        const auto stats = uploader.GetStats();
        // The batch in transfer counts towards the limit of 4. Of 20 events queued in all, 4 are
        // kept and 20 - 4 = 16 dropped.
        EXPECT_EQ(stats.queuedBatches, 4);
        EXPECT_EQ(stats.droppedBatches, 16);
        EXPECT_TRUE(log.Contains("(the upload queue is full); 16 batches dropped in this run"));
    }  // stopping aborts the transfer in progress instead of waiting 30 s
    // Checked outside the block, because the line is written while the uploader stops.
    EXPECT_TRUE(log.Contains("4 events not uploaded at exit"));
    ::close(silent);
}

TEST(AnalyticsUploader, NothingLeavesWithoutConsentAndWithdrawingDropsWhatWaits) {
    Testing::LoopbackHttpServer server;
    Platform::Log log;
    auto config = Config(server.Url());
    // Far longer than the test runs, so a batch leaves only through FlushNow.
    config.flushIntervalSeconds = 60;
    AnalyticsUploader uploader(config, log);
    uploader.Enqueue("{\"before\":1}");
    uploader.SetConsent(true);
    uploader.Enqueue("{\"pending\":1}");
    uploader.SetConsent(false);
    uploader.FlushNow();
    // Granting consent again does not bring back the event that was dropped on withdrawal.
    uploader.SetConsent(true);
    uploader.Enqueue("{\"after\":1}");
    uploader.FlushNow();
    ASSERT_TRUE(server.WaitForRequests(1));
    // Gives an unwanted second request time to arrive before the requests are counted.
    std::this_thread::sleep_for(50ms);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, "{\"after\":1}\n");
}

}  // namespace
}  // namespace Lexora
