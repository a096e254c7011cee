// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common-words list levels are made from. Line order is familiarity: the first line is
// the most familiar word, and a word's 0-based line number is its rank.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/LetterRules.h"
#include "levelgen/LetterCounts.h"

namespace Lexora::LevelGen {

class WordList {
public:
    /// Words in familiarity order (UTF-8), any case; entries that are not plain word letters
    /// (IsWordLetter: no digits, punctuation or combining marks) are skipped, as are words
    /// that would take the alphabet past Alphabet::kMaxLetters letters; a repeated word keeps
    /// its first rank.
    /// A word's letters are those the language's letter rules give (a Spanish TAMBIÉN is
    /// spelled with an E, a German STRAßE with two S).
    explicit WordList(const std::vector<std::string>& words,
                      const LetterRules& rules = LetterRules::English());

    /// One word per line of `text` (line feeds; carriage returns and surrounding white space
    /// ignored): the form the game reads the list in, through its text assets.
    static WordList FromText(std::string_view text,
                             const LetterRules& rules = LetterRules::English());
    /// Reads one word per line as FromText does; none if the file cannot be read.
    static std::optional<WordList> Load(const std::string& path,
                                        const LetterRules& rules = LetterRules::English());

    /// The letter rules the words are spelled by.
    const LetterRules& Rules() const { return *rules; }

    int Size() const { return static_cast<int>(words.size()); }
    /// Upper-case word at a rank.
    const std::string& Word(int rank) const { return words[rank]; }
    /// The number of letters (code points) of the word at a rank.
    int Length(int rank) const { return static_cast<int>(signatures[rank].total); }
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

    // A word's letters in 16 bytes, where a LetterCounts takes 80: the set of letters, the
    // length, and for the few words that repeat a letter, where their counts start in
    // `repeatCounts` (one count per letter of the set, in letter order).
    struct Signature {
        uint64_t mask = 0;
        uint32_t total = 0;
        uint32_t countsAt = 0;
    };

    /// Room for at most this many words (one per entry or line), so the rank slots never
    /// need to grow.
    struct Capacity {
        explicit Capacity(std::size_t count) : words(count) {}
        std::size_t words;
    };
    WordList(Capacity capacity, const LetterRules& rules);
    void Add(std::string_view entry);
    /// Builds the groups by letter set once every word is in.
    void Index();
    bool Fits(const LetterCounts& letters, int rank) const;
    /// The slot of `groupSlots` that holds the group of these letters, or the empty slot
    /// where it would go.
    std::size_t GroupSlotOf(uint64_t mask) const;
    /// The slot of `rankSlots` that holds the word, or the empty slot where it would go.
    std::size_t SlotOf(std::string_view word) const;

    std::vector<std::string> words;
    std::vector<Signature> signatures;
    std::vector<uint8_t> repeatCounts;
    Alphabet alphabet;
    const LetterRules* rules = nullptr;
    // Ranks grouped by letter set (rank order within a group); group g holds
    // groupedRanks[groupStarts[g] .. groupStarts[g + 1]) and uses the letters groupMasks[g].
    // groupSlots finds a group by its letters: an open-addressing hash table of group
    // numbers (-1: empty), at most half full.
    std::vector<uint64_t> groupMasks;
    std::vector<uint32_t> groupStarts;
    std::vector<int32_t> groupedRanks;
    std::vector<int32_t> groupSlots;
    // An open-addressing hash set of ranks keyed by their words (-1: empty), kept at most
    // half full: four bytes a slot instead of a node holding a second copy of every word.
    std::vector<int32_t> rankSlots;
};

}  // namespace Lexora::LevelGen
