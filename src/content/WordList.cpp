#include "content/WordList.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <functional>

namespace Lexora {
namespace {

// The locale's classification and lower-casing of every byte, looked up once: a word list
// has a million characters, and the library calls cost more than the set itself.
struct ByteTables {
    bool space[256];
    char lower[256];
    ByteTables() {
        for (int c = 0; c < 256; ++c) {
            space[c] = std::isspace(c) != 0;
            lower[c] = static_cast<char>(std::tolower(c));
        }
    }
};

const ByteTables& Tables() {
    static const ByteTables tables;
    return tables;
}

bool IsSpace(char c) {
    return Tables().space[static_cast<unsigned char>(c)];
}
char Lower(char c) {
    return Tables().lower[static_cast<unsigned char>(c)];
}

std::uint32_t HashOf(std::string_view word) {
    const std::size_t h = std::hash<std::string_view>{}(word);
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

/// The line without surrounding white space (a carriage return is white space too).
std::string_view Trimmed(std::string_view line) {
    std::size_t first = 0, last = line.size();
    while (first < last && IsSpace(line[first])) ++first;
    while (last > first && IsSpace(line[last - 1])) --last;
    return line.substr(first, last - first);
}

/// Appends the cleaned line: trimmed, carriage returns inside it removed, lower-cased.
void AppendCleaned(std::string_view line, std::string& out) {
    for (char c : Trimmed(line))
        if (c != '\r') out.push_back(Lower(c));
}

}  // namespace

WordSet::WordSet(std::initializer_list<std::string_view> words) {
    for (auto word : words) Insert(word);
}

void WordSet::Reserve(std::size_t words, std::size_t bytes) {
    text_.reserve(text_.size() + bytes);
    const std::size_t wanted = std::bit_ceil(std::max<std::size_t>(16, (size_ + words) * 2));
    if (wanted > slots_.size()) Grow(wanted);
}

bool WordSet::Insert(std::string_view word) {
    const std::size_t offset = text_.size();
    text_.append(word);
    return InsertTail(offset);
}

bool WordSet::InsertTail(std::size_t offset) {
    if ((size_ + 1) * 2 > slots_.size()) Grow(std::max<std::size_t>(16, slots_.size() * 2));
    const std::string_view word = std::string_view(text_).substr(offset);
    const std::uint32_t hash = HashOf(word);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.offset == kEmpty) {
            slot = {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(word.size()),
                    hash};
            ++size_;
            return true;
        }
        if (slot.hash == hash && WordAt(slot) == word) {
            text_.resize(offset);
            return false;
        }
    }
}

const WordSet::Slot* WordSet::Find(std::string_view word, std::uint32_t hash) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.offset == kEmpty) return nullptr;
        if (slot.hash == hash && WordAt(slot) == word) return &slot;
    }
}

bool WordSet::Contains(std::string_view word) const {
    return Find(word, HashOf(word)) != nullptr;
}

void WordSet::Grow(std::size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.offset == kEmpty) continue;
        std::size_t i = slot.hash & mask;
        while (slots_[i].offset != kEmpty) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

bool WordSet::operator==(const WordSet& other) const {
    if (size_ != other.size_) return false;
    for (const Slot& slot : slots_)
        if (slot.offset != kEmpty && !other.Find(WordAt(slot), slot.hash)) return false;
    return true;
}

std::string ToLowerWord(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = Lower(c);
    return lower;
}

std::string CleanWordLine(std::string_view line) {
    std::string word;
    AppendCleaned(line, word);
    return word;
}

void AddWordFileLines(std::string_view contents, WordSet& words) {
    words.Reserve(static_cast<std::size_t>(std::count(contents.begin(), contents.end(), '\n')) + 1,
                  contents.size());
    std::string word;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = contents.find('\n', start);
        const std::size_t length =
            end == std::string_view::npos ? std::string_view::npos : end - start;
        word.clear();
        AppendCleaned(contents.substr(start, length), word);
        words.Insert(word);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

}  // namespace Lexora
