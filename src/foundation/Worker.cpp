// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/Worker.h"

namespace Lexora {

// Runs a job's loop and guards the flags that other threads poll. Stop only sets a flag, which Run
// checks between DoWork calls, so a unit under way is finished first.
bool Worker::Stopping() const {
    std::lock_guard lock(stopLock);
    return stopping;
}

bool Worker::Stopped() const {
    std::lock_guard lock(stopLock);
    return stopped;
}

float Worker::Progress() const {
    std::lock_guard lock(progressLock);
    return progress;
}

void Worker::SetProgress(float value) {
    std::lock_guard lock(progressLock);
    progress = value;
}

void Worker::Stop() {
    std::lock_guard lock(stopLock);
    stopping = true;
}

std::exception_ptr Worker::Error() const {
    std::lock_guard lock(stopLock);
    return error;
}

void Worker::Run() {
    try {
        Begin();
        while (!Stopping()) DoWork();
    } catch (...) {
        // An exception leaving a thread's entry point ends the process; the poller reports it.
        std::lock_guard lock(stopLock);
        error = std::current_exception();
    }
    // Reached after a normal end and after an error alike. The handler's lock is released by then,
    // which matters because SetStopped takes the same non-recursive mutex.
    SetStopped();
}

void Worker::SetStopped() {
    {
        std::lock_guard lock(stopLock);
        stopped = true;
    }
    if (OnStopped) OnStopped();
}

}  // namespace Lexora
