/*
 * Decides which code points count as letters, gives them alphabet indices and tallies words by
 * those indices. Of and OfKnown both fill a tally through Add and differ in how they treat a
 * letter without an index.
 */
#include "levelgen/LetterCounts.h"

#include <algorithm>
#include <vector>

namespace Lexora::LevelGen {

bool IsWordLetter(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
    if (c >= 0xC0 && c <= 0x17F) return c != 0xD7 && c != 0xF7;  // without × and ÷
    if (c == 0x386 || (c >= 0x388 && c <= 0x3CE)) return c != 0x38B && c != 0x38D && c != 0x3A2;
    return c >= 0x400 && c <= 0x45F;
}

bool Alphabet::AddLettersOf(const std::u32string& word) {
    // Indices are given out only once the whole word has passed: with 63 letters known, a word
    // bringing two new ones is refused and the alphabet stays as it was.
    std::vector<char32_t> fresh;
    for (char32_t c : word) {
        if (!IsWordLetter(c)) return false;
        if (indices[c] < 0 && std::find(fresh.begin(), fresh.end(), c) == fresh.end())
            fresh.push_back(c);
    }
    if (size + static_cast<int>(fresh.size()) > kMaxLetters) return false;
    for (char32_t c : fresh) indices[c] = static_cast<int8_t>(size++);
    return true;
}

bool LetterCounts::Add(int letter) {
    // A 256th copy would wrap the count to 0 while the mask still showed the letter, so it is
    // refused.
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
