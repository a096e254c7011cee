// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the coin cue; bound to animation moments at design time.

#include "platform/Component.h"

namespace Lexora {

class CoinSounds : public Platform::Component {
public:
    /// Plays "coin".
    void PlaySFX();
};

}  // namespace Lexora
