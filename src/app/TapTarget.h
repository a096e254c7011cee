#pragma once
// Calls a function when its element is tapped (pressed and released on it).

#include <functional>

#include "platform/Component.h"

namespace Lexora {

class TapTarget : public Platform::Component {
public:
    std::function<void()> onTap;

    bool OnPointerDown(const Platform::PointerEvent&) override { return true; }
    bool OnPointerClick(const Platform::PointerEvent&) override {
        if (onTap) onTap();
        return true;
    }
};

}  // namespace Lexora
