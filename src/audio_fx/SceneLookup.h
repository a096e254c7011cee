// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lookup behind the static particle classes: a cached reference to a scene component
// that is looked up again once its object is gone, so a scene load that replaces the objects
// is picked up on the next call.

#include "platform/Engine.h"
#include "platform/Object.h"

namespace Lexora {

/// Refreshes the cached reference when empty; true when it now holds a component.
template <typename T>
bool RefreshSceneReference(Platform::Ref<T>& cached) {
    if (cached) return true;
    if (Platform::Engine* engine = Platform::Engine::Current())
        cached = engine->FindComponent<T>(true);
    return static_cast<bool>(cached);
}

}  // namespace Lexora
