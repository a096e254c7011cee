// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popups/MessagePanel.h"

#include "platform/Element.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "ui/popups/Popup.h"

namespace Lexora {

using namespace Build;

// Builds the card that the short popups share, and the badge they can add to its picture.
// BuildMessagePanel leaves the icon element empty and returns it, so the caller draws its picture
// there first and calls AddIconBadge last, which puts the badge on top. The popup is returned
// hidden.
void AddIconBadge(Platform::Element& icon, const Platform::Sprite* symbol, Platform::Color colour) {
    // For an icon of 200 by 200 the badge is 72 wide and centred at (72, 64), so it reaches 8 past
    // the icon's right edge and just touches its top.
    const float side = icon.SizeDelta().x * 0.36f;
    Platform::Element* badge = Child(
        icon, "Badge", {icon.SizeDelta().x * 0.36f, icon.SizeDelta().y * 0.32f}, {side, side});
    Picture(*Stretched(*badge, "rim", side * 0.08f), Platform::Sprites::Get("disc"),
            Platform::Color::White());
    Picture(*Stretched(*badge, "face"), Platform::Sprites::Get("disc"), colour);
    Picture(*Stretched(*badge, "symbol", -side * 0.18f), symbol, Platform::Color::White());
}

MessagePanel BuildMessagePanel(Platform::Element& layer, const char* name,
                               const MessageTexts& texts, const MessagePopupSettings& layout,
                               const Theme& theme, const PopupSettings& settings,
                               const PopupServices& services) {
    PopupFrame frame;
    // Being closable is what fills frame.close, which the return statement dereferences.
    Popup* popup = BuildPopupFrame<Popup>(layer, name, texts.title, layout.cardSize,
                                          /*closable=*/true, theme, settings, services, frame);
    Platform::Element& card = *frame.card;
    Platform::Element* icon =
        Child(card, "Icon", {0, layout.iconY}, {layout.iconSize, layout.iconSize});
    Platform::Text* message =
        Tag(Label(*Child(card, PopupNames::kMessage, {0, layout.messageY}, layout.messageSize),
                  texts.message, settings.frame.bodyFontSize, theme.cardInk),
            PopupThemeRole::Role::CardInk);
    message->SetWrapLines(true);
    message->SetLineSpacing(1.15f);
    // A long translation wraps first, then shrinks from the body size down to kMinFontSize.
    ShrinkToFit(*message, kMinFontSize, settings.frame.bodyFontSize);
    PopupButton ok =
        BuildPrimaryButton(card, PopupNames::kOkButton, {0, layout.buttonY},
                           settings.frame.primaryButtonSize, texts.button, theme, settings);
    AnswerWith(*ok.button, *popup, /*cancelled=*/false, services);
    frame.root->SetActive(false);
    return {*popup, card, *icon, *message, *ok.button, *frame.close};
}

}  // namespace Lexora
