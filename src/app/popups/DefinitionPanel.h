// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "definition" popup's panel: a closable card titled "Definition" with one section per
// word (the word in the pack's colour, its base form and parts of speech, its senses), a
// line between two sections, the loading note, and an OK button. The card grows with its
// text and keeps to a height that fits the screen.

#include "app/Theme.h"
#include "app/popups/PopupParts.h"
#include "app/popups/PopupSettings.h"

namespace Lexora::Platform {
class Button;
class Element;
}  // namespace Lexora::Platform

namespace Lexora {

class DefinitionPopup;

namespace PopupNames {
inline constexpr const char* kDefinition = "DefinitionPopup";
inline constexpr const char* kDefinitionBody = "Body";
inline constexpr const char* kDefinitionStatus = "Status";
}  // namespace PopupNames

struct DefinitionPanel {
    DefinitionPopup& popup;
    Platform::Element& card;
    /// The sections and the status line, stacked top to bottom.
    Platform::Element& body;
    Platform::Button& okButton;
    Platform::Button& closeButton;
};

DefinitionPanel BuildDefinitionPopup(Platform::Element& layer, const Theme& theme,
                                     const PopupSettings& settings, const PopupServices& services);

}  // namespace Lexora
