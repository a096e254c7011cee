// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The local analytics log: one JSON object per line ("analytics.jsonl" in the data folder),
// written by a thread of its own so that recording an event on the main thread costs only a
// queue push. When the file would grow past the rotation size it is renamed to
// "analytics.1.jsonl" (replacing the previous one) and a new file is begun.
//
// A line listener (the uploader) sees every line once it has been written. Write failures
// are logged once per run of failures, never per line.

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

namespace Lexora::Platform {
class Log;
}

namespace Lexora {

class EventLog {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    EventLog(std::string path, long rotateBytes, Platform::Log& log);
    /// Writes everything queued, then stops the writer thread.
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    /// Queues one line (a JSON object, without the newline). Any thread; never waits for I/O.
    void Append(std::string line);
    /// Runs a job on the writer thread after the lines queued before it.
    void RunOnWriter(std::function<void()> job);
    /// Waits until every line queued before the call is written (tests, shutdown).
    void Flush();
    /// Called on the writer thread with each written line. Set before lines flow, or at any
    /// time (it takes effect from the next line).
    void SetLineListener(std::function<void(const std::string&)> listener);

    /// Writer thread only (from a RunOnWriter job): whether the file can be opened for
    /// appending.
    bool CanWrite();

    const std::string& Path() const { return path_; }
    /// "…/analytics.1.jsonl" beside "…/analytics.jsonl".
    static std::string RotatedPath(const std::string& path);

    /// {"time":"2026-01-05T12:00:00.000Z","name":…,"parameters":{…}}
    static std::string Line(std::int64_t utcMillis, const std::string& name,
                            const nlohmann::ordered_json& parameters);
    /// ISO 8601 UTC with milliseconds.
    static std::string FormatTime(std::int64_t utcMillis);

private:
    struct Item {
        std::string line;
        std::function<void()> job;
    };
    void Run();
    void Write(const std::string& line);
    bool Open();
    void Rotate();
    void Fail(const char* what, const std::string& reason = {});

    const std::string path_;
    const long rotateBytes_;
    Platform::Log& log_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Item> queue_;
    // Items queued and items done since the start: Flush waits for the one to reach the other.
    std::uint64_t queued_ = 0, finished_ = 0;
    std::condition_variable idle_;
    std::function<void(const std::string&)> listener_;
    bool stopping_ = false;

    // writer thread only
    std::FILE* file_ = nullptr;
    long size_ = 0;
    bool failing_ = false;

    std::thread thread_;  // last: starts after every member above exists
};

}  // namespace Lexora
