// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/ObjectPool.h"

#include <utility>

namespace Lexora {

using Platform::Element;

// Hands out copies built by one template function and takes them back for reuse. CreateObject is
// the one place that builds and records a copy; GetObject scans those records for an inactive one
// and falls back to CreateObject. Returning a copy clears its active flag, which is what makes the
// next scan find it. Records whose element is gone read as null and are skipped.
Element* ObjectPool::CreatePoolContainer(Element* containerParent,
                                         const std::string& containerName) {
    // A new element starts at the world origin; moving it under its parent keeps it there.
    Element* container = containerParent->Root()->CreateChild(containerName);
    container->SetPosition({0, 0, 0});
    container->SetParent(containerParent, true);
    return container;
}

ObjectPool::ObjectPool(Template builder, int initialSize, Element* container)
    : objectTemplate(std::move(builder)), parent(container) {
    for (int i = 0; i < initialSize; ++i) CreateObject()->SetActive(false);
}

ObjectPool::ObjectPool(DetachedTemplate builder, int initialSize, Element* container)
    : ObjectPool(Template([build = std::move(builder)](Element& holder) {
                     return holder.AdoptChild(build());
                 }),
                 initialSize, container) {}

Element* ObjectPool::CreateObject() {
    Element* copy = objectTemplate(*parent);
    instantiatedObjects.emplace_back(copy);
    return copy;
}

Element* ObjectPool::GetObject() {
    Element* chosen = nullptr;
    for (const auto& ref : instantiatedObjects) {
        Element* copy = ref.Get();
        // The scan runs in creation order, so with three copies all returned, the next three calls
        // give the first, second and third.
        if (copy && !copy->ActiveSelf()) {
            chosen = copy;
            break;
        }
    }
    if (!chosen) chosen = CreateObject();
    chosen->SetActive(true);
    return chosen;
}

Element* ObjectPool::GetObject(Element* newParent) {
    Element* copy = GetObject();
    copy->SetParent(newParent, false);
    // Also when the copy already sat under newParent: the caller's order is display order.
    copy->SetAsLastSibling();
    return copy;
}

void ObjectPool::ReturnObjectToPool(Element* copy) {
    copy->SetActive(false);
    copy->SetParent(parent.Get(), false);
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (const auto& ref : instantiatedObjects)
        if (Element* copy = ref.Get()) ReturnObjectToPool(copy);
}

void ObjectPool::DestroyAllObjects() {
    for (const auto& ref : instantiatedObjects)
        if (Element* copy = ref.Get()) copy->Destroy();
    // Destruction waits for the end of the frame, so the records go now; otherwise a later
    // GetObject in this frame could pick a dying copy.
    instantiatedObjects.clear();
}

}  // namespace Lexora
