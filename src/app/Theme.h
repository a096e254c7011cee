// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's look: a palette worked out from the pack's colour in the player's style (light,
// dark or high contrast), and the procedural pictures the screens need beyond the engine's
// built-in ones (the hint and shuffle icons, the sound switches, a close cross). Every colour
// of the screens comes from here, so a pack re-colours the whole screen when its first level
// starts and a style change re-colours everything.
//
// Every ink is chosen against the surface it is drawn on for a contrast of at least 4.5:1
// (7:1 in high contrast): pack colours that would be too bright under white letters are
// deepened until they are not.

#include "platform/Math.h"

namespace Lexora::Platform {
struct Sprite;
}

namespace Lexora {

/// The player's choice of look, kept in the preferences under "theme".
enum class ThemeStyle { Light = 0, Dark = 1, HighContrast = 2 };

struct Theme {
    ThemeStyle style = ThemeStyle::Light;
    Platform::Color pack;
    /// The pack colour deep enough to carry white text and icons (buttons, badges, tiles).
    Platform::Color accent;
    /// The pack colour as text on the cards (deepened on light cards, lightened on dark).
    Platform::Color packInk;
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
    /// Round translucent controls over the backdrop (navigation, switches) and their icons.
    Platform::Color control, controlIcon;
    /// Outlines that mark edges where colour alone would not (high contrast only; clear
    /// otherwise).
    Platform::Color edge;
    /// The completed mark's disc and the faces of list items that cannot be chosen yet.
    Platform::Color success, lockedFace;
    /// The band under each word of a list level.
    Platform::Color listBand;
    /// A list item's face (category rows, level tiles) and its inks.
    Platform::Color itemTop, itemBottom, itemInk, itemSubtleInk;

    /// The palette for a pack of this colour in the style in use.
    static Theme ForPack(Platform::Color pack);
    static Theme ForPack(Platform::Color pack, ThemeStyle style);

    /// The style every palette is made in from now on (the scene sets it from the
    /// preferences as it is built).
    static ThemeStyle ActiveStyle();
    static void SetActiveStyle(ThemeStyle style);
    /// The style stored under "theme" (light when missing or out of range).
    static ThemeStyle StyleFromPreference(int value);
};

/// The preference keys of the look.
namespace LookPreferences {
inline constexpr const char* kTheme = "theme";
inline constexpr const char* kLargeText = "large_text";
}  // namespace LookPreferences

/// Colour arithmetic for palettes.
namespace Palette {
Platform::Color Mix(Platform::Color a, Platform::Color b, float t);
Platform::Color Lighter(Platform::Color c, float t);
Platform::Color Darker(Platform::Color c, float t);
/// Relative luminance (sRGB), 0 for black to 1 for white.
float Luminance(Platform::Color c);
/// The contrast ratio of two opaque colours, 1 to 21.
float Contrast(Platform::Color a, Platform::Color b);
/// The colour darkened just enough for `ink` to reach the ratio against it.
Platform::Color DeepenFor(Platform::Color c, Platform::Color ink, float ratio);
/// The colour lightened just enough to reach the ratio against `ground`.
Platform::Color LightenFor(Platform::Color c, Platform::Color ground, float ratio);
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
/// A cog wheel: the settings.
const Platform::Sprite* Gear();
/// The outline of a rounded rectangle, `thickness` wide inside its edge.
const Platform::Sprite* Frame(float radius, float thickness);
/// A full disc filled with a vertical gradient.
const Platform::Sprite* GradientDisc(Platform::Color top, Platform::Color bottom);
}  // namespace Shapes

}  // namespace Lexora
