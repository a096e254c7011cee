// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many of each letter a word holds: the signature that tells in a few operations whether
// a word can be spelled from a wheel's letters (each wheel letter used at most once).
//
// Letters are code points. A word list numbers the letters it is spelled in (its Alphabet),
// so a signature is a small array and a bit mask whatever the language.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Lexora::LevelGen {

/// Whether a code point can be a letter of a generated level: a Unicode letter of the Latin,
/// Greek and basic Cyrillic blocks (below U+0460). Digits, punctuation, combining marks and
/// symbols are not.
bool IsWordLetter(char32_t c);

/// The letters of a word list, each with a small index in the order they were first seen.
class Alphabet {
public:
    static constexpr int kMaxLetters = 64;

    /// The letter's index, or -1 when it is no word letter or has none yet.
    int IndexOf(char32_t letter) const { return letter < kTableSize ? indices[letter] : -1; }
    /// Gives every letter of the word an index; false, changing nothing, when one is no
    /// word letter or the alphabet has no room left for the word's new letters.
    bool AddLettersOf(const std::u32string& word);
    int Size() const { return size; }

    // Every word letter lies below this code point.
    static constexpr char32_t kTableSize = 0x460;

private:
    std::array<int8_t, kTableSize> indices = MakeEmpty();
    int size = 0;

    static constexpr std::array<int8_t, kTableSize> MakeEmpty() {
        std::array<int8_t, kTableSize> empty{};
        empty.fill(-1);
        return empty;
    }
};

struct LetterCounts {
    std::array<uint8_t, Alphabet::kMaxLetters> counts{};
    /// Bit i set when letter i occurs: rejects most words with one AND before counting.
    uint64_t mask = 0;
    int total = 0;

    /// The counts of a word whose every letter has an index in the alphabet; none if one
    /// has not.
    static std::optional<LetterCounts> Of(const std::u32string& word, const Alphabet& alphabet);
    /// The counts of the word's letters the alphabet knows (a seed from outside the list may
    /// hold others, which no word of the list can use); none if the word holds anything
    /// that is no word letter.
    static std::optional<LetterCounts> OfKnown(const std::u32string& word,
                                               const Alphabet& alphabet);

    /// True when every letter of `word` is available here as often as `word` needs it.
    bool Covers(const LetterCounts& word) const {
        if ((word.mask & ~mask) != 0 || word.total > total) {
            return false;
        }
        for (uint64_t bits = word.mask; bits != 0; bits &= bits - 1) {
            int letter = __builtin_ctzll(bits);
            if (word.counts[letter] > counts[letter]) {
                return false;
            }
        }
        return true;
    }

private:
    bool Add(int letter);
};

}  // namespace Lexora::LevelGen
