// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the UI button click; bound to a button's click at design time.

#include "platform/Component.h"

namespace Lexora {

class ButtonSoundScript : public Platform::Component {
public:
    /// Plays "button-low".
    void PlaySFX();
};

}  // namespace Lexora
