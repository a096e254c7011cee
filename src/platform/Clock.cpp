// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace Lexora::Platform {

// Formats UTC times, reads the wall clock and generates random numbers. WallClock answers with a
// fixed time or with the system time plus an offset, and StartAt switches it to the latter. Random
// fills its four state words from one seed through SplitMix; both Range overloads draw from Next,
// so results depend on the order of calls.
std::string FormatUtcStamp(std::int64_t utcMillis) {
    const auto seconds = static_cast<std::time_t>(utcMillis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

namespace {
std::int64_t SystemUtcMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

std::int64_t WallClock::NowUtcMillis() const {
    if (hasFixed_) return fixed_;
    return SystemUtcMillis() + offset_;
}

void WallClock::StartAt(std::int64_t utcMillis) {
    hasFixed_ = false;
    // With the system at 1000, StartAt(5000) stores 4000; 200 ms later the clock reads 5200.
    offset_ = utcMillis - SystemUtcMillis();
}

namespace {
// Advances x in place, so the four calls in Seed yield different words; an all-zero state would
// make Next return 0 forever.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) {
    // k must lie in 1 to 63, since shifting by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    for (auto& s : s_) s = SplitMix(seed);
}

std::uint64_t Random::Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    // Taken before s_[1] is changed below.
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns without drawing, so the sequence does not move.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the full int range overflows an int.
    const auto span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw uniform for spans that do not divide 2^64.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t v;
    do v = Next();
    while (v >= limit);
    // Range(5, 8) has span 3, so a draw of 10 gives 5 + 1 = 6.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(v % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // The top 53 bits fit a double exactly, and dividing by 2^53 - 1 lets unit reach 1.
    const double unit = static_cast<double>(Next() >> 11) / static_cast<double>((1ULL << 53) - 1);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

}  // namespace Lexora::Platform
