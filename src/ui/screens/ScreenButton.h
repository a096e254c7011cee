// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A button that opens a given screen, or goes back. Sits on the button's own object and
// adds its click handler on its first frame.

#include <string>

#include "platform/Component.h"

namespace Lexora {

class ScreenButton : public Platform::Component {
public:
    // ---- design-time ----
    std::string screenIdToShow;
    bool isBackButton = false;

    /// Back, or a forward move to screenIdToShow, with the button sound.
    void OnClicked();

protected:
    void Start() override;
};

}  // namespace Lexora
