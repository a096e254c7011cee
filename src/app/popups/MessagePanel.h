// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape the short popups share ("not_enough_coins", "reward_success", "reward_fail"): a
// closable card with a title ribbon, a picture, a line or two of text and one button that
// answers the popup. Each popup's own file draws its picture into the icon element.

#include <string>

#include "app/Theme.h"
#include "app/popups/PopupParts.h"
#include "app/popups/PopupSettings.h"

namespace Lexora::Platform {
class Button;
class Element;
class Text;
struct Sprite;
}  // namespace Lexora::Platform

namespace Lexora {

class Popup;

struct MessagePanel {
    Popup& popup;
    Platform::Element& card;
    /// An empty square where the popup's picture goes.
    Platform::Element& icon;
    Platform::Text& message;
    /// Answers the popup (Hide(false)).
    Platform::Button& okButton;
    /// Dismisses it (Hide(true)).
    Platform::Button& closeButton;
};

struct MessageTexts {
    std::string title;
    std::string message;
    std::string button;
};

/// A round badge on the icon's top-right, in the colour, with a white symbol on it.
void AddIconBadge(Platform::Element& icon, const Platform::Sprite* symbol, Platform::Color colour);

MessagePanel BuildMessagePanel(Platform::Element& layer, const char* name,
                               const MessageTexts& texts, const MessagePopupSettings& layout,
                               const Theme& theme, const PopupSettings& settings,
                               const PopupServices& services);

}  // namespace Lexora
