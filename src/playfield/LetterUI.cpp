// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/LetterUI.h"

#include "platform/Element.h"

namespace Lexora {

// Reads and writes one wheel letter through its text and indicator references. Each reference is
// resolved on every call, so a letter lacking either part skips the write or gives a fallback: an
// empty string, false, or its own position.
const std::string& LetterUI::Letter() const {
    // Static because the function returns a reference, which must still be valid after the call
    // ends.
    static const std::string none;
    const Platform::Text* text = letterText.Get();
    return text ? text->GetText() : none;
}

void LetterUI::SetLetter(const std::string& letter) {
    if (Platform::Text* text = letterText.Get()) text->SetText(letter);
}

void LetterUI::SetTextColor(Platform::Color color) {
    if (Platform::Text* text = letterText.Get()) text->SetColor(color);
}

void LetterUI::SetIndicatorColor(Platform::Color color) {
    if (Platform::Image* indicator = selectedIndicator.Get()) indicator->SetColor(color);
}

void LetterUI::ShowIndicator(bool shown) {
    if (Platform::Image* indicator = selectedIndicator.Get()) indicator->SetEnabled(shown);
}

bool LetterUI::IndicatorShown() const {
    const Platform::Image* indicator = selectedIndicator.Get();
    return indicator && indicator->Enabled();
}

Platform::Vec3 LetterUI::IndicatorWorldPosition() const {
    if (const Platform::Image* indicator = selectedIndicator.Get())
        return indicator->GetElement()->Position();
    return RectT()->Position();
}

}  // namespace Lexora
