// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/ParticlesDisplayer.h"

#include "platform/Element.h"

namespace Lexora {

// Moves or resets the drawing element through its reference; with the element unset or gone, both
// calls do nothing.
void ParticlesDisplayerBase::MoveToPosition(Platform::Vec3 pos) {
    if (Platform::Element* e = imageTransform.Get()) e->SetPosition(pos);
}

void ParticlesDisplayerBase::ResetPosition() {
    if (Platform::Element* e = imageTransform.Get()) e->SetAnchoredPosition(reset_);
}

}  // namespace Lexora
