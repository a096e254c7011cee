// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level-file entries of one category as a catalogue file lists them, held compactly. A
// large catalogue names hundreds of thousands of files, each differing from the one before
// it in a few characters ("levels/p7/c3/019.json", "levels/p7/c3/020.json"), so a name is
// kept as the length it shares with the path before it and the rest of it: a few bytes an
// entry instead of a string of its own. An entry that is not a path is missing: it keeps
// its place and names nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Lexora {

class LevelFileNames {
public:
    void AddPath(std::string_view name);
    void AddMissing();
    /// Gives back the room the list grew by; entries may still be added after.
    void ShrinkToFit();
    void Clear() { *this = LevelFileNames(); }

    std::size_t Size() const { return count_; }
    std::size_t MissingCount() const { return missing_; }
    bool Empty() const { return count_ == 0; }
    /// Whether the entry is a path (out of range: false).
    bool IsPath(std::size_t index) const;
    /// The entry's path; "" for a missing entry or one out of range.
    std::string Name(std::size_t index) const;
    /// Calls visit(index, isPath) for every entry in order, in one walk.
    template <class Visit>
    void ForEachEntry(Visit visit) const {
        std::size_t at = 0;
        for (std::size_t i = 0; i < count_; ++i) visit(i, Decode(at).path);
    }

private:
    // A name is decoded from the start of its block, where sharing starts afresh: looking
    // one up never walks more than a block, however long the category.
    static constexpr std::size_t kBlock = 16;

    struct Entry {
        bool path = false;
        std::size_t shared = 0;
        std::string_view rest;
    };
    /// The entry at `at` in packed_, and `at` moved past it.
    Entry Decode(std::size_t& at) const;
    /// Starts a block when the next entry begins one; the last path of the block otherwise.
    const std::string& BeforeNext();
    void Append(std::size_t value);

    // Per entry: shared * 2 + 1 for a path (then the rest's length and the rest), 0 for a
    // missing entry; the numbers as varints.
    std::string packed_;
    std::vector<std::size_t> blocks_;  // where each block starts in packed_
    std::string last_;                 // the last path of the block being added to ...
    bool lastKnown_ = true;            // ... unless ShrinkToFit let it go
    std::size_t count_ = 0;
    std::size_t missing_ = 0;
};

}  // namespace Lexora
