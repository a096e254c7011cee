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

namespace Lexora::LevelGen {

class WordList {
public:
    /// Words in familiarity order (UTF-8), any case; entries that are not plain word letters
    /// (IsWordLetter: no digits, punctuation or combining marks) are skipped, as are words
    /// that would take the alphabet past Alphabet::kMaxLetters letters; a repeated word keeps
    /// its first rank.
    explicit WordList(const std::vector<std::string>& words);

    /// One word per line of `text` (line feeds; carriage returns and surrounding white space
    /// ignored): the form the game reads the list in, through its text assets.
    static WordList FromText(std::string_view text);
    /// Reads one word per line as FromText does; none if the file cannot be read.
    static std::optional<WordList> Load(const std::string& path);

    int Size() const { return static_cast<int>(words.size()); }
    /// Upper-case word at a rank.
    const std::string& Word(int rank) const { return words[rank]; }
    /// The number of letters (code points) of the word at a rank.
    int Length(int rank) const { return signatures[rank].total; }
    /// The letters the list's words are spelled in.
    const Alphabet& Letters() const { return alphabet; }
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
    Alphabet alphabet;
    std::unordered_map<uint64_t, std::vector<int>> ranksByMask;
    std::unordered_map<std::string, int> ranks;
};

}  // namespace Lexora::LevelGen
