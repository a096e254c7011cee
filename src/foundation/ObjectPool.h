// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reusable copies of one template element (wheel letters, board cells, menu items, flying
// coins), so lists can be laid out again without creating and destroying elements.
//
// A copy is in use exactly while its own active flag is set; there is no free list. The pool
// never resets anything else on a copy: a reused copy keeps every property it had when it
// was returned, so each user sets what it relies on after taking one. A copy given a parent
// becomes that parent's last child, which makes the order of GetObject(parent) calls after
// ReturnAllObjectsToPool the display order.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Element.h"
#include "platform/Object.h"

namespace Lexora {

class ObjectPool {
public:
    /// Builds one fresh copy of the template subtree as the last child of the given element
    /// and returns it. Building in place lets the copy's components wake inside the scene,
    /// with the engine at hand. Builders belong to the scene composition; a builder is
    /// called once per copy the pool makes.
    using Template = std::function<Platform::Element*(Platform::Element& parent)>;
    /// Builds one fresh, detached copy; the pool adopts it. Its components wake before it
    /// joins the scene (no engine yet), so prefer Template for components that need one.
    using DetachedTemplate = std::function<std::unique_ptr<Platform::Element>()>;

    /// Creates an empty element named `containerName` as the last child of `containerParent`,
    /// at the world origin (the screen's lower-left corner, where a new element is created).
    /// Pools use it as their parent for idle copies.
    static Platform::Element* CreatePoolContainer(Platform::Element* containerParent,
                                                  const std::string& containerName);

    /// Makes `initialSize` idle copies under `container`, the pool's parent (none for 0 or
    /// less).
    ObjectPool(Template builder, int initialSize, Platform::Element* container);
    ObjectPool(DetachedTemplate builder, int initialSize, Platform::Element* container);

    /// Makes a copy as the last child of the pool's parent (keeping the local placement the
    /// builder gave it) and records it. Its active flag is whatever the builder left it at.
    Platform::Element* CreateObject();

    /// The oldest copy whose own active flag is clear (a new copy when there is none), now
    /// active. It stays under whatever parent it had.
    Platform::Element* GetObject();
    /// GetObject, then moves the copy to the end of `newParent`'s children, keeping its local
    /// placement.
    Platform::Element* GetObject(Platform::Element* newParent);

    /// The component T carried by the copy GetObject hands out (null if it carries none).
    template <typename T>
    T* GetObject() {
        return GetObject()->GetComponent<T>();
    }
    template <typename T>
    T* GetObject(Platform::Element* newParent) {
        return GetObject(newParent)->GetComponent<T>();
    }

    /// Deactivates the copy and moves it back under the pool's parent, keeping its local
    /// placement.
    void ReturnObjectToPool(Platform::Element* copy);
    /// ReturnObjectToPool for every copy in creation order, in use or not.
    void ReturnAllObjectsToPool();
    /// Destroys every copy (deferred to the end of the frame) and forgets them.
    void DestroyAllObjects();

    /// Every copy made so far, in creation order. A copy destroyed by someone else reads
    /// as null here and is never handed out again.
    const std::vector<Platform::Ref<Platform::Element>>& InstantiatedObjects() const {
        return instantiatedObjects;
    }
    Platform::Element* Parent() const { return parent.Get(); }

private:
    Template objectTemplate;
    std::vector<Platform::Ref<Platform::Element>> instantiatedObjects;
    Platform::Ref<Platform::Element> parent;
};

}  // namespace Lexora
