// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "extra_words" popup's panel: how many extra words the level has given so far, the
// words themselves as pills in rows in the order found (each a button: a tap opens its
// definition), a line for the words that do not fit, a note when there are none yet, and an
// OK button.

#include "app/Theme.h"
#include "app/popups/PopupParts.h"
#include "app/popups/PopupSettings.h"

namespace Lexora::Platform {
class Button;
class Element;
}  // namespace Lexora::Platform

namespace Lexora {

class ExtraWordsPopup;

struct ExtraWordsPanel {
    ExtraWordsPopup& popup;
    Platform::Element& card;
    Platform::Element& wordList;
    Platform::Button& okButton;
    Platform::Button& closeButton;
};

ExtraWordsPanel BuildExtraWordsPopup(Platform::Element& layer, const Theme& theme,
                                     const PopupSettings& settings, const PopupServices& services);

}  // namespace Lexora
