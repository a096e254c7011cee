#pragma once
// Runs the layout arrangements of one engine. Layout groups and content size fitters
// register while they are active and enabled; in every layout pass of the frame loop the
// system finds the layout roots (a controlled element whose parent has no layout group over
// it) and lays each root's subtree out, shallow roots first, because a root's layout can
// resize elements that hold deeper roots.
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

class LayoutSystem : public Component {
public:
    /// The system of an engine, made on first use.
    static LayoutSystem& For(Engine& engine);
    /// Registration by the controllers (their element's engine, or the current one).
    static void RegisterController(Component* controller);
    static void UnregisterController(Component* controller);

    /// Lays out every layout root now.
    void LayoutAll();
    /// Lays out the layout roots inside a subtree (the element included) now, without
    /// touching anything above it.
    void LayoutSubtree(Element& top);

protected:
    void Awake() override;

private:
    void Run(const Element* top);
    std::vector<Ref<Component>> controllers_;
    Connection pass_;
};

}  // namespace Lexora::Platform
