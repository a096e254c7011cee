// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level being played: its place in the catalogue and its progress record. The
// catalogue pointers stay valid for the controller's life (the tree is never changed after
// start-up); the record is shared with the controller's map, and outlives its removal from
// the map when the level is completed.

#include <memory>

namespace Lexora {

struct PackInfo;
struct CategoryInfo;
class LevelData;
class LevelSaveData;

struct ActiveLevel {
    PackInfo* packInfo = nullptr;
    CategoryInfo* categoryInfo = nullptr;
    const LevelData* levelData = nullptr;
    std::shared_ptr<LevelSaveData> levelSaveData;
};

}  // namespace Lexora
