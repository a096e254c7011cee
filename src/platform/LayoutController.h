// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the components that the layout pass runs: layout groups and content size fitters.
// A controller is laid out when it is dirty (its settings or its own size changed, a text or
// layout element of its content asked for it) or when something it watches changed since
// its last layout; otherwise the pass leaves it alone, so a still scene costs a few
// comparisons per controller and frame.

#include "platform/Component.h"

namespace Lexora::Platform {

class Element;

class LayoutController : public Component {
public:
    /// Asks for a layout of this controller's tree in the next layout pass.
    void SetDirty() { dirty_ = true; }

    /// Marks the controllers on an element and on its parent dirty: what the element asks of
    /// its layout has changed.
    static void MarkLayoutDirty(Element* element);

    // ---- drivers called by the layout system ----
    /// Dirty, or something watched changed since the last layout.
    virtual bool Internal_NeedsLayout() { return dirty_; }
    /// Called after a layout: remembers what is watched and clears the flag.
    virtual void Internal_Settled() { dirty_ = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSizeChanged() override { SetDirty(); }

private:
    bool dirty_ = true;
};

}  // namespace Lexora::Platform
