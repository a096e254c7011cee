// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden developer control: enough presses on a hidden spot reveal a button that moves
// the progress marker on by one level. The scene adds it only in a developer build (or with
// --developer). Presses are not stored and not reset by time; the revealed button stays
// until the scene is loaded again.

#include <functional>

#include "platform/Component.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Element;
}

namespace Lexora {

class CheatButton : public Platform::Component {
public:
    static constexpr int kDefaultUnlockCount = 5;

    int buttonCounter = 0;
    int cheatUnlockedCount = kDefaultUnlockCount;
    /// Revealed when enough presses are counted.
    Platform::Ref<Platform::Element> cheatButton;
    /// What the revealed button does (the scene binds GameController::GoToNewLevelCheat).
    std::function<void()> goToNewLevelCheat;

    void CheatButtonPressedOnce();
    void CheatPressedEnough();
    void CheatButtonIncreaseLevel();
};

}  // namespace Lexora
