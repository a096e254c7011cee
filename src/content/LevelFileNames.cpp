// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/LevelFileNames.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace Lexora {
namespace {

// Packs a list of file names into one byte string, storing each path as what differs from the
// first path of its block. AddPath writes the lengths of the shared start and end and then the
// middle; AddMissing writes a marker instead. Reading goes the other way: Find walks from the
// block's start to the entry and picks up the reference path, Decode splits the entry, and Compose
// joins the parts. Entries have no offsets of their own, so a lookup costs a walk through part of
// one block.
constexpr std::size_t kMaxVarint = 10;

// Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC 0x02.
// A 64-bit value needs at most 10 bytes. Returns the position after the last byte.
char* PutVarint(char* out, std::size_t value) {
    while (value >= 0x80) {
        *out++ = static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    *out++ = static_cast<char>(value);
    return out;
}

// Eight bytes at a time where the byte order lets the first difference be counted.
constexpr bool kEightAtATime = std::endian::native == std::endian::little;

std::uint64_t Load8(const char* at) {
    std::uint64_t word;
    // memcpy, because `at` may be unaligned; eight bytes must be readable there.
    std::memcpy(&word, at, sizeof word);
    return word;
}

// On little-endian machines the first byte in memory is the lowest, so trailing zero bits count
// equal bytes. "level_01" and "level_02" differ first in bit 56, and 56 / 8 gives 7.
std::size_t SharedPrefix(std::string_view a, std::string_view b) {
    const std::size_t limit = std::min(a.size(), b.size());
    std::size_t n = 0;
    if constexpr (kEightAtATime)
        for (; n + 8 <= limit; n += 8)
            if (const std::uint64_t differ = Load8(a.data() + n) ^ Load8(b.data() + n))
                return n + static_cast<std::size_t>(std::countr_zero(differ)) / 8;
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

// Mirrors SharedPrefix: the last byte is the highest, so leading zeros count. "12.level" and
// "13.level" have 55 of them, and 55 / 8 gives 6, the length of ".level".
std::size_t SharedSuffix(std::string_view a, std::string_view b) {
    const std::size_t limit = std::min(a.size(), b.size());
    std::size_t n = 0;
    if constexpr (kEightAtATime)
        for (; n + 8 <= limit; n += 8) {
            const char* endA = a.data() + a.size() - n - 8;
            const char* endB = b.data() + b.size() - n - 8;
            if (const std::uint64_t differ = Load8(endA) ^ Load8(endB))
                return n + static_cast<std::size_t>(std::countl_zero(differ)) / 8;
        }
    while (n < limit && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
    return n;
}

}  // namespace

void LevelFileNames::StartBlock() {
    // A list usually runs to more than a few entries: room for them at once, given back by
    // ShrinkToFit.
    if (count_ == 0) {
        packed_.reserve(128);
        blocks_.reserve(4);
    }
    blocks_.push_back(packed_.size());
    // The next path is then stored whole, so a block can be decoded without the ones before it.
    hasReference_ = false;
}

void LevelFileNames::AddPath(std::string_view name) {
    StartEntry();
    std::size_t prefix = 0, suffix = 0;
    if (hasReference_) {
        const std::string_view reference(packed_.data() + reference_, referenceSize_);
        prefix = SharedPrefix(name, reference);
        // Measured on what the prefix leaves over, so the two never overlap: "aaa" against "aaaa"
        // has prefix 3 and suffix 0.
        suffix = SharedSuffix(name.substr(prefix), reference.substr(prefix));
    }
    const std::string_view middle = name.substr(prefix, name.size() - prefix - suffix);
    // One append of the header and a short middle together.
    char entry[3 * kMaxVarint + 32];
    // The prefix is stored plus one, which keeps 0 free for a missing entry. After
    // "en/level_12.json", the name "en/level_13.json" is stored as 11, 5, 1 and "3".
    char* end = PutVarint(PutVarint(PutVarint(entry, prefix + 1), suffix), middle.size());
    const auto header = static_cast<std::size_t>(end - entry);
    if (!hasReference_) {
        // Where the middle is about to land, so it must be worked out before the append. An offset
        // stays valid when packed_ reallocates; a pointer would not.
        reference_ = packed_.size() + header;
        referenceSize_ = name.size();
        hasReference_ = true;
    }
    if (middle.size() <= sizeof entry - header) {
        std::memcpy(end, middle.data(), middle.size());
        packed_.append(entry, header + middle.size());
    } else {
        packed_.append(entry, header);
        packed_.append(middle);
    }
}

void LevelFileNames::AddMissing() {
    StartEntry();
    // The reference is left alone, so later paths in the block can still share with it.
    packed_ += '\0';
    ++missing_;
}

void LevelFileNames::ShrinkToFit() {
    packed_.shrink_to_fit();
    blocks_.shrink_to_fit();
}

// Moves `at` past the entry, which is how Find steps along. The middle is a view into packed_ and
// ends with the next change to it.
LevelFileNames::Entry LevelFileNames::Decode(std::size_t& at) const {
    const auto number = [&] {
        std::size_t value = 0;
        for (int shift = 0;; shift += 7) {
            const auto byte = static_cast<unsigned char>(packed_[at++]);
            value |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return value;
        }
    };
    Entry entry;
    const std::size_t tag = number();
    if (tag == 0) return entry;
    entry.path = true;
    entry.prefix = tag - 1;
    entry.suffix = number();
    const std::size_t length = number();
    entry.middle = std::string_view(packed_).substr(at, length);
    at += length;
    return entry;
}

// Returns the offset of the entry, which must be below count_. The reference stays empty when no
// path comes before it in the block; a path there was stored whole and needs none.
std::size_t LevelFileNames::Find(std::size_t index, std::string_view& reference) const {
    std::size_t at = blocks_[index / kBlock];
    bool found = false;
    for (std::size_t i = index - index % kBlock; i < index; ++i) {
        const Entry entry = Decode(at);
        if (entry.path && !found) {
            reference = entry.middle;
            found = true;
        }
    }
    return at;
}

bool LevelFileNames::IsPath(std::size_t index) const {
    if (index >= count_) return false;
    std::string_view reference;
    std::size_t at = Find(index, reference);
    return Decode(at).path;
}

// An index past the end and a missing entry both give an empty name.
std::string LevelFileNames::Name(std::size_t index) const {
    if (index >= count_) return {};
    std::string_view reference;
    std::size_t at = Find(index, reference);
    const Entry entry = Decode(at);
    if (!entry.path) return {};
    std::string name;
    Compose(reference, entry, name);
    return name;
}

// Appends to `name` without clearing it. The reference must be the path the entry was packed
// against, or the lengths cut the wrong text.
void LevelFileNames::Compose(std::string_view reference, const Entry& entry, std::string& name) {
    // The block's first path has no prefix, no suffix and nothing before it to share with.
    name.reserve(name.size() + entry.prefix + entry.middle.size() + entry.suffix);
    name.append(reference.substr(0, entry.prefix));
    name.append(entry.middle);
    name.append(reference.substr(reference.size() - entry.suffix));
}

}  // namespace Lexora
