// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/ButtonSoundScript.h"

#include "audio_fx/SoundManager.h"

namespace Lexora {

// Hands the "button-low" cue to the static SoundManager::PlaySound, so the component keeps no
// state.
void ButtonSoundScript::PlaySFX() {
    SoundManager::PlaySound("button-low");
}

}  // namespace Lexora
