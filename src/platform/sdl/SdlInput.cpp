// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/SdlInput.h"

#include <algorithm>
#include <string_view>

#include "platform/Engine.h"
#include "platform/Utf8.h"

namespace Lexora::Platform::Sdl {

// Routes SDL events to the engine as pointer, scroll and key calls. Handle picks the method by
// event type, and its result says whether the event was used. Mouse and wheel positions pass
// through ToScreen, which relies on the sizes SetViewport stored, while finger positions are
// scaled by the output alone. mouseDown_ and fingers_ remember what is pressed, so moves and
// releases without a press are dropped. SetViewport ignores sizes that are not positive, which
// keeps ToScreen's divisions away from zero.
void SdlInput::SetViewport(Vec2 windowPoints, Vec2 outputPixels) {
    if (windowPoints.x > 0 && windowPoints.y > 0) window_ = windowPoints;
    if (outputPixels.x > 0 && outputPixels.y > 0) output_ = outputPixels;
}

// In a window of 800 by 600 points with 1600 by 1200 pixels, point (0, 0) becomes (1, 1199): half
// a point is one pixel here.
Vec2 SdlInput::ToScreen(float windowX, float windowY) const {
    const float sx = output_.x / window_.x, sy = output_.y / window_.y;
    return {(windowX + 0.5f) * sx, output_.y - (windowY + 0.5f) * sy};
}

bool SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleMouseButton(event.button);
        case SDL_MOUSEMOTION:
            // Touches arrive as finger events; SDL's mouse copies of them would press twice.
            if (!mouseDown_ || event.motion.which == SDL_TOUCH_MOUSEID) return false;
            engine_.PointerMove(kMousePointer, ToScreen(static_cast<float>(event.motion.x),
                                                        static_cast<float>(event.motion.y)));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event.tfinger);
        case SDL_MOUSEWHEEL:
            return HandleWheel(event.wheel);
        case SDL_KEYDOWN:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return HandleText(event.text);
        default:
            return false;
    }
}

bool SdlInput::HandleMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) return false;
    const Vec2 at = ToScreen(static_cast<float>(button.x), static_cast<float>(button.y));
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        // A second press without a release is dropped, so the engine gets downs and ups of the
        // mouse pointer in turn.
        if (mouseDown_) return false;
        mouseDown_ = true;
        engine_.PointerDown(kMousePointer, at);
    } else {
        if (!mouseDown_) return false;
        mouseDown_ = false;
        engine_.PointerUp(kMousePointer, at);
    }
    return true;
}

// Returns the finger's id, or -1 when it is unknown and create is false. Ids start at 1 because 0
// is the mouse; with 1 and 3 in use the next finger gets 2.
int SdlInput::PointerForFinger(SDL_FingerID finger, bool create) {
    if (const auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest free id, so pointer ids stay small however many touches come and go.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& f) { return f.second == id; }))
        ++id;
    fingers_[finger] = id;
    return id;
}

bool SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger) {
    // SDL gives touch positions as fractions of the window, so they scale to output pixels without
    // window_.
    const Vec2 at{finger.x * output_.x, output_.y - finger.y * output_.y};
    const int pointer = PointerForFinger(finger.fingerId, finger.type == SDL_FINGERDOWN);
    if (pointer < 0) return false;
    if (finger.type == SDL_FINGERDOWN) {
        engine_.PointerDown(pointer, at);
    } else if (finger.type == SDL_FINGERMOTION) {
        engine_.PointerMove(pointer, at);
    } else {
        engine_.PointerUp(pointer, at);
        // Frees the id for the next touch; a later motion of this finger finds no id and is
        // dropped.
        fingers_.erase(finger.fingerId);
    }
    return true;
}

bool SdlInput::HandleWheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.which == SDL_TOUCH_MOUSEID) return false;
    // A flipped wheel reports its amounts with the sign reversed; multiplying by -1 undoes it, so
    // 1.5 becomes -1.5.
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
    engine_.Scroll(ToScreen(static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY)),
                   {wheel.preciseX * flip, wheel.preciseY * flip});
    return true;
}

bool SdlInput::HandleKey(const SDL_KeyboardEvent& key) {
    KeyEvent out;
    switch (key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            out.key = Key::Enter;
            break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            out.key = Key::Escape;
            break;
        case SDLK_BACKSPACE:
            out.key = Key::Backspace;
            break;
        case SDLK_TAB:
            out.key = Key::Tab;
            break;
        case SDLK_LEFT:
            out.key = Key::Left;
            break;
        case SDLK_RIGHT:
            out.key = Key::Right;
            break;
        case SDLK_UP:
            out.key = Key::Up;
            break;
        case SDLK_DOWN:
            out.key = Key::Down;
            break;
        case SDLK_F1:
            out.key = Key::Help;
            break;
        default:
            return false;  // characters come as text input, as typed
    }
    // Shift goes along with each key handled here. Repeats of a held key are forwarded too, as
    // key.repeat is not tested.
    out.shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    engine_.KeyPress(out);
    return true;
}

bool SdlInput::HandleText(const SDL_TextInputEvent& text) {
    // A malformed byte is no key: it is skipped rather than typed as a replacement character.
    Utf8::ForEachCodePoint(text.text, [&](char32_t cp) {
        if (cp != Utf8::kReplacement) engine_.KeyPress({Key::Character, cp});
    });
    // The event counts as consumed even if nothing in it became a key press.
    return true;
}

}  // namespace Lexora::Platform::Sdl
