// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "level_complete" popup's panel: the pack's picture across the top with the pack's name
// and "Level {0} Completed" under a gold star, the points, the category's progress bar with
// its prize coin at the end, the bonus-word line, and the back and next-level buttons. The
// panel cannot be closed any other way. Fireworks go off above it while it shows.

#include "app/Theme.h"
#include "app/popups/PopupParts.h"
#include "app/popups/PopupSettings.h"

namespace Lexora::Platform {
class Button;
class Element;
}  // namespace Lexora::Platform

namespace Lexora {

class Fireworks;
class LevelCompletePopup;

struct LevelCompletePanel {
    LevelCompletePopup& popup;
    Platform::Element& card;
    Platform::Button& nextButton;
    Platform::Button& backButton;
    Fireworks& fireworks;
};

LevelCompletePanel BuildLevelCompletePopup(Platform::Element& layer, const Theme& theme,
                                           const PopupSettings& settings,
                                           const PopupServices& services);

}  // namespace Lexora
