// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One letter on the letter wheel: the letter's text and the disc behind it that shows while
// the letter is selected. The letter template (a builder of the scene composition) carries
// it; the wheel takes copies from its pool.

#include <string>

#include "foundation/SingletonComponent.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Text.h"

namespace Lexora {

class LetterUI : public ElementComponent {
public:
    /// Shows the one letter.
    Platform::Ref<Platform::Text> letterText;
    /// Disc behind the letter, shown only while the letter is selected; tinted with the
    /// pack colour.
    Platform::Ref<Platform::Image> selectedIndicator;

    /// The letter shown ("" without a text).
    const std::string& Letter() const;
    void SetLetter(const std::string& letter);
    void SetTextColor(Platform::Color color);
    void SetIndicatorColor(Platform::Color color);
    /// Enables or disables the indicator graphic (its element stays as it is, so the
    /// indicator may sit on the letter's own element).
    void ShowIndicator(bool shown);
    bool IndicatorShown() const;
    /// Where the indicator's pivot is on screen (the letter's own pivot without one).
    Platform::Vec3 IndicatorWorldPosition() const;
};

}  // namespace Lexora
