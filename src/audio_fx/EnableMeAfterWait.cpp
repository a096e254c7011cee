// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/EnableMeAfterWait.h"

#include "platform/Button.h"

namespace Lexora {

// Turns the button off and starts a routine that turns it on again after kWaitSeconds. The routine
// looks the button up afresh, since it may have gone during the wait.
void EnableMeAfterWait::OnEnable() {
    if (Platform::Button* button = m_button_to_enable.Get()) button->SetInteractable(false);
    StartRoutine(EnableAfterWait());
}

Platform::Routine EnableMeAfterWait::EnableAfterWait() {
    co_await Platform::WaitRealSeconds(kWaitSeconds);
    if (Platform::Button* button = m_button_to_enable.Get()) button->SetInteractable(true);
}

}  // namespace Lexora
