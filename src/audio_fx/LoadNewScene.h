// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hook that tells the advert controller the player has started playing, so app-open
// adverts stop showing. The scene binds it to the game's start of play.

#include "platform/Component.h"

namespace Lexora {

class LoadNewScene : public Platform::Component {
public:
    /// AdController::Instance->_GameStart() (logged when there is no controller).
    void _GameStarted();
};

}  // namespace Lexora
