// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LayoutElement.h"

#include "platform/Element.h"
#include "platform/LayoutController.h"

namespace Lexora::Platform {

// Holds the size wishes and the opt-out of one element. Each setter stores its value and then
// marks the controllers on the element and its parent dirty, without comparing first, so setting
// an equal value still costs a layout. Enabling and disabling do the same, because both change
// which answers count.
void LayoutElement::SetIgnoreLayout(bool ignore) {
    ignoreLayout_ = ignore;
    LayoutController::MarkLayoutDirty(GetElement());
}

void LayoutElement::SetMinSize(Vec2 size) {
    min_ = size;
    LayoutController::MarkLayoutDirty(GetElement());
}

void LayoutElement::SetPreferredSize(Vec2 size) {
    preferred_ = size;
    LayoutController::MarkLayoutDirty(GetElement());
}

void LayoutElement::SetFlexibleSize(Vec2 size) {
    flexible_ = size;
    LayoutController::MarkLayoutDirty(GetElement());
}

void LayoutElement::OnEnable() {
    LayoutController::MarkLayoutDirty(GetElement());
}
void LayoutElement::OnDisable() {
    LayoutController::MarkLayoutDirty(GetElement());
}

// One active and enabled component that opts out is enough, whatever others on the element say.
bool LayoutElement::Ignores(const Element& element) {
    for (auto* e : element.GetComponents<LayoutElement>())
        if (e->IsActiveAndEnabled() && e->IgnoreLayout()) return true;
    return false;
}

}  // namespace Lexora::Platform
