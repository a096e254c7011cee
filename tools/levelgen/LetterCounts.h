#pragma once
// How many of each letter a word holds: the signature that tells in a few operations whether
// a word can be spelled from a wheel's letters (each wheel letter used at most once).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Lexora::Tools {

struct LetterCounts {
    std::array<uint8_t, 26> counts{};
    /// Bit i set when letter i occurs: rejects most words with one AND before counting.
    uint32_t mask = 0;
    int total = 0;

    /// The counts of a word of letters a-z or A-Z (case ignored); none if it holds anything
    /// else.
    static std::optional<LetterCounts> Of(std::string_view word);

    /// True when every letter of `word` is available here as often as `word` needs it.
    bool Covers(const LetterCounts& word) const {
        if ((word.mask & ~mask) != 0 || word.total > total) {
            return false;
        }
        for (uint32_t bits = word.mask; bits != 0; bits &= bits - 1) {
            int letter = __builtin_ctz(bits);
            if (word.counts[letter] > counts[letter]) {
                return false;
            }
        }
        return true;
    }
};

/// 0-25 for a-z or A-Z, -1 for anything else.
inline int LetterIndex(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return c - 'A';
    return -1;
}

}  // namespace Lexora::Tools
