// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time services: the frame clock (game time and real time, advanced by the frame loop), the
// wall clock (UTC) and a seedable uniform random generator. Tests drive all three.

#include <cstdint>
#include <functional>
#include <string>

namespace Lexora::Platform {

class GameTime {
public:
    /// Game time advances by realDelta × TimeScale each frame; real time by realDelta.
    void Advance(double realDelta) {
        unscaledDelta_ = realDelta;
        delta_ = realDelta * timeScale_;
        time_ += delta_;
        realTime_ += realDelta;
        ++frameCount_;
    }
    float DeltaTime() const { return static_cast<float>(delta_); }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    double Time() const { return time_; }
    double RealTime() const { return realTime_; }
    std::uint64_t FrameCount() const { return frameCount_; }
    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

private:
    double delta_ = 0, unscaledDelta_ = 0, time_ = 0, realTime_ = 0, timeScale_ = 1;
    std::uint64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
};

/// A UTC time as a compact stamp for file names: "20261223T071500Z".
std::string FormatUtcStamp(std::int64_t utcMillis);

/// UTC wall clock in milliseconds since the Unix epoch. Tests set a fixed time; a run
/// started "as if it were" another time keeps the system clock's pace from there.
class WallClock {
public:
    std::int64_t NowUtcMillis() const;
    void SetFixed(std::int64_t utcMillis) {
        fixed_ = utcMillis;
        hasFixed_ = true;
    }
    void Advance(std::int64_t millis) { fixed_ += millis; }
    /// From now on the clock reads utcMillis plus the real time passed since this call.
    void StartAt(std::int64_t utcMillis);
    void UseSystem() {
        hasFixed_ = false;
        offset_ = 0;
    }

private:
    std::int64_t fixed_ = 0;
    bool hasFixed_ = false;
    std::int64_t offset_ = 0;  // added to the system clock
};

/// Seedable uniform random numbers (xoshiro256**), identical on every platform for a seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1].
    float Value() { return Range(0.f, 1.f); }

private:
    std::uint64_t s_[4];
};

}  // namespace Lexora::Platform
