#pragma once
// The game screen's look: a palette worked out from the pack's colour, and the procedural
// pictures the screen needs beyond the engine's built-in ones (the hint and shuffle icons,
// the sound switches, a close cross). Every colour of the screen comes from here, so a pack
// re-colours the whole screen when its first level starts.

#include "platform/Math.h"

namespace Lexora::Platform {
struct Sprite;
}

namespace Lexora {

struct Theme {
    Platform::Color pack;
    // The backdrop: a soft vertical gradient in a deep shade of the pack colour, with a
    // gentle light behind the board.
    Platform::Color backgroundTop, backgroundBottom, backgroundGlow;
    // Board cells: the empty slot, its shadow, the found tile's gradient (tinted with the
    // pack colour by the boards), the letters.
    Platform::Color slot, slotShadow, tileShadow;
    Platform::Color hintInk, foundInk;
    // The wheel: its disc, the letters on it, the ring round it.
    Platform::Color wheelDisc, wheelInk, wheelRim;
    // Round buttons: a gradient of the pack colour with white icons.
    Platform::Color buttonTop, buttonBottom, buttonIcon, buttonShadow;
    // Small dark pills (coin counter, price badges) and their text.
    Platform::Color pill, pillText, coinGold;
    // Panels over the game: the dimmer and the card.
    Platform::Color dimmer, cardTop, cardBottom, cardInk, cardSubtleInk;
    Platform::Color title, subtitle;

    /// The palette for a pack of this colour.
    static Theme ForPack(Platform::Color pack);
};

/// Colour arithmetic for palettes.
namespace Palette {
Platform::Color Mix(Platform::Color a, Platform::Color b, float t);
Platform::Color Lighter(Platform::Color c, float t);
Platform::Color Darker(Platform::Color c, float t);
}  // namespace Palette

/// The screen's own pictures, drawn in white so an image's colour tints them. Each is made
/// once and kept by the engine's sprite registry.
namespace Shapes {
/// A light bulb: the single hint.
const Platform::Sprite* Bulb();
/// Cross hairs: the target hint.
const Platform::Sprite* Target();
/// Three sparkles: the multi-hint.
const Platform::Sprite* Sparkles();
/// Two crossing arrows: the shuffle.
const Platform::Sprite* Shuffle();
/// A loudspeaker, with sound waves when on and a slash when off.
const Platform::Sprite* Speaker(bool on);
/// A pair of notes, struck through when off.
const Platform::Sprite* Note(bool on);
/// A cross: closes an overlay.
const Platform::Sprite* Cross();
/// A right-pointing triangle: play.
const Platform::Sprite* PlayTriangle();
/// An arrow pointing left: back.
const Platform::Sprite* BackArrow();
/// A little house: home.
const Platform::Sprite* House();
/// A full disc filled with a vertical gradient.
const Platform::Sprite* GradientDisc(Platform::Color top, Platform::Color bottom);
}  // namespace Shapes

}  // namespace Lexora
