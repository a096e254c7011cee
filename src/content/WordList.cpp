// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/WordList.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <functional>

namespace Lexora {
namespace {

// The classification and lower-casing of every ASCII byte, looked up once per list: a word
// list has a million characters, and a call per character costs more than the set itself.
// Bytes from 0x80 up belong to UTF-8 sequences: never white space, never changed byte by
// byte (a locale's single-byte tables would cut letters apart).
struct ByteTables {
    bool space[256];
    char lower[256];
    ByteTables() {
        for (int c = 0; c < 256; ++c) {
            space[c] = c < 0x80 && std::isspace(c) != 0;
            lower[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    bool IsSpace(char c) const { return space[static_cast<unsigned char>(c)]; }
    char Lower(char c) const { return lower[static_cast<unsigned char>(c)]; }
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::uint32_t HashOf(std::string_view word) {
    const std::size_t h = std::hash<std::string_view>{}(word);
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

/// The line without surrounding white space (a carriage return is white space too).
std::string_view Trimmed(std::string_view line, const ByteTables& bytes) {
    std::size_t first = 0, last = line.size();
    while (first < last && bytes.IsSpace(line[first])) ++first;
    while (last > first && bytes.IsSpace(line[last - 1])) --last;
    return line.substr(first, last - first);
}

/// Appends the cleaned line: trimmed, carriage returns inside it removed, as its match key.
/// An ASCII line's key is its lower case in every language.
void AppendCleaned(std::string_view line, std::string& out, const ByteTables& bytes,
                   const LetterRules& rules) {
    const std::string_view word = Trimmed(line, bytes);
    const std::size_t start = out.size();
    out.resize(start + word.size());
    char* to = out.data() + start;
    bool ascii = true;
    for (char c : word) {
        if (c == '\r') continue;
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        *to++ = bytes.Lower(c);
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    if (!ascii) {
        const std::string folded = rules.MatchKey(std::string_view(out).substr(start));
        out.replace(start, std::string::npos, folded);
    }
}

std::size_t LineCount(std::string_view text) {
    std::size_t lines = 1;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while ((
        at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at))))) {
        ++lines;
        ++at;
    }
    return lines;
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
    if (InsertWritten(offset, word.size(), HashOf(word))) return true;
    text_.resize(offset);
    return false;
}

bool WordSet::InsertWritten(std::size_t offset, std::size_t length, std::uint32_t hash) {
    if ((size_ + 1) * 2 > slots_.size()) Grow(std::max<std::size_t>(16, slots_.size() * 2));
    const std::string_view word = std::string_view(text_).substr(offset, length);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.offset == kEmpty) {
            slot = {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length), hash};
            ++size_;
            return true;
        }
        if (slot.hash == hash && WordAt(slot) == word) return false;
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

std::string ToLowerWord(std::string_view text, const LetterRules& rules) {
    return rules.MatchKey(text);
}

std::string CleanWordLine(std::string_view line, const LetterRules& rules) {
    std::string word;
    AppendCleaned(line, word, ByteTables(), rules);
    return word;
}

void AddWordFileLines(std::string_view contents, WordSet& words, const LetterRules& rules) {
    words.Reserve(LineCount(contents), contents.size());
    // Words are cleaned and hashed a batch at a time, and their table slots fetched ahead:
    // the table is larger than the caches, and waiting for each slot in turn costs more
    // than everything else the load does.
    struct Written {
        std::size_t offset, length;
        std::uint32_t hash;
    };
    constexpr std::size_t kBatch = 16;
    Written batch[kBatch];
    std::size_t pending = 0;
    const ByteTables bytes;
    auto insertBatch = [&] {
        for (std::size_t i = 0; i < pending; ++i)
            words.InsertWritten(batch[i].offset, batch[i].length, batch[i].hash);
        pending = 0;
    };
    // A byte-order mark some editors put first is not part of the first word.
    std::size_t start = contents.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (true) {
        const std::size_t end = contents.find('\n', start);
        const std::size_t length =
            end == std::string_view::npos ? std::string_view::npos : end - start;
        const std::size_t offset = words.text_.size();
        AppendCleaned(contents.substr(start, length), words.text_, bytes, rules);
        const std::size_t written = words.text_.size() - offset;
        if (written == 0) {
            // A blank line (the list's last line feed makes one) is no word.
            if (end == std::string_view::npos) break;
            start = end + 1;
            continue;
        }
        const std::uint32_t hash = HashOf(std::string_view(words.text_).substr(offset, written));
        __builtin_prefetch(&words.slots_[hash & (words.slots_.size() - 1)]);
        batch[pending++] = {offset, written, hash};
        if (pending == kBatch) insertBatch();
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    insertBatch();
}

}  // namespace Lexora
