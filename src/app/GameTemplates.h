// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builders of the game screen's template elements: a letter of the wheel, a letter cell of
// the boards and a flying coin. The pools call them once per copy they make; colours that
// follow the pack are set again by the screen when a level starts (GameScreen).

#include "app/GameScreenSettings.h"
#include "app/Theme.h"

namespace Lexora::Platform {
class Element;
}

namespace Lexora {

namespace TemplateNames {
inline constexpr const char* kLetter = "letter";
inline constexpr const char* kCell = "cell";
inline constexpr const char* kSlot = "slot";
inline constexpr const char* kCoinMark = "coin";
inline constexpr const char* kFlyingCoin = "flying_coin";
}  // namespace TemplateNames

/// A wheel letter: a disc that shows while the letter is selected, and the letter on it.
/// Neither takes presses: the wheel's own disc does.
Platform::Element* BuildLetterTile(Platform::Element& parent, const GameScreenLayout& layout,
                                   const Theme& theme);

/// A board cell of the given edge: an empty slot with a soft shadow (it takes the taps of
/// the target hint), the found tile with its own deeper shadow, the letter, and a coin mark
/// in the top-right corner.
Platform::Element* BuildBoardCell(Platform::Element& parent, float size,
                                  const GameScreenLayout& layout, const Theme& theme);

/// A coin that flies to the coin counter.
Platform::Element* BuildFlyingCoin(Platform::Element& parent, const Theme& theme);

}  // namespace Lexora
