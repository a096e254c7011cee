// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/GameBonusCoins.h"

#include "game/GameController.h"

namespace Lexora {

// Passes the grant to the current game controller; without one no coins are given.
void GameControllerBonusCoins::GiveBonusCoins(int coins) {
    if (GameController* game = GameController::Instance()) game->GiveBonusCoins(coins);
}

}  // namespace Lexora
