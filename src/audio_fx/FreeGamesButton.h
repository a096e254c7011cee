// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens the free-games page (a setting) in the system browser. Only an absolute http:// or
// https:// address is opened, through the engine's browser hook (SDL_OpenURL in the
// window), never through a shell; anything else is logged and ignored, so a bad setting
// cannot start a program.

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Button;
}

namespace Lexora {

class FreeGamesButton : public Platform::Component {
public:
    /// The button's click is connected while the component is enabled.
    explicit FreeGamesButton(std::string address = {}, Platform::Button* button = nullptr)
        : url(std::move(address)), button_(button) {}

    /// The page listing more games.
    std::string url;

    /// Whether the page was handed to the browser.
    bool PressFreeGamesButton();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::Button> button_;
    Platform::Connection clicked_;
};

}  // namespace Lexora
