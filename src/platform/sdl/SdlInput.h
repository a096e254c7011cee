// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns SDL's input events into engine input: the left mouse button and touch fingers become
// pointers in screen pixels with y up (the mouse is pointer 0, fingers take 1, 2, ...), the
// mouse wheel scrolls what lies under the mouse, and
// typed text, Enter, Escape (also the phone's back key), Backspace, Tab (with Shift), the
// arrows and F1 become key presses.

#include <SDL.h>

#include <map>

#include "platform/Math.h"

namespace Lexora::Platform {
class Engine;
}

namespace Lexora::Platform::Sdl {

class SdlInput {
public:
    static constexpr int kMousePointer = 0;

    explicit SdlInput(Engine& engine) : engine_(engine) {}

    /// The window's size in event coordinates (points) and its drawable size in pixels; they
    /// differ on high-density displays.
    void SetViewport(Vec2 windowPoints, Vec2 outputPixels);
    /// Forwards one event to the engine; true when it was input and was consumed.
    bool Handle(const SDL_Event& event);
    /// A window point (y down, points) as a screen position (y up, pixels), at the point's centre.
    Vec2 ToScreen(float windowX, float windowY) const;

private:
    bool HandleMouseButton(const SDL_MouseButtonEvent& button);
    bool HandleFinger(const SDL_TouchFingerEvent& finger);
    bool HandleWheel(const SDL_MouseWheelEvent& wheel);
    bool HandleKey(const SDL_KeyboardEvent& key);
    bool HandleText(const SDL_TextInputEvent& text);
    int PointerForFinger(SDL_FingerID finger, bool create);

    Engine& engine_;
    Vec2 window_{1, 1};
    Vec2 output_{1, 1};
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace Lexora::Platform::Sdl
