#include "levelgen/WordList.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "content/Utf8.h"

namespace Lexora::LevelGen {

namespace {

std::string_view Trim(std::string_view text) {
    const char* space = " \t\r\n\f\v";
    auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

}  // namespace

WordList::WordList(const std::vector<std::string>& list) {
    for (const std::string& entry : list) {
        std::string word = Utf8::ToUpper(Trim(entry));
        const std::u32string letters = Utf8::Decode(word);
        if (letters.empty() || ranks.count(word) || !alphabet.AddLettersOf(letters)) continue;
        auto signature = LetterCounts::Of(letters, alphabet);
        if (!signature) continue;  // a letter repeated more than a signature counts
        ranks.emplace(word, static_cast<int>(words.size()));
        ranksByMask[signature->mask].push_back(static_cast<int>(words.size()));
        words.push_back(std::move(word));
        signatures.push_back(*signature);
    }
}

WordList WordList::FromText(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return WordList(lines);
}

std::optional<WordList> WordList::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return FromText(text.str());
}

int WordList::RankOf(std::string_view word) const {
    auto found = ranks.find(Utf8::ToUpper(word));
    return found == ranks.end() ? -1 : found->second;
}

std::vector<int> WordList::SpellableFrom(const LetterCounts& letters, int minLength) const {
    std::vector<int> result;
    auto fits = [&](int rank) {
        const LetterCounts& word = signatures[rank];
        return word.total >= minLength && letters.Covers(word);
    };
    if (__builtin_popcountll(letters.mask) > kMaxSubsetLetters) {
        for (int rank = 0; rank < Size(); ++rank) {
            if (fits(rank)) result.push_back(rank);
        }
        return result;
    }
    for (uint64_t subset = letters.mask; subset != 0; subset = (subset - 1) & letters.mask) {
        auto group = ranksByMask.find(subset);
        if (group == ranksByMask.end()) continue;
        for (int rank : group->second) {
            if (fits(rank)) result.push_back(rank);
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}

}  // namespace Lexora::LevelGen
