// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout of a level item's letter preview for one number of letters.

namespace Lexora {

struct LevelPreviewSetting {
    int letterCount = 0;
    float radius = 0;
    int fontSize = 0;
    /// The preview's anchored y inside the item.
    float yPos = 0;
};

}  // namespace Lexora
