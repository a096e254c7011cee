// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main screen's own pictures for the daily puzzle and the statistics, drawn in white so
// an image's colour tints them; each is made once and kept by the sprite registry.

namespace Lexora::Platform {
struct Sprite;
}

namespace Lexora::MenuShapes {

/// A flame: the daily streak.
const Platform::Sprite* Flame();
/// Three rising bars: the statistics.
const Platform::Sprite* Bars();

}  // namespace Lexora::MenuShapes
