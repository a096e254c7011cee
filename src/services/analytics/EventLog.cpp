// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/analytics/EventLog.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace Lexora {

// Moves lines from calling threads to a file through one queue that a single writer thread
// empties. Append and RunOnWriter push items under the mutex; Run takes the whole queue at once
// and works through it unlocked, so callers never wait behind disk work. The file handle, its size
// and the failure flag belong to the writer thread and need no lock. Two counters, items queued
// and items finished, let Flush know when its lines are done.
EventLog::EventLog(std::string path, long rotateBytes, Platform::Log& log)
    : path_(std::move(path)), rotateBytes_(rotateBytes), log_(log), thread_([this] { Run(); }) {}

EventLog::~EventLog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Run leaves only once the queue is empty, so the join waits for the remaining lines, and the
    // file is closed after its last user has ended.
    wake_.notify_one();
    thread_.join();
    if (file_) std::fclose(file_);
}

void EventLog::Append(std::string line) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(line), {}});
        ++queued_;
    }
    wake_.notify_one();
}

void EventLog::RunOnWriter(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({{}, std::move(job)});
        ++queued_;
    }
    wake_.notify_one();
}

void EventLog::Flush() {
    // Nothing queued since the writer last went idle is the common case (a frame that
    // recorded no event): no hand-off to the writer thread and back.
    std::unique_lock lock(mutex_);
    // A snapshot, so lines queued by other threads during the wait don't prolong it. With 5 items
    // queued and 3 finished, the wait ends once finished_ reaches 5.
    const std::uint64_t target = queued_;
    idle_.wait(lock, [&] { return finished_ >= target; });
}

void EventLog::SetLineListener(std::function<void(const std::string&)> listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void EventLog::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty() && stopping_) return;
        std::deque<Item> items;
        // The swap empties the shared queue in one step, and it keeps the order in which items
        // were queued.
        items.swap(queue_);
        // Copied under the lock because it is called without it; a listener may therefore call
        // Append without deadlocking.
        auto listener = listener_;
        lock.unlock();
        bool wrote = false;
        for (Item& item : items) {
            if (item.job) {
                // Pushes buffered lines out first, so that a job finds the lines queued before it
                // already handed to the system.
                if (wrote && file_) std::fflush(file_);
                wrote = false;
                item.job();
                continue;
            }
            Write(item.line);
            wrote = true;
            if (listener) listener(item.line);
        }
        if (wrote && file_ && std::fflush(file_) != 0) Fail("write");
        lock.lock();
        // Counted only after the flush above, so a thread waiting in Flush doesn't wake while its
        // lines still sit in the stdio buffer.
        finished_ += items.size();
        idle_.notify_all();
    }
}

bool EventLog::Open() {
    if (file_) return true;
    // Never waits: a pipe in place of the log would hold this thread, and the game waits
    // for it every frame.
    std::string problem;
    const int fd = Platform::FileSystem::OpenForAppend(path_, &problem);
    if (fd >= 0 && !(file_ = ::fdopen(fd, "ab"))) {
        problem = std::strerror(errno);
        ::close(fd);
    }
    if (!file_) {
        Fail("open", problem);
        return false;
    }
    // Lines from an earlier run count towards the rotation size, so the size starts from the end
    // of the existing file.
    std::fseek(file_, 0, SEEK_END);
    size_ = std::ftell(file_);
    return true;
}

bool EventLog::CanWrite() {
    return Open();
}

void EventLog::Rotate() {
    std::fclose(file_);
    file_ = nullptr;
    // With file_ null, the next Open starts a new file, or goes on appending to the old one if the
    // rename failed.
    if (std::rename(path_.c_str(), RotatedPath(path_).c_str()) != 0) Fail("rotate");
}

void EventLog::Write(const std::string& line) {
    if (!Open()) return;
    const long bytes = static_cast<long>(line.size()) + 1;
    // The extra byte is the newline. With a limit of 100 and 90 bytes in the file, a 9-character
    // line fits exactly, while a 10-character one rotates first. An empty file never rotates, so a
    // line longer than the limit is still written whole.
    if (size_ > 0 && size_ + bytes > rotateBytes_) {
        Rotate();
        if (!Open()) return;
    }
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
        std::fputc('\n', file_) == EOF) {
        Fail("write");
        return;
    }
    size_ += bytes;
    failing_ = false;
}

void EventLog::Fail(const char* what, const std::string& reason) {
    // Stays silent until a line has been written successfully, which clears the flag in Write.
    if (failing_) return;
    failing_ = true;
    log_.Error(std::string("[Analytics] Cannot ") + what + " the event log " + path_ + ": " +
               (reason.empty() ? std::string(std::strerror(errno)) : reason));
}

std::string EventLog::RotatedPath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder, not to an extension: "/a.b/log" becomes
    // "/a.b/log.1".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".1";
    return path.substr(0, dot) + ".1" + path.substr(dot);
}

std::string EventLog::FormatTime(std::int64_t utcMillis) {
    std::int64_t seconds = utcMillis / 1000;
    std::int64_t millis = utcMillis % 1000;
    // Division truncates towards zero, so times before 1970 need a borrow: -1 gives 0 s and -1 ms,
    // corrected to -1 s and 999 ms, that is 1969-12-31T23:59:59.999Z.
    if (millis < 0) {
        millis += 1000;
        seconds -= 1;
    }
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  static_cast<int>(millis));
    return buffer;
}

std::string EventLog::Line(std::int64_t utcMillis, const std::string& name,
                           const nlohmann::ordered_json& parameters) {
    nlohmann::ordered_json line;
    line["time"] = FormatTime(utcMillis);
    line["name"] = name;
    // A null value would print as null; readers of the log get an empty object instead.
    line["parameters"] = parameters.is_null() ? nlohmann::ordered_json::object() : parameters;
    // Indent -1 keeps the object on one line, as the format requires. Invalid UTF-8 is replaced,
    // where the default handler would throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Lexora
