// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popups/RewardFailPanel.h"

#include "app/popups/PopupShapes.h"
#include "platform/Element.h"
#include "platform/Sprite.h"
#include "platform/Translation.h"

namespace Lexora {

using namespace Build;

using Platform::Color;
using Platform::Sprites;
using Platform::Vec2;

// Builds the shared message popup first, then paints its picture into the empty icon element the
// panel hands back. The layers are added from back to front: shadow, screen, play triangle, badge.
// Their sizes are shares of the icon's side, so a new icon size in the settings rescales the
// screen without edits here.
MessagePanel BuildRewardFailPopup(Platform::Element& layer, const Theme& theme,
                                  const PopupSettings& settings, const PopupServices& services) {
    MessagePanel panel = BuildMessagePanel(
        layer, PopupNames::kRewardFail,
        {Tr("No Video Available"),
         Tr("No video is ready right now. Please try again in a little while."), Tr("OK")},
        settings.reward.message, theme, settings, services);
    // The width alone sets the scale, as the icon is taken to be square: a side of 250 gives a
    // screen of 230 × 160.
    const float side = panel.icon.SizeDelta().x;
    const Vec2 screen{side * 0.92f, side * 0.64f};
    Picture(*Child(panel.icon, "shadow", {0, -side * 0.06f}, screen + Vec2{24, 24}),
            Sprites::SoftShadow(side * 0.14f, 24), Color::Black().WithAlpha(0.25f));
    Picture(*Child(panel.icon, "screen", {0, 0}, screen),
            Sprites::RoundedGradient(side * 0.12f, Color::Hex(0x5A6480), Color::Hex(0x3A4260)),
            Color::White());
    // The play picture is drawn in white, so this colour alone sets its look.
    Picture(*Child(panel.icon, "play", {side * 0.02f, 0}, Vec2{side, side} * 0.34f),
            PopupShapes::Play(), Color::White().WithAlpha(0.85f));
    AddIconBadge(panel.icon, PopupShapes::Exclamation(), settings.reward.failAccent);
    return panel;
}

}  // namespace Lexora
