#pragma once
// The common-words list levels are made from. Line order is familiarity: the first line is
// the most familiar word, and a word's 0-based line number is its rank.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "levelgen/LetterCounts.h"

namespace Lexora::Tools {

class WordList {
public:
    /// Words in familiarity order, any case; entries that are not plain letters a-z are
    /// skipped, a repeated word keeps its first rank.
    explicit WordList(const std::vector<std::string>& words);

    /// Reads one word per line (carriage returns and surrounding white space ignored); none
    /// if the file cannot be read.
    static std::optional<WordList> Load(const std::string& path);

    int Size() const { return static_cast<int>(words.size()); }
    /// Upper-case word at a rank.
    const std::string& Word(int rank) const { return words[rank]; }
    /// Rank of a word (any case), or -1 when the list does not hold it.
    int RankOf(std::string_view word) const;

    /// Ranks of every word of at least `minLength` letters that `letters` can spell, in rank
    /// order. Words are grouped by the set of letters they use, so only the groups of the
    /// subsets of the wheel's letters are visited (128 for seven different letters); wheels
    /// of many different letters scan every word's signature instead.
    std::vector<int> SpellableFrom(const LetterCounts& letters, int minLength) const;

private:
    static constexpr int kMaxSubsetLetters = 10;

    std::vector<std::string> words;
    std::vector<LetterCounts> signatures;
    std::unordered_map<uint32_t, std::vector<int>> ranksByMask;
    std::unordered_map<std::string, int> ranks;
};

/// Upper-case copy of a word of a-z / A-Z letters.
std::string ToUpper(std::string_view word);

}  // namespace Lexora::Tools
