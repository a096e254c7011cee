// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/LevelList.h"

namespace Lexora {

// Keeps a category as two runs: the made levels, then at most one pending listing whose entries
// follow them. Element access goes through Made(), which turns the pending run into levels, while
// the sizes and game numbers come from counts and place_. Number may run before or after that,
// since place_ is kept for levels made later.
void LevelList::clear() {
    made_.clear();
    listed_.reset();
    listedCount_ = 0;
}

// A listing still pending becomes levels first, as there is room for only one, so earlier entries
// stay ahead of the new ones.
void LevelList::AddListed(std::shared_ptr<const LevelFiles> files) {
    if (!files || files->names.Empty()) return;
    Made();
    listedCount_ = files->names.Size();
    listed_ = std::move(files);
}

void LevelList::Number(int packIndex, int categoryIndex, int firstGameNumber, int firstPackNumber) {
    place_ = {packIndex, categoryIndex, firstGameNumber, firstPackNumber};
    for (std::size_t i = 0; i < made_.size(); ++i) NumberLevel(made_[i], i);
}

int LevelList::FirstGameLevelNumber() const {
    if (!made_.empty()) return made_.front().GameLevelNumber;
    return listedCount_ > 0 ? place_.firstGame : 0;
}

int LevelList::LastGameLevelNumber() const {
    // With firstGame 41, three made levels and two listed, this gives 41 + 5 - 1 = 45.
    if (listedCount_ > 0) return place_.firstGame + static_cast<int>(size()) - 1;
    return made_.empty() ? 0 : made_.back().GameLevelNumber;
}

std::vector<LevelData>& LevelList::Made() const {
    if (listedCount_ > 0) MakeListed();
    return made_;
}

void LevelList::MakeListed() const {
    // The local pointer keeps the names alive through the walk after the member is emptied.
    const auto files = std::exchange(listed_, nullptr);
    listedCount_ = 0;
    made_.reserve(made_.size() + files->names.Size());
    const bool readable = files->source != nullptr;
    files->names.ForEachEntry([&](std::size_t entry, bool path) {
        if (path && readable)
            made_.emplace_back(files, entry);
        else
            made_.push_back(LevelData::Missing(files->names.Name(entry)));
        NumberLevel(made_.back(), made_.size() - 1);
    });
}

void LevelList::NumberLevel(LevelData& level, std::size_t index) const {
    const int at = static_cast<int>(index);
    level.PackIndex = place_.packIndex;
    level.CategoryIndex = place_.categoryIndex;
    level.LevelIndex = at;
    level.GameLevelNumber = place_.firstGame + at;
    level.PackLevelNumber = place_.firstPack + at;
    level.CategoryLevelNumber = at + 1;
}

}  // namespace Lexora
