// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/CoinSounds.h"

#include "audio_fx/SoundManager.h"

namespace Lexora {

void CoinSounds::PlaySFX() {
    SoundManager::PlaySound("coin");
}

}  // namespace Lexora
