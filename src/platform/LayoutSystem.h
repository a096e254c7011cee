// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the layout controllers of one engine. Layout groups and content size fitters register
// while they are active and enabled. In every layout pass of the frame loop the system finds
// the controllers that need a layout, goes up to their layout roots (a controlled element
// whose parent has no layout group over it) and lays each root's subtree out, shallow roots
// first, because a root's layout can resize elements that hold deeper roots; roots made
// dirty that way are laid out in the same pass.
//
// The system lives as a component on the engine's persistent root, so it ends with the
// engine and survives scene loads.

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace Lexora::Platform {

class Element;
class Engine;
class LayoutController;

class LayoutSystem : public Component {
public:
    /// The system of an engine, made on first use.
    static LayoutSystem& For(Engine& engine);
    /// Registration by the controllers (their element's engine, or the current one).
    static void RegisterController(LayoutController* controller);
    static void UnregisterController(LayoutController* controller);

    /// Lays out every root that needs it, now.
    void LayoutAll();
    /// Lays out every layout root inside a subtree (the element included) now, whether it
    /// needs it or not, without touching anything above it.
    void LayoutSubtree(Element& top);

protected:
    void Awake() override;

private:
    void Run(const Element* top, bool force);
    std::vector<Ref<LayoutController>> controllers_;
    Connection pass_;
};

}  // namespace Lexora::Platform
