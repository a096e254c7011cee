// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The top bar over the screens: back and home on the left, the pack and category names (on
// the level list) or the level number (in the game) beside them, the sound switches and the
// coin counter on the right. It starts hidden (the game opens on the main screen); the menus
// fade it and its texts in and out.

#include <vector>

#include "app/GameScreenSettings.h"
#include "app/MenuSettings.h"
#include "app/Theme.h"

namespace Lexora::Platform {
class Element;
class Image;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class CoinMeter;

struct TopBarParts {
    Platform::Element* bar = nullptr;
    Platform::Text* packText = nullptr;
    Platform::Text* categoryText = nullptr;
    Platform::Text* levelText = nullptr;
    /// Where the flying coins land, and the number they step up.
    Platform::Element* coinIcon = nullptr;
    Platform::Text* coinsText = nullptr;
    CoinMeter* meter = nullptr;
    /// Dark pills that follow the pack's colour.
    std::vector<Platform::Image*> pills;
};

TopBarParts BuildTopBar(Platform::Element& parent, const Theme& theme,
                        const GameScreenLayout& layout, const MenuSettings& settings);

}  // namespace Lexora
