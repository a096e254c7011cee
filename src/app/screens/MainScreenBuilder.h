// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main screen: the daily puzzle's card, the game's title on letter tiles, a letter wheel
// spelling it, the play button with the next level's number, the ways to the packs and to
// the statistics, and the game points.

#include "app/MenuSettings.h"
#include "app/Theme.h"
#include "app/screens/DailyPuzzleCard.h"

namespace Lexora::Platform {
class Button;
class Element;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class Screen;

struct MainScreenParts {
    Screen* screen = nullptr;
    /// The play button's object (hidden once the whole game is completed) and its label.
    Platform::Element* playButton = nullptr;
    Platform::Text* playButtonText = nullptr;
    Platform::Button* play = nullptr;
    Platform::Text* gamePointsText = nullptr;
    DailyPuzzleCard* dailyPuzzle = nullptr;
    /// Opens the "statistics" popup.
    Platform::Button* statistics = nullptr;
};

MainScreenParts BuildMainScreen(Platform::Element& parent, const Theme& theme,
                                const MenuSettings& settings);

}  // namespace Lexora
