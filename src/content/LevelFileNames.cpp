// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/LevelFileNames.h"

#include <algorithm>

namespace Lexora {

const std::string& LevelFileNames::BeforeNext() {
    if (count_ % kBlock == 0) {
        blocks_.push_back(packed_.size());
        last_.clear();
        lastKnown_ = true;
    } else if (!lastKnown_) {
        std::size_t at = blocks_.back();
        for (std::size_t i = count_ - count_ % kBlock; i < count_; ++i) {
            const Entry entry = Decode(at);
            if (!entry.path) continue;
            last_.resize(entry.shared);
            last_.append(entry.rest);
        }
        lastKnown_ = true;
    }
    return last_;
}

void LevelFileNames::AddPath(std::string_view name) {
    const std::string& last = BeforeNext();
    const auto shared = static_cast<std::size_t>(
        std::mismatch(name.begin(), name.end(), last.begin(), last.end()).first - name.begin());
    Append(shared * 2 + 1);
    Append(name.size() - shared);
    packed_.append(name.substr(shared));
    last_.resize(shared);
    last_.append(name.substr(shared));
    ++count_;
}

void LevelFileNames::AddMissing() {
    BeforeNext();
    Append(0);
    ++count_;
    ++missing_;
}

void LevelFileNames::ShrinkToFit() {
    packed_.shrink_to_fit();
    blocks_.shrink_to_fit();
    std::string().swap(last_);
    lastKnown_ = false;
}

void LevelFileNames::Append(std::size_t value) {
    while (value >= 0x80) {
        packed_ += static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    packed_ += static_cast<char>(value);
}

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
    entry.shared = tag / 2;
    const std::size_t length = number();
    entry.rest = std::string_view(packed_).substr(at, length);
    at += length;
    return entry;
}

bool LevelFileNames::IsPath(std::size_t index) const {
    if (index >= count_) return false;
    std::size_t at = blocks_[index / kBlock];
    for (std::size_t i = index - index % kBlock; i < index; ++i) Decode(at);
    return Decode(at).path;
}

std::string LevelFileNames::Name(std::size_t index) const {
    std::string name;
    if (index >= count_) return name;
    std::size_t at = blocks_[index / kBlock];
    for (std::size_t i = index - index % kBlock;; ++i) {
        const Entry entry = Decode(at);
        if (entry.path) {
            name.resize(entry.shared);
            name.append(entry.rest);
        }
        if (i == index) return entry.path ? name : std::string();
    }
}

}  // namespace Lexora
