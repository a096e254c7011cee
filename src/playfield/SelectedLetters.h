// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The banner above the letter wheel: spells the letters being selected on a pill in the
// pack colour, and answers the verdict on the finished word with a short animation: a board
// word floats up and fades, an extra word flies into the extra-words counter, a wrong word
// shakes and fades, a word found before fades.
//
// The float-up and the flight move a copy of the text made for the purpose, so the banner
// is free for the next selection at once; the copy destroys itself when its animations end.
// A new selection cancels whatever verdict is still running on the banner itself.

#include <string>

#include "foundation/SingletonComponent.h"
#include "game/GameNeighbours.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Text.h"
#include "ui/UIAnimation.h"

namespace Lexora::Platform {
class AlphaGroup;
class Element;
}  // namespace Lexora::Platform

namespace Lexora {

class SelectedLetters : public ElementComponent, public ISelectedLetters {
public:
    /// Horizontal offset of a shake step, local units.
    static constexpr float ShakeAmount = 10;
    /// One shake step, seconds.
    static constexpr float ShakeAnimDuration = 0.05f;
    /// Every fade and flight, seconds.
    static constexpr float FadeAnimDuration = 0.25f;
    /// How far the copy of a board word floats up, local units.
    static constexpr float FloatUpDistance = 100;
    /// Scale the flying copy of an extra word shrinks to.
    static constexpr float FlightEndScale = 0.2f;

    // ---- scene settings ----
    /// Holds background and text; shaken and faded as a whole (through its alpha group).
    Platform::Ref<Platform::Element> container;
    /// The coloured pill behind the letters.
    Platform::Ref<Platform::Image> backgroundImage;
    /// The letters.
    Platform::Ref<Platform::Text> selectedLettersText;

    // ---- ISelectedLetters ----
    /// Shows the letters, fully opaque on a pill of the pack colour, ending any verdict
    /// animation still running on the banner (a shake stops where it is). The empty text (a
    /// selection dropped without a word) fades the banner out instead, as SetAlreadyFound.
    void SetSelectedLetters(const std::string& selectedLetters, Platform::Color packColor) override;
    /// A board word: the pill fades, a copy of the text floats up and fades.
    void SetCorrect() override;
    /// A new extra word: the pill fades, a copy of the text flies into animateTo, shrinking.
    void SetExtraWord(Platform::Element* animateTo) override;
    /// Neither: the banner shakes, then fades.
    void SetWrong() override;
    /// Found before: the banner fades.
    void SetAlreadyFound() override;

private:
    Platform::AlphaGroup* ContainerGroup();
    void FadeOutContainer();
    void FadeOutBackground();
    // A copy of the text, in the same place on screen, sized to its text; the banner's own
    // text turns transparent. Null without a text.
    Platform::Text* MakeTextCopy();
    /// Fades the background out and starts a copy of the text fading with the given style;
    /// the copy destroys itself when faded. Null when there is no text to copy.
    Platform::Text* FadingTextCopy(UIAnimation::Style fadeStyle);
    Platform::Routine Shake();
};

}  // namespace Lexora
