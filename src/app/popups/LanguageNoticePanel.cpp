// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popups/LanguageNoticePanel.h"

#include "app/popups/PopupShapes.h"
#include "platform/Element.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"

namespace Lexora {

using namespace Build;

using Platform::Color;
using Platform::Sprites;
using Platform::Vec2;

// Builds the language notice from the common message panel, with an empty message text, and draws
// its icon from code: two letter tiles and an exclamation badge. The tiles and the badge are added
// to the panel's icon element, so they move and hide with it.
MessagePanel BuildLanguageNoticePopup(Platform::Element& layer, const Theme& theme,
                                      const PopupSettings& settings,
                                      const PopupServices& services) {
    MessagePanel panel =
        BuildMessagePanel(layer, PopupNames::kLanguageNotice, {Tr("Language"), "", Tr("OK")},
                          settings.reward.message, theme, settings, services);
    // Two letter tiles, as on the wheel: the game's words.
    const float side = panel.icon.SizeDelta().x;
    const Vec2 tile{side * 0.46f, side * 0.46f};
    const struct {
        const char* letter;
        // The second letter is spelled as UTF-8 bytes, so it doesn't depend on the encoding the
        // source is read in.
        Vec2 at;
    } tiles[] = {{"A", {-side * 0.2f, side * 0.12f}}, {"\xc3\x91", {side * 0.2f, -side * 0.12f}}};
    for (const auto& t : tiles) {
        Platform::Element* face = Child(panel.icon, "tile", t.at, tile);
        Picture(*face, Sprites::RoundedRect(side * 0.1f), theme.accent);
        Label(*face, t.letter, static_cast<int>(side * 0.3f), Color::White());
    }
    // Added after the tiles, which makes the badge the last of the children put into the icon
    // here.
    AddIconBadge(panel.icon, PopupShapes::Exclamation(), settings.reward.failAccent);
    return panel;
}

}  // namespace Lexora
