// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popups/RewardSuccessPanel.h"

#include "app/popups/PopupShapes.h"
#include "platform/Element.h"
#include "platform/Sprite.h"
#include "platform/Translation.h"

namespace Lexora {

using namespace Build;

using Platform::Color;
using Platform::Sprites;
using Platform::Vec2;

// Takes the shared message popup and fills its icon from back to front: a glow, the sparkles, the
// coin, and the tick badge last so it sits over the coin. The parts scale with the icon's side; a
// side of 250 gives a coin of 175.
MessagePanel BuildRewardSuccessPopup(Platform::Element& layer, const Theme& theme,
                                     const PopupSettings& settings, const PopupServices& services) {
    MessagePanel panel = BuildMessagePanel(
        layer, PopupNames::kRewardSuccess,
        {Tr("Reward Earned!"), Tr("Thanks for watching! Your free coins have been added."),
         Tr("Great!")},
        settings.reward.message, theme, settings, services);
    const float side = panel.icon.SizeDelta().x;
    // The gradient carries the gold itself, hence the white tint; the sparkles and the coin below
    // get their gold from the tint. Both stops share one gold and differ only in alpha, so the
    // edge fades out without a change of hue.
    Picture(*Stretched(panel.icon, "glow", side * 0.25f),
            Sprites::RadialGradient(theme.coinGold.WithAlpha(0.55f), theme.coinGold.WithAlpha(0)),
            Color::White());
    Picture(*Stretched(panel.icon, "sparkles", side * 0.08f), Shapes::Sparkles(), theme.coinGold);
    Picture(*Child(panel.icon, "coin", {0, 0}, Vec2{side, side} * 0.7f), Sprites::Get("coin"),
            theme.coinGold);
    AddIconBadge(panel.icon, PopupShapes::Tick(), settings.reward.successAccent);
    return panel;
}

}  // namespace Lexora
