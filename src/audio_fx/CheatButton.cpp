// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/CheatButton.h"

#include "platform/Element.h"
#include "platform/Engine.h"

namespace Lexora {

// Counts presses in buttonCounter until cheatUnlockedCount is reached, then activates the element
// in cheatButton; a separate handler runs the callback that moves the level on, or logs a warning
// when none is bound.
void CheatButton::CheatButtonPressedOnce() {
    buttonCounter += 1;
    if (buttonCounter >= cheatUnlockedCount) CheatPressedEnough();
}

void CheatButton::CheatPressedEnough() {
    if (Platform::Element* revealed = cheatButton.Get()) revealed->SetActive(true);
    // Starting again from zero means a further reveal takes the full count: with 5, presses 5, 10
    // and 15.
    buttonCounter = 0;
}

void CheatButton::CheatButtonIncreaseLevel() {
    if (goToNewLevelCheat)
        goToNewLevelCheat();
    else if (Platform::Engine* engine = GetEngine())
        engine->GetLog().Warning("[CheatButton] Nothing to move the level on");
}

}  // namespace Lexora
