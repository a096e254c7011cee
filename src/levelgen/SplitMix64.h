// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generator's only source of randomness. A fixed algorithm of our own, so the same seed
// gives the same levels with every compiler and standard library (the standard
// distributions are not specified bit for bit).

#include <cstdint>
#include <string_view>
#include <utility>

namespace Lexora::LevelGen {

class SplitMix64 {
public:
    explicit SplitMix64(uint64_t seed) : state(seed) {}

    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// A value in [0, bound); bound must be positive. The modulo bias is below 2^-50 for the
    /// small bounds used here.
    uint64_t Below(uint64_t bound) { return Next() % bound; }

    /// Fisher-Yates shuffle of any random-access range.
    template <typename Range>
    void Shuffle(Range& range) {
        for (auto i = range.size(); i > 1; --i) {
            std::swap(range[i - 1], range[Below(i)]);
        }
    }

private:
    uint64_t state;
};

/// FNV-1a: mixes a text into a seed, so every seed word gets its own random stream.
inline uint64_t HashText(std::string_view text) {
    uint64_t hash = 0xCBF29CE484222325ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 0x100000001B3ull;
    }
    return hash;
}

}  // namespace Lexora::LevelGen
