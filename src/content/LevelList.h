// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The levels of one category in play order. The levels of the files a catalogue file lists
// are made when the category's levels are first looked into (an element, an iterator), so
// a catalogue of two hundred thousand levels starts with only the categories it shows made,
// and the rest cost their names alone. Their count and their numbers are known before.
//
// Looking into a list may make its levels, const or not: a list is used from one thread.
// Once made, a level keeps its address until the list is cleared or added to.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "content/LevelData.h"

namespace Lexora {

class LevelList {
public:
    using iterator = std::vector<LevelData>::iterator;
    using const_iterator = std::vector<LevelData>::const_iterator;

    std::size_t size() const { return made_.size() + listedCount_; }
    bool empty() const { return size() == 0; }

    LevelData& operator[](std::size_t index) { return Made()[index]; }
    const LevelData& operator[](std::size_t index) const { return Made()[index]; }
    LevelData& front() { return Made().front(); }
    const LevelData& front() const { return Made().front(); }
    LevelData& back() { return Made().back(); }
    const LevelData& back() const { return Made().back(); }
    iterator begin() { return Made().begin(); }
    iterator end() { return Made().end(); }
    const_iterator begin() const { return Made().begin(); }
    const_iterator end() const { return Made().end(); }

    void clear();
    void reserve(std::size_t count) { Made().reserve(count); }
    void push_back(LevelData level) { Made().push_back(std::move(level)); }
    template <class... Args>
    LevelData& emplace_back(Args&&... args) {
        return Made().emplace_back(std::forward<Args>(args)...);
    }

    /// Adds a level for every entry of the files, after those there are: each is made when
    /// the list is first looked into, a missing entry (not a path, or no source) as a
    /// missing level.
    void AddListed(std::shared_ptr<const LevelFiles> files);
    /// Numbers the levels of the list for its place, as CreateCategoryLevelDatas does: those
    /// made now and those made later.
    void Number(int packIndex, int categoryIndex, int firstGameNumber, int firstPackNumber);
    /// The game numbers of the first and the last level (0 when empty), without making any.
    int FirstGameLevelNumber() const;
    int LastGameLevelNumber() const;
    /// Whether every level is made.
    bool IsMade() const { return listedCount_ == 0; }

private:
    struct Place {
        int packIndex = 0;
        int categoryIndex = 0;
        int firstGame = 0;
        int firstPack = 0;
    };

    /// The levels, made first when some are still to be made.
    std::vector<LevelData>& Made() const;
    void MakeListed() const;
    void NumberLevel(LevelData& level, std::size_t index) const;

    mutable std::vector<LevelData> made_;
    mutable std::shared_ptr<const LevelFiles> listed_;  // entries still to become levels
    mutable std::size_t listedCount_ = 0;
    Place place_;
};

}  // namespace Lexora
