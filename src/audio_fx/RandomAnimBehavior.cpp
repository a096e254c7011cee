// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/RandomAnimBehavior.h"

#include "platform/Engine.h"

namespace Lexora {

// Draws an index below the array size and writes the element there, not the index. The parameter
// is set to 0 as well when there is no engine.
void RandomAnimBehavior::OnStateMachineEnter(Platform::Animator& animator) {
    int value = 0;
    Platform::Engine* engine = animator.GetEngine();
    if (!m_stateIDArray.empty() && engine) {
        const int pick = engine->Rng().Range(0, static_cast<int>(m_stateIDArray.size()));
        value = m_stateIDArray[static_cast<std::size_t>(pick)];
    }
    animator.SetInteger(m_parameterName, value);
}

}  // namespace Lexora
