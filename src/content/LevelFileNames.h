// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level-file entries of one category as a catalogue file lists them, held compactly. A
// large catalogue names hundreds of thousands of files, each differing from its neighbours
// in a few characters ("levels/p7/c3/019.json", "levels/p7/c3/020.json"), so the names come
// in blocks: the first path of a block is kept whole, and every other one as the lengths of
// the start and the end it shares with that path and what lies between: a few bytes an
// entry instead of a string of its own. An entry that is not a path is missing: it keeps
// its place and names nothing.

#include <cstddef>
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

    /// Calls visit(index, name, isPath) for every entry in order, in one walk; the name is ""
    /// for a missing entry and lasts until the next call.
    template <class Visit>
    void ForEachName(Visit visit) const {
        std::size_t at = 0;
        std::string name;
        std::string_view reference;
        bool hasReference = false;
        for (std::size_t i = 0; i < count_; ++i) {
            if (i % kBlock == 0) hasReference = false;
            const Entry entry = Decode(at);
            name.clear();
            if (entry.path && !hasReference) {
                reference = entry.middle;
                hasReference = true;
            }
            if (entry.path) Compose(reference, entry, name);
            visit(i, std::string_view(name), entry.path);
        }
    }

private:
    // A name is found from the start of its block: looking one up never walks more than a
    // block, however long the category.
    static constexpr std::size_t kBlock = 16;

    struct Entry {
        bool path = false;
        std::size_t prefix = 0;  // shared with the block's first path
        std::size_t suffix = 0;
        std::string_view middle;
    };
    /// The entry at `at` in packed_, and `at` moved past it.
    Entry Decode(std::size_t& at) const;
    /// Appends the path of an entry of a block whose first path is `reference`.
    static void Compose(std::string_view reference, const Entry& entry, std::string& name);
    /// The position of the entry in packed_, and the first path of its block when it comes
    /// before the entry (left alone otherwise).
    std::size_t Find(std::size_t index, std::string_view& reference) const;
    void StartEntry() {
        if (count_ % kBlock == 0) StartBlock();
        ++count_;
    }
    void StartBlock();

    // Per entry: 0 for a missing entry; for a path, prefix + 1, the suffix and the middle's
    // length (varints), then the middle. The first path of a block is all middle.
    std::string packed_;
    std::vector<std::size_t> blocks_;  // where each block starts in packed_
    std::size_t reference_ = 0;        // where the first path of the last block starts ...
    std::size_t referenceSize_ = 0;
    bool hasReference_ = false;  // ... once it has one
    std::size_t count_ = 0;
    std::size_t missing_ = 0;
};

}  // namespace Lexora
