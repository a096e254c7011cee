// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sends the analytics lines to the configured http(s) endpoint from a thread of its own,
// only while the player's tracking consent is granted. Lines are gathered into batches (a
// full batch, or a partial one after the flush interval) and each batch is POSTed as
// newline-delimited JSON. A failed batch is retried with a doubling back-off up to a
// number of attempts, then dropped. The queue of batches is bounded: when it is full the
// oldest waiting batch is dropped. Dropped batches are counted in the log.
//
// Nothing here waits for the network while holding the lock the main thread takes, so a
// slow or dead endpoint never holds up a frame. Stopping aborts a transfer in progress.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Lexora::Platform {
class Log;
}

namespace Lexora {

struct UploadConfig {
    std::string endpoint;  // http:// or https://
    int batchSize = 20;
    double flushIntervalSeconds = 30;
    int maxQueuedBatches = 16;
    int maxAttempts = 5;
    double retryBaseSeconds = 1;
    double retryMaxSeconds = 60;
    double requestTimeoutSeconds = 15;
};

class AnalyticsUploader {
public:
    AnalyticsUploader(UploadConfig config, Platform::Log& log);
    ~AnalyticsUploader();
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    /// Uploads only while granted; withdrawing consent drops every line not yet sent.
    void SetConsent(bool granted);
    bool Consent() const;
    /// Queues one line for upload (ignored without consent). Any thread.
    void Enqueue(std::string line);
    /// Closes the partial batch now, so it is sent without waiting for the interval.
    void FlushNow();

    struct Stats {
        int sentBatches = 0;
        int droppedBatches = 0;
        int failedAttempts = 0;
        int queuedBatches = 0;  // the batch being sent included
        bool sending = false;
    };
    Stats GetStats() const;

    /// The wait before attempt n + 1 after n failures (n ≥ 1): base × 2^(n − 1), at most max.
    static double RetryDelay(int failures, double base, double max);

private:
    using Clock = std::chrono::steady_clock;
    struct Batch {
        std::vector<std::string> lines;
        int failures = 0;
        Clock::time_point notBefore{};
    };
    void Run();
    void CloseBatchLocked();
    void DropLocked(std::size_t index, const char* why);
    /// The HTTP status, or 0 when no answer arrived.
    long Send(const std::string& body, std::string& error);

    const UploadConfig config_;
    Platform::Log& log_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool consent_ = false;
    bool stopping_ = false;
    std::vector<std::string> partial_;
    Clock::time_point partialSince_{};
    std::deque<Batch> batches_;
    bool frontInFlight_ = false;
    Stats stats_;
    std::atomic<bool> abort_{false};

    std::thread thread_;
};

}  // namespace Lexora
