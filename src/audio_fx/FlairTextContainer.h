// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flair text's sound and burst, called from moments of its animation.

#include "platform/Component.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Element;
}

namespace Lexora {

class FlairTextContainer : public Platform::Component {
public:
    /// Plays "flair-text".
    void PlaySFX();
    /// The overlay burst at the flair text's world position.
    void PlayFlairParticles();

    /// The flair-text element (design-time).
    Platform::Ref<Platform::Element> flairTextContainer;
};

}  // namespace Lexora
