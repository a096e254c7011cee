// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LayoutController.h"

#include "platform/Element.h"
#include "platform/LayoutSystem.h"

namespace Lexora::Platform {

void LayoutController::MarkLayoutDirty(Element* element) {
    if (!element) return;
    for (auto* c : element->GetComponents<LayoutController>()) c->SetDirty();
    // A group on the parent may size and place itself by what this element reports, so it has to
    // run again too.
    if (Element* parent = element->Parent())
        for (auto* c : parent->GetComponents<LayoutController>()) c->SetDirty();
}

void LayoutController::OnEnable() {
    SetDirty();
    LayoutSystem::RegisterController(this);
}

void LayoutController::OnDisable() {
    LayoutSystem::UnregisterController(this);
    // What this element asks of its parent's layout goes with it.
    if (Element* element = GetElement()) MarkLayoutDirty(element->Parent());
}

}  // namespace Lexora::Platform
