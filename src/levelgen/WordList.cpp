// SPDX-License-Identifier: GPL-3.0-or-later
#include "levelgen/WordList.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <numeric>
#include <sstream>

#include "content/Utf8.h"

namespace Lexora::LevelGen {

namespace {

// Indexes a word list so that it can give the rank of a word and the words a set of letters can
// spell. Add cleans an entry, drops it if unusable or repeated, and stores the word and a compact
// signature at the same index, its rank. Index then groups the ranks by letter set, so it must run
// after the last Add and before SpellableFrom.
std::string_view Trim(std::string_view text) {
    const char* space = " \t\r\n\f\v";
    auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

// The result is a power of two, as the slot masks need, and at least twice the count, so a probe
// meets an empty slot and ends. For 20 words, 16 and 32 are below 40, so it gives 64.
std::size_t SlotsFor(std::size_t words) {
    std::size_t slots = 16;
    while (slots < 2 * words) slots *= 2;
    return slots;
}

}  // namespace

// The rank slots get their final size here, so no more than capacity.words words may be added.
// Only the address of letterRules is kept, so the rules must outlive the list.
WordList::WordList(Capacity capacity, const LetterRules& letterRules)
    : rules(&letterRules), rankSlots(SlotsFor(capacity.words), -1) {
    words.reserve(capacity.words);
    signatures.reserve(capacity.words);
}

WordList::WordList(const std::vector<std::string>& list, const LetterRules& letterRules)
    : WordList(Capacity(list.size()), letterRules) {
    for (const std::string& entry : list) Add(entry);
    Index();
}

void WordList::Add(std::string_view entry) {
    std::string word = Utf8::Compose(Utf8::ToUpper(Trim(entry)));
    const std::u32string letters = rules->Letters(word);
    if (letters.empty()) return;
    const std::size_t slot = SlotOf(word);
    if (rankSlots[slot] >= 0 || !alphabet.AddLettersOf(letters)) return;
    const auto counts = LetterCounts::Of(letters, alphabet);
    if (!counts) return;  // a letter repeated more than a signature counts

    Signature signature{counts->mask, static_cast<uint32_t>(counts->total), 0};
    if (counts->total != __builtin_popcountll(counts->mask)) {
        signature.countsAt = static_cast<uint32_t>(repeatCounts.size());
        // Each pass clears the lowest set bit, so the counts are stored in bit order, the order
        // Fits reads them in. LETTER has six letters but four different ones, so it stores four
        // counts.
        for (uint64_t bits = counts->mask; bits != 0; bits &= bits - 1)
            repeatCounts.push_back(counts->counts[__builtin_ctzll(bits)]);
    }
    // The rank is the size before the push, so a skipped entry takes no rank and leaves no gap.
    rankSlots[slot] = static_cast<int32_t>(words.size());
    words.push_back(std::move(word));
    signatures.push_back(signature);
}

void WordList::Index() {
    groupedRanks.resize(words.size());
    std::iota(groupedRanks.begin(), groupedRanks.end(), 0);
    // A stable sort keeps ranks ascending within a group. If ranks 0 to 2 have masks 5, 3, 5, the
    // ranks become 1, 0, 2, the group masks 3, 5 and the starts 0, 1, 3.
    std::stable_sort(groupedRanks.begin(), groupedRanks.end(), [this](int32_t a, int32_t b) {
        return signatures[a].mask < signatures[b].mask;
    });
    groupMasks.clear();
    groupStarts.clear();
    for (std::size_t i = 0; i < groupedRanks.size(); ++i) {
        const uint64_t mask = signatures[groupedRanks[i]].mask;
        if (groupMasks.empty() || groupMasks.back() != mask) {
            groupMasks.push_back(mask);
            groupStarts.push_back(static_cast<uint32_t>(i));
        }
    }
    groupStarts.push_back(static_cast<uint32_t>(groupedRanks.size()));
    groupMasks.shrink_to_fit();
    groupStarts.shrink_to_fit();
    repeatCounts.shrink_to_fit();
    groupSlots.assign(SlotsFor(groupMasks.size()), -1);
    for (std::size_t g = 0; g < groupMasks.size(); ++g)
        groupSlots[GroupSlotOf(groupMasks[g])] = static_cast<int32_t>(g);
}

std::size_t WordList::GroupSlotOf(uint64_t mask) const {
    const std::size_t last = groupSlots.size() - 1;  // the size is a power of two
    // Fibonacci hashing spreads masks that differ in a few low bits.
    for (std::size_t slot = (mask * 0x9E3779B97F4A7C15ull) >> 40 & last;; slot = (slot + 1) & last)
        if (groupSlots[slot] < 0 || groupMasks[groupSlots[slot]] == mask) return slot;
}

std::size_t WordList::SlotOf(std::string_view word) const {
    const std::size_t last = rankSlots.size() - 1;  // the size is a power of two
    for (std::size_t slot = std::hash<std::string_view>{}(word)&last;; slot = (slot + 1) & last)
        if (rankSlots[slot] < 0 || words[rankSlots[slot]] == word) return slot;
}

WordList WordList::FromText(std::string_view text, const LetterRules& rules) {
    // One more than the number of line feeds covers a last line without one, so there is room even
    // if every line is a new word.
    WordList list(
        Capacity(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1), rules);
    while (!text.empty()) {
        const auto end = text.find('\n');
        list.Add(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    list.Index();
    return list;
}

std::optional<WordList> WordList::Load(const std::string& path, const LetterRules& rules) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return FromText(text.str(), rules);
}

int WordList::RankOf(std::string_view word) const {
    if (rankSlots.empty()) return -1;  // moved from
    return rankSlots[SlotOf(Utf8::ToUpper(Utf8::Compose(word)))];
}

bool WordList::Fits(const LetterCounts& letters, int rank) const {
    const Signature& word = signatures[rank];
    if ((word.mask & ~letters.mask) != 0 || static_cast<int>(word.total) > letters.total)
        return false;
    // A word that uses each of its letters once is spelled as soon as the wheel has them all.
    if (static_cast<int>(word.total) == __builtin_popcountll(word.mask)) return true;
    // countsAt means something only for a word that repeats a letter, so the return above must
    // come first.
    const uint8_t* count = &repeatCounts[word.countsAt];
    for (uint64_t bits = word.mask; bits != 0; bits &= bits - 1, ++count)
        if (*count > letters.counts[__builtin_ctzll(bits)]) return false;
    return true;
}

std::vector<int> WordList::SpellableFrom(const LetterCounts& letters, int minLength) const {
    std::vector<int> result;
    auto fits = [&](int rank) {
        return static_cast<int>(signatures[rank].total) >= minLength && Fits(letters, rank);
    };
    if (__builtin_popcountll(letters.mask) > kMaxSubsetLetters) {
        for (int rank = 0; rank < Size(); ++rank) {
            if (fits(rank)) result.push_back(rank);
        }
        return result;
    }
    // Subtracting 1 and masking steps through the non-empty subsets from largest to smallest: a
    // mask of 5 gives 5, 4, 1. Ten different letters take 1023 lookups.
    for (uint64_t subset = letters.mask; subset != 0; subset = (subset - 1) & letters.mask) {
        const int32_t group = groupSlots[GroupSlotOf(subset)];
        if (group < 0) continue;
        const auto g = static_cast<std::size_t>(group);
        for (uint32_t i = groupStarts[g]; i < groupStarts[g + 1]; ++i) {
            if (fits(groupedRanks[i])) result.push_back(groupedRanks[i]);
        }
    }
    // The groups come up in order of their masks, not of rank; the full scan above needs no sort.
    std::sort(result.begin(), result.end());
    return result;
}

}  // namespace Lexora::LevelGen
