// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <latch>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "foundation/Worker.h"
#include "foundation/WorkerThread.h"

namespace {

using Lexora::Worker;
using Lexora::WorkerThread;

// Set once, waited for by another thread.
class Signal {
public:
    // The flag is never cleared, so a Set that comes before Wait is not lost.
    void Set() {
        std::lock_guard lock(mutex_);
        set_ = true;
        changed_.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex_);
        // The predicate returns at once when the flag is already set and ignores spurious
        // wake-ups.
        changed_.wait(lock, [this] { return set_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool set_ = false;
};

// A job scripted by the test: Begin can wait for a go, DoWork counts and may stop or throw.
class ScriptedJob : public Worker {
public:
    Signal* beginGate = nullptr;  // Begin waits for it when set
    int stopOnCall = 0;           // DoWork calls Stop() on this call (1-based)
    int throwOnCall = 0;          // DoWork throws on this call
    bool throwInBegin = false;
    // Atomic because tests read it while the worker may still be running; result is a plain string
    // and has to wait until the job has stopped.
    std::atomic<int> doWorkCalls{0};
    std::atomic<int> stoppedCallbacks{0};
    std::string result;  // written by the worker, read by the main thread once stopped
    Signal stoppedSignal;
    // Points outside the job, as the answer is written by the destructor and read after the job is
    // gone.
    bool* destroyedWhileRunning = nullptr;

    ScriptedJob() {
        OnStopped = [this] {
            // Counted before the signal, so a test woken by the signal sees the callback in the
            // count.
            ++stoppedCallbacks;
            stoppedSignal.Set();
        };
    }
    ~ScriptedJob() override {
        // Records whether the job was destroyed before it had reached the stopped state.
        if (destroyedWhileRunning) *destroyedWhileRunning = !Stopped();
    }

protected:
    void Begin() override {
        if (beginGate) beginGate->Wait();
        if (throwInBegin) throw std::runtime_error("cannot open the word list");
    }
    void DoWork() override {
        // Counting comes first, so a unit that throws or stops is included. Calls start at 1, so
        // the default 0 in stopOnCall and throwOnCall never matches.
        const int call = ++doWorkCalls;
        result += "unit" + std::to_string(call) + ";";
        if (call == throwOnCall) throw std::runtime_error("bad line " + std::to_string(call));
        if (call == stopOnCall) Stop();
    }
};

// An exception_ptr can be read only by rethrowing it; the pointer must not be null.
std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

TEST(WorkerTest, AJobThatStopsItselfOnItsFirstUnitRunsItExactlyOnce) {
    auto owned = std::make_unique<ScriptedJob>();
    // Taken before the move: ownership passes to the thread, but the job stays at its address, so
    // the reference holds while the thread object lives.
    ScriptedJob& job = *owned;
    job.stopOnCall = 1;
    WorkerThread thread(std::move(owned));
    job.stoppedSignal.Wait();
    EXPECT_TRUE(job.Stopped());
    EXPECT_EQ(job.doWorkCalls, 1);
    EXPECT_EQ(job.stoppedCallbacks, 1);
    EXPECT_EQ(job.Error(), nullptr);
}

TEST(WorkerTest, AStopBeforeTheFirstCheckEndsTheLoopWithoutAnyUnit) {
    Signal go;
    auto owned = std::make_unique<ScriptedJob>();
    ScriptedJob& job = *owned;
    // Set before the thread starts, which holds the worker in Begin until go. Stop therefore
    // surely comes before the first unit, with no race over which is faster.
    job.beginGate = &go;
    WorkerThread thread(std::move(owned));
    job.Stop();
    EXPECT_TRUE(job.Stopping());
    go.Set();
    job.stoppedSignal.Wait();
    EXPECT_EQ(job.doWorkCalls, 0);
    EXPECT_TRUE(job.Stopped());
}

TEST(WorkerTest, StoppedReadsFalseUntilTheJobHasEndedAndThenItsResultIsVisible) {
    Signal go;
    auto owned = std::make_unique<ScriptedJob>();
    ScriptedJob& job = *owned;
    job.beginGate = &go;
    job.stopOnCall = 3;
    WorkerThread thread(std::move(owned));
    // The worker cannot get past Begin yet, so both flags are certain to be false here.
    EXPECT_FALSE(job.Stopped());
    EXPECT_FALSE(job.Stopping());
    go.Set();
    while (!job.Stopped()) std::this_thread::yield();
    // Seen through the stop flag's lock, the worker's plain writes are complete.
    EXPECT_EQ(job.result, "unit1;unit2;unit3;");
}

TEST(WorkerTest, AnErrorEndsTheJobAndIsKeptForThePoller) {
    struct Case {
        const char* what;
        bool throwInBegin;
        int throwOnCall;
        int expectedUnits;
        const char* message;
    };
    // A throw in Begin leaves no units at all, while a throw in the third unit gives a count of 3,
    // because the failing unit is counted before it throws.
    const Case cases[] = {
        {"in Begin", true, 0, 0, "cannot open the word list"},
        {"in the third unit", false, 3, 3, "bad line 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto owned = std::make_unique<ScriptedJob>();
        ScriptedJob& job = *owned;
        job.throwInBegin = c.throwInBegin;
        job.throwOnCall = c.throwOnCall;
        WorkerThread thread(std::move(owned));
        // The signal comes from OnStopped, so waiting on it also shows that a job ended by an
        // error still calls back.
        job.stoppedSignal.Wait();
        EXPECT_TRUE(job.Stopped());
        EXPECT_EQ(job.stoppedCallbacks, 1);
        EXPECT_EQ(job.doWorkCalls, c.expectedUnits);
        ASSERT_NE(job.Error(), nullptr);
        EXPECT_EQ(ErrorText(job.Error()), c.message);
    }
}

TEST(WorkerTest, ProgressIsSharedBetweenThreads) {
    class Publisher : public Worker {
    public:
        std::latch* published = nullptr;

    protected:
        void Begin() override {}
        void DoWork() override {
            // Published before the count-down, so the main thread sees 0.75 once its wait returns.
            SetProgress(0.75f);
            published->count_down();
            Stop();
        }
    };
    std::latch published(1);
    auto owned = std::make_unique<Publisher>();
    owned->published = &published;
    EXPECT_EQ(owned->Progress(), 0.f);
    WorkerThread thread(std::move(owned));
    published.wait();
    EXPECT_EQ(thread.Job().Progress(), 0.75f);
}

TEST(WorkerTest, DestroyingTheThreadStopsAnEndlessJobAndJoinsBeforeTheJobGoes) {
    // Starts as true, so the final check also fails if the job's destructor never ran.
    bool destroyedWhileRunning = true;
    {
        auto owned = std::make_unique<ScriptedJob>();
        owned->destroyedWhileRunning = &destroyedWhileRunning;
        ScriptedJob& job = *owned;
        WorkerThread thread(std::move(owned));
        while (job.doWorkCalls < 5) std::this_thread::yield();
    }
    // The job had no stop call set, so only the thread's destructor at the end of the block could
    // end it. False means it had stopped before it was destroyed.
    EXPECT_FALSE(destroyedWhileRunning);
}

}  // namespace
