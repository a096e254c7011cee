// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popups' own pictures beyond the engine's built-in ones and the game screen's (Theme's
// Shapes), drawn in white so an image's colour tints them; each is made once and kept by the
// sprite registry.

namespace Lexora::Platform {
struct Sprite;
}

namespace Lexora::PopupShapes {

/// An arrow pointing left: back.
const Platform::Sprite* BackArrow();
/// An exclamation mark.
const Platform::Sprite* Exclamation();
/// A bold tick.
const Platform::Sprite* Tick();
/// A play triangle pointing right: a video.
const Platform::Sprite* Play();
/// A bow of two loops and a knot, for the gift boxes.
const Platform::Sprite* Bow();

}  // namespace Lexora::PopupShapes
