// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timed routines as C++20 coroutines. A routine is a function returning Routine that uses
// co_await on the waits below; it is started on a component (Component::StartRoutine), runs
// at once up to its first wait, and is owned by that component: it ends when it returns,
// when it is stopped, when the component is destroyed or when its element is deactivated.
// Write routines as member functions or free functions taking their inputs by value; a
// lambda coroutine must not capture anything that can die before it ends.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Lexora::Platform {

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind {
        None,
        GameSeconds,
        RealSeconds,
        NextFrame,
        EndOfFrame,
        While
    } kind = Kind::None;
    double seconds = 0;
    std::function<bool()> condition;  // Kind::While: keep waiting while it returns true
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    /// Runs up to the next wait. Returns false when the routine has finished.
    bool Resume() {
        if (Done()) return false;
        handle_.promise().wait = {};
        handle_.resume();
        return !handle_.done();
    }
    const RoutineWait& Wait() const { return handle_.promise().wait; }
    std::exception_ptr Error() const { return handle_ ? handle_.promise().error : nullptr; }
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits the given number of seconds of game time (scaled, advanced by the frame loop).
inline detail::WaitAwaiter WaitSeconds(double seconds) {
    return {{RoutineWait::Kind::GameSeconds, seconds, {}}};
}
/// Waits the given number of seconds of real time (unaffected by the time scale).
inline detail::WaitAwaiter WaitRealSeconds(double seconds) {
    return {{RoutineWait::Kind::RealSeconds, seconds, {}}};
}
/// Resumes in the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0, {}}};
}
/// Resumes at the end of the current frame, after every tick, routine and the layout pass.
inline detail::WaitAwaiter EndOfFrame() {
    return {{RoutineWait::Kind::EndOfFrame, 0, {}}};
}
/// Checks once per frame and resumes when the condition turns false.
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {{RoutineWait::Kind::While, 0, std::move(condition)}};
}
/// Checks once per frame and resumes when the condition turns true.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return WaitWhile([c = std::move(condition)] { return !c(); });
}

using RoutineId = std::uint64_t;

}  // namespace Lexora::Platform
