// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one game operation the daily gift and the rewarded advert need: the bonus-coin grant
// (adds the coins, refreshes the counter, plays "iap", saves, plays the coin-meter
// animation). The services reach it through this small interface; the shipped adapter
// forwards to the scene's game controller.

namespace Lexora {

class IBonusCoins {
public:
    virtual ~IBonusCoins() = default;
    virtual void GiveBonusCoins(int coins) = 0;
};

/// Forwards to GameController::Instance() (which logs when there is none).
class GameControllerBonusCoins : public IBonusCoins {
public:
    void GiveBonusCoins(int coins) override;
};

}  // namespace Lexora
