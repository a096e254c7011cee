// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a button non-interactive for 0.3 s of real time each time the component is enabled
// (a popup being shown), so a tap meant for what was there before does not land on it, even
// while the game is paused.

#include "platform/Component.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Button;
}

namespace Lexora {

class EnableMeAfterWait : public Platform::Component {
public:
    explicit EnableMeAfterWait(Platform::Button* button = nullptr) : m_button_to_enable(button) {}

    static constexpr double kWaitSeconds = 0.3;

    Platform::Ref<Platform::Button> m_button_to_enable;

protected:
    void OnEnable() override;

private:
    Platform::Routine EnableAfterWait();
};

}  // namespace Lexora
