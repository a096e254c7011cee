// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picks one of several animation variants: each time its animator enters the state machine
// it is attached to, it sets an integer parameter to a random element of its array (0 for an
// empty array), and the machine's entry transitions choose the variant by that value.

#include <string>
#include <vector>

#include "platform/Animator.h"

namespace Lexora {

class RandomAnimBehavior : public Platform::StateMachineBehaviour {
public:
    void OnStateMachineEnter(Platform::Animator& animator) override;

    std::string m_parameterName = "FlairAnimID";
    std::vector<int> m_stateIDArray{0, 1, 2, 3, 4, 5, 6};
};

}  // namespace Lexora
