// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pointer and keyboard events as components receive them.

#include <string>

#include "platform/Math.h"

namespace Lexora::Platform {

class Element;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;               // screen pixels, y up from the bottom-left
    Vec2 pressPosition;          // where the press began
    Vec2 delta;                  // movement since the previous event of this pointer
    Element* pressed = nullptr;  // the element that received the press
};

/// A mouse wheel (or touch-pad scroll) over a point.
struct ScrollEvent {
    Vec2 position;  // screen pixels, y up, where the pointer is
    Vec2 delta;     // wheel steps; y > 0 away from the user, x > 0 to the right
};

/// Space, digits and '?' come as characters, as typed; Help is F1.
enum class Key { Character, Enter, Escape, Backspace, Tab, Left, Right, Up, Down, Help, Other };

struct KeyEvent {
    Key key = Key::Other;
    char32_t character = 0;  // for Key::Character: the typed character (as typed)
    bool shift = false;      // Shift held (Shift+Tab moves focus backwards)
};

}  // namespace Lexora::Platform
