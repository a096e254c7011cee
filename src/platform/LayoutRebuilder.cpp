// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LayoutRebuilder.h"

#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/LayoutSystem.h"

namespace Lexora::Platform {

// Forwards to the layout system of the element's engine, or of the current engine if it has none;
// without either, nothing happens.
void LayoutRebuilder::ForceRebuild(Element* element) {
    if (!element) return;
    Engine* engine = element->GetEngine();
    if (!engine) engine = Engine::Current();
    if (engine) LayoutSystem::For(*engine).LayoutSubtree(*element);
}

}  // namespace Lexora::Platform
