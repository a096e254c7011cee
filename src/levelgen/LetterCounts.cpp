// SPDX-License-Identifier: GPL-3.0-or-later
#include "levelgen/LetterCounts.h"

#include <algorithm>
#include <vector>

#include "content/Utf8.h"

namespace Lexora::LevelGen {

// Decides which code points count as letters, gives a word list's letters small indices, and turns
// words into per-letter counts. AddLettersOf fills the alphabet first; Of and OfKnown then look
// each letter up there and tally it through Add.
bool IsWordLetter(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
    return c >= 0xC0 && c < Alphabet::kTableSize && Utf8::IsLetter(c);
}

bool Alphabet::AddLettersOf(const std::u32string& word) {
    std::vector<char32_t> fresh;
    for (char32_t c : word) {
        if (!IsWordLetter(c)) return false;
        // A letter gets no index until the whole word is accepted, so repeats are caught in fresh:
        // ANNA adds A and N once each.
        if (indices[c] < 0 && std::find(fresh.begin(), fresh.end(), c) == fresh.end())
            fresh.push_back(c);
    }
    if (size + static_cast<int>(fresh.size()) > kMaxLetters) return false;
    for (char32_t c : fresh) indices[c] = static_cast<int8_t>(size++);
    return true;
}

bool LetterCounts::Add(int letter) {
    // A 256th copy would wrap the count to 0 while its mask bit stays set, so the word is refused.
    if (counts[letter] == UINT8_MAX) return false;
    ++counts[letter];
    mask |= uint64_t{1} << letter;
    ++total;
    return true;
}

std::optional<LetterCounts> LetterCounts::Of(const std::u32string& word, const Alphabet& alphabet) {
    LetterCounts result;
    for (char32_t c : word) {
        const int letter = alphabet.IndexOf(c);
        if (letter < 0 || !result.Add(letter)) return std::nullopt;
    }
    return result;
}

std::optional<LetterCounts> LetterCounts::OfKnown(const std::u32string& word,
                                                  const Alphabet& alphabet) {
    LetterCounts result;
    for (char32_t c : word) {
        if (!IsWordLetter(c)) return std::nullopt;
        const int letter = alphabet.IndexOf(c);
        if (letter >= 0 && !result.Add(letter)) return std::nullopt;
    }
    return result;
}

}  // namespace Lexora::LevelGen
