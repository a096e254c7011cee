// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The extra-words list: UTF-8 plain text, one word per line (line feeds). Each line loses its
// carriage returns, is trimmed of surrounding white space and becomes its match key by the
// language's letter rules (lower-cased, and for Spanish "también" the key of TAMBIEN); every
// line that is left with a letter goes into the set, duplicates collapsing.
// Blank and white-space-only lines are skipped, as is a byte-order mark before the first.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "content/LetterRules.h"

namespace Lexora {

/// The dictionary: a set of lower-case words. The words live back to back in one buffer
/// and an open-addressing table points into it, so loading a list of 100,000 words makes
/// two allocations instead of one per word, and a lookup copies nothing.
class WordSet {
public:
    WordSet() = default;
    WordSet(std::initializer_list<std::string_view> words);

    /// Room for this many words of this many bytes in all, so loading does not regrow.
    void Reserve(std::size_t words, std::size_t bytes);
    /// Adds the word; false when it was already there.
    bool Insert(std::string_view word);
    bool Contains(std::string_view word) const;
    std::size_t Size() const { return size_; }

    /// Same words, whatever the order they were added in.
    bool operator==(const WordSet& other) const;

private:
    friend void AddWordFileLines(std::string_view contents, WordSet& words,
                                 const LetterRules& rules);

    struct Slot {
        std::uint32_t offset = kEmpty;
        std::uint32_t length = 0;
        std::uint32_t hash = 0;
    };
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    /// Adds the word already written into the buffer at `offset`; false for a repeat, whose
    /// bytes the caller may drop (a list's rare repeats just leave theirs unused).
    bool InsertWritten(std::size_t offset, std::size_t length, std::uint32_t hash);
    const Slot* Find(std::string_view word, std::uint32_t hash) const;
    void Grow(std::size_t capacity);
    std::string_view WordAt(const Slot& slot) const {
        return std::string_view(text_).substr(slot.offset, slot.length);
    }

    std::string text_;
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

/// One line of the list, cleaned as above.
std::string CleanWordLine(std::string_view line, const LetterRules& rules = LetterRules::English());

/// Adds every line of the list to the set.
void AddWordFileLines(std::string_view contents, WordSet& words,
                      const LetterRules& rules = LetterRules::English());

/// The text's match key (LetterRules::MatchKey): the form the set keeps and a selection is
/// looked up in.
std::string ToLowerWord(std::string_view text, const LetterRules& rules = LetterRules::English());

}  // namespace Lexora
