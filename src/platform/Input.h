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

enum class Key { Character, Enter, Escape, Backspace, Other };

struct KeyEvent {
    Key key = Key::Other;
    char32_t character = 0;  // for Key::Character: the typed character (as typed)
};

}  // namespace Lexora::Platform
