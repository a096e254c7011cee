#pragma once
// The main screen: the game's title on letter tiles, a letter wheel spelling it, the play
// button with the next level's number, the way to the packs and the game points.

#include "app/MenuSettings.h"
#include "app/Theme.h"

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
};

MainScreenParts BuildMainScreen(Platform::Element& parent, const Theme& theme,
                                const MenuSettings& settings);

}  // namespace Lexora
