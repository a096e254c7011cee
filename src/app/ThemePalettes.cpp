// SPDX-License-Identifier: GPL-3.0-or-later
// The three styles' palettes. Inks are picked against the surfaces they are drawn on; the
// contrast test over rendered screens holds them to 4.5:1.

#include "app/Theme.h"

namespace Lexora {

using Platform::Color;
using namespace Palette;

namespace {

ThemeStyle activeStyle = ThemeStyle::Light;

/// The first look: deep backdrops in the pack's colour under white text, white cards.
Theme Light(Color pack) {
    const Color p = pack.WithAlpha(1);
    // A night-blue base keeps every pack colour deep and calm behind the bright tiles.
    const Color night = Color::Hex(0x141833);
    Theme t;
    t.style = ThemeStyle::Light;
    t.pack = pack;
    // White text on a face lit from the top: its lighter end must carry the text too.
    t.accent = DeepenFor(p, Color::White(), 5.4f);
    // The top bar's white text stands on the backdrop's upper end.
    t.backgroundTop = DeepenFor(Mix(p, night, 0.42f), Color::White(), 6.5f);
    t.backgroundBottom = Mix(p, night, 0.8f);
    t.backgroundGlow = Lighter(p, 0.35f).WithAlpha(0.30f);
    t.slot = Mix(Color::White(), p, 0.10f).WithAlpha(0.94f);
    t.slotShadow = Mix(p, night, 0.85f).WithAlpha(0.45f);
    t.tileShadow = Mix(p, night, 0.7f).WithAlpha(0.55f);
    t.hintInk = Mix(p, night, 0.62f);
    t.foundInk = Color::White();
    t.wheelDisc = Mix(Color::White(), p, 0.07f).WithAlpha(0.96f);
    t.wheelInk = Mix(p, night, 0.7f);
    t.wheelRim = Lighter(p, 0.25f).WithAlpha(0.9f);
    t.buttonTop = Lighter(t.accent, 0.08f);
    t.buttonBottom = Darker(t.accent, 0.12f);
    t.buttonIcon = Color::White();
    t.buttonShadow = Mix(p, night, 0.9f).WithAlpha(0.5f);
    t.pill = Mix(p, night, 0.9f).WithAlpha(0.8f);
    t.pillText = Color::White();
    t.coinGold = Color::Hex(0xFFC83D);
    t.dimmer = Mix(p, night, 0.92f).WithAlpha(0.8f);
    t.cardTop = Color::White();
    t.cardBottom = Mix(Color::White(), p, 0.12f);
    t.cardInk = Mix(p, night, 0.75f);
    t.cardSubtleInk = Mix(p, night, 0.6f);
    t.title = Color::White();
    t.subtitle = Color::White().WithAlpha(0.88f);
    t.control = Color::White().WithAlpha(0.16f);
    t.controlIcon = Color::White();
    t.edge = Color::Clear();
    t.success = Color::Hex(0x1F8A52);
    t.lockedFace = Color::Hex(0xE4E5EC);
    t.itemTop = Color::White();
    t.itemBottom = Mix(Color::White(), p, 0.12f);
    t.itemInk = t.cardInk;
    t.itemSubtleInk = t.cardSubtleInk;
    // On the card's lighter and darker ends alike.
    t.packInk = DeepenFor(p, t.cardBottom, 5.6f);
    t.listBand = Mix(p, night, 0.9f).WithAlpha(0.5f);
    return t;
}

/// Dark surfaces: near-black backdrops barely tinted by the pack, dark cards and tiles with
/// light ink, the pack colour kept for the accents.
Theme Dark(Color pack) {
    const Color p = pack.WithAlpha(1);
    const Color ground = Color::Hex(0x0B0C12);
    const Color surface = Color::Hex(0x1E202D);
    const Color deep = Color::Hex(0x15161F);
    const Color light = Color::Hex(0xECEDF5);
    const Color quiet = Color::Hex(0xB9BCD0);
    Theme t = Light(pack);
    t.style = ThemeStyle::Dark;
    t.backgroundTop = Mix(p, ground, 0.8f);
    t.backgroundBottom = Mix(p, ground, 0.93f);
    t.backgroundGlow = p.WithAlpha(0.10f);
    // Lifted off the dark backdrop, so the empty board still shows its shape.
    t.slot = Mix(Color::Hex(0x34374A), p, 0.14f).WithAlpha(0.97f);
    t.slotShadow = Color::Black().WithAlpha(0.5f);
    t.tileShadow = Color::Black().WithAlpha(0.6f);
    t.hintInk = light;
    t.wheelDisc = Mix(surface, p, 0.08f).WithAlpha(0.98f);
    t.wheelInk = light;
    t.wheelRim = t.accent.WithAlpha(0.9f);
    t.buttonShadow = Color::Black().WithAlpha(0.6f);
    t.pill = Color::Black().WithAlpha(0.62f);
    t.dimmer = Color::Black().WithAlpha(0.82f);
    t.cardTop = Mix(surface, p, 0.06f);
    t.cardBottom = Mix(deep, p, 0.06f);
    t.cardInk = light;
    t.cardSubtleInk = quiet;
    t.subtitle = Color::Hex(0xC9CBDA);
    t.control = Color::White().WithAlpha(0.12f);
    t.success = Color::Hex(0x1C7A49);
    t.lockedFace = Color::Hex(0x2A2C3A);
    t.itemTop = Mix(surface, p, 0.08f);
    t.itemBottom = Mix(deep, p, 0.08f);
    t.itemInk = light;
    t.itemSubtleInk = quiet;
    t.packInk = LightenFor(p, t.cardTop, 5.6f);
    t.listBand = Color::White().WithAlpha(0.07f);
    return t;
}

/// Black and white with a yellow accent, edges drawn as outlines: every surface reads
/// against its neighbour without its colour, and the pack colours are deepened to 7:1.
Theme HighContrast(Color pack) {
    const Color p = pack.WithAlpha(1);
    const Color yellow = Color::Hex(0xFFE14D);
    Theme t = Light(pack);
    t.style = ThemeStyle::HighContrast;
    t.accent = DeepenFor(p, Color::White(), 8.5f);
    t.backgroundTop = Color::Black();
    t.backgroundBottom = Color::Black();
    t.backgroundGlow = Color::Clear();
    t.slot = Color::White();
    t.slotShadow = Color::Clear();
    t.tileShadow = Color::Clear();
    t.hintInk = Color::Black();
    t.foundInk = Color::White();
    t.wheelDisc = Color::Black();
    t.wheelInk = Color::White();
    t.wheelRim = Color::White();
    t.buttonTop = t.accent;
    t.buttonBottom = t.accent;
    t.buttonIcon = Color::White();
    t.buttonShadow = Color::Clear();
    t.pill = Color::Black();
    t.pillText = Color::White();
    t.coinGold = yellow;
    t.dimmer = Color::Black().WithAlpha(0.9f);
    t.cardTop = Color::Black();
    t.cardBottom = Color::Black();
    t.cardInk = Color::White();
    t.cardSubtleInk = Color::White();
    t.title = Color::White();
    t.subtitle = Color::White();
    t.control = Color::Black();
    t.controlIcon = Color::White();
    t.edge = Color::White();
    t.success = Color::Hex(0x006B3C);
    t.lockedFace = Color::Hex(0x262626);
    t.itemTop = Color::Black();
    t.itemBottom = Color::Black();
    t.itemInk = Color::White();
    t.itemSubtleInk = yellow;
    t.packInk = yellow;
    t.listBand = Color::Hex(0x3A3A3A);
    return t;
}

}  // namespace

Theme Theme::ForPack(Color pack) {
    return ForPack(pack, activeStyle);
}

Theme Theme::ForPack(Color pack, ThemeStyle style) {
    switch (style) {
        case ThemeStyle::Dark:
            return Dark(pack);
        case ThemeStyle::HighContrast:
            return HighContrast(pack);
        case ThemeStyle::Light:
            break;
    }
    return Light(pack);
}

ThemeStyle Theme::ActiveStyle() {
    return activeStyle;
}

void Theme::SetActiveStyle(ThemeStyle style) {
    activeStyle = style;
}

ThemeStyle Theme::StyleFromPreference(int value) {
    if (value == static_cast<int>(ThemeStyle::Dark)) return ThemeStyle::Dark;
    if (value == static_cast<int>(ThemeStyle::HighContrast)) return ThemeStyle::HighContrast;
    return ThemeStyle::Light;
}

}  // namespace Lexora
