// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of a job that runs on its own background thread while the main thread keeps drawing
// frames and polls Stopped(). A job supplies Begin (once) and DoWork (repeatedly until a stop
// is requested). Each flag is read and written only under its lock, so whatever the job
// wrote before it was marked stopped is visible to a reader that has seen Stopped() true.
//
// An error escaping Begin or DoWork ends the job: it is kept (Error()) before the job is
// marked stopped, so the poller that sees Stopped() also sees the error and reports it.
// Start a job with WorkerThread, which also joins the thread before the job is destroyed.

#include <exception>
#include <functional>
#include <mutex>

namespace Lexora {

class Worker {
public:
    Worker() = default;
    virtual ~Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Whether a stop has been requested.
    bool Stopping() const;
    /// Whether the work loop has ended and the job is finished.
    bool Stopped() const;
    /// A value the job may publish; the base never sets it.
    float Progress() const;
    void SetProgress(float value);
    /// Requests a stop; the loop ends at its next check. A job may call it from DoWork to
    /// end after the current unit.
    void Stop();
    /// The error that ended the job, if any (read it once Stopped() is true).
    std::exception_ptr Error() const;

    /// The thread's entry point: Begin, then DoWork while no stop is requested, then (in
    /// every case) SetStopped. Never throws.
    void Run();

    /// Called once on the worker thread, outside the locks, when the job has stopped. Set it
    /// before the thread starts.
    std::function<void()> OnStopped;

protected:
    /// One unit of work; called repeatedly until a stop is requested.
    virtual void DoWork() = 0;
    /// Preparation, called once on the worker thread before the first DoWork.
    virtual void Begin() = 0;
    /// Marks the job stopped, then invokes OnStopped.
    virtual void SetStopped();

private:
    mutable std::mutex stopLock;
    mutable std::mutex progressLock;
    bool stopping = false;
    bool stopped = false;
    float progress = 0;
    std::exception_ptr error;  // guarded by stopLock
};

}  // namespace Lexora
