/*
 * Builds the shared message panel with its own texts and draws a pile of coins with a warning
 * badge into the icon. The measures are fractions of the icon's width, so the drawing scales with
 * the layout.
 */
#include "app/popups/NotEnoughCoinsPanel.h"

#include "app/popups/PopupShapes.h"
#include "platform/Element.h"
#include "platform/Sprite.h"

namespace Lexora {

using namespace Build;

using Platform::Sprites;
using Platform::Vec2;

MessagePanel BuildNotEnoughCoinsPopup(Platform::Element& layer, const Theme& theme,
                                      const PopupSettings& settings,
                                      const PopupServices& services) {
    MessagePanel panel = BuildMessagePanel(
        layer, PopupNames::kNotEnoughCoins,
        {"Not Enough Coins",
         "You need more coins for that. Find extra words and finish levels to earn more!", "OK"},
        settings.notEnoughCoins, theme, settings, services);
    const float side = panel.icon.SizeDelta().x;
    // Three coins, the front one largest, on a soft shadow.
    Picture(*Child(panel.icon, "shadow", {0, -side * 0.36f}, {side * 0.9f, side * 0.22f}),
            Sprites::SoftShadow(1e4f, side * 0.08f), Platform::Color::Black().WithAlpha(0.2f));
    const struct {
        Vec2 at;
        float size;
    } coins[] = {{{-side * 0.22f, side * 0.02f}, 0.55f},
                 {{side * 0.22f, side * 0.02f}, 0.55f},
                 {{0, -side * 0.08f}, 0.68f}};
    // The two back coins come first in the array, so the front one is drawn over them. With a side
    // of 200 they are 110 wide and the front one is 136.
    for (const auto& coin : coins)
        Picture(*Child(panel.icon, "coin", coin.at, Vec2{side, side} * coin.size),
                Sprites::Get("coin"), theme.coinGold);
    // Added last so that it lies over the coins.
    AddIconBadge(panel.icon, PopupShapes::Exclamation(), settings.reward.failAccent);
    return panel;
}

}  // namespace Lexora
