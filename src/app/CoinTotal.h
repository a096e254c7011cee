// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coin total on the main screen, where the top bar's counter does not show: a pill with
// a coin and the player's coins, kept up to date (the daily gift's coins land in view).

#include "app/Theme.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Element;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class GameController;

class CoinTotal : public Platform::Component {
public:
    Platform::Ref<GameController> game;
    Platform::Ref<Platform::Text> amount;

    static constexpr const char* kName = "CoinTotal";

protected:
    void Update() override;

private:
    int shown_ = -1;
};

/// Builds the pill in the screen's top-left corner.
CoinTotal& BuildCoinTotal(Platform::Element& screen, const Theme& theme, GameController* game);

}  // namespace Lexora
