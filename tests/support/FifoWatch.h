// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A named pipe standing where a file should be, for tests that a reader or writer refuses it
// at once. A read or write open of a pipe waits for the other end: if the code under test
// still waits after a few seconds, the watch opens that other end so the test ends (and
// fails) instead of hanging.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace Lexora::Testing {

class FifoWatch {
public:
    explicit FifoWatch(std::string path) : path_(std::move(path)) {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        thread_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            if (wake_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) return;
            released_ = true;
            // Both ends, without waiting: whichever the code under test is stuck on opens.
            const int r = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
            const int w = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (w >= 0) ::close(w);
            if (r >= 0) ::close(r);
        });
    }
    ~FifoWatch() {
        Stop();
        ::unlink(path_.c_str());
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    bool Made() const { return made_; }
    /// Ends the watch; true when the code under test never needed the other end opened.
    bool Stop() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
        return !released_;
    }

private:
    std::string path_;
    bool made_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> released_{false};
    std::thread thread_;
};

}  // namespace Lexora::Testing
