// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A node of the UI tree: owns its children and components, and carries a rectangle
// transform (anchors, anchored position, size delta, pivot, local scale and Z rotation).
// The rectangle follows the parent's rectangle through the anchors; local coordinates have
// y upwards and their origin at the pivot. The root of a scene is an overlay canvas whose
// world coordinates are screen pixels (y up from the bottom-left).

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace Lexora::Platform {

class Component;
class Engine;

class Element : public Object {
public:
    explicit Element(std::string name = "Element");
    ~Element() override;

    // ---- tree ----
    Element* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    Element* GetChild(std::size_t index) const { return children_[index].get(); }
    const std::vector<std::unique_ptr<Element>>& Children() const { return children_; }
    /// Creates a new empty element as the last child (stretch-free: anchors and pivot at the
    /// centre, size 100 x 100, like a freshly created UI element).
    Element* CreateChild(std::string name);
    /// Takes ownership of a detached element and makes it the last child, keeping its local
    /// placement.
    Element* AdoptChild(std::unique_ptr<Element> child);
    /// Moves this element under a new parent as its last child. With keepWorldPlacement the
    /// world position, rotation and scale stay where they are; otherwise the local values do.
    void SetParent(Element* newParent, bool keepWorldPlacement = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// First direct child with the given name, or null.
    Element* FindChild(const std::string& name) const;
    /// First element of the subtree (this one included) with the given name, or null.
    Element* FindInSubtree(const std::string& name);
    bool IsDescendantOf(const Element* ancestor) const;
    /// The root of this element's tree.
    Element* Root();
    /// The engine whose scene holds this element, or null while it is detached.
    Engine* GetEngine() const;

    // ---- activity ----
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // ---- components ----
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    /// First live (not destroy-requested) component of type T, or null.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
        return out;
    }
    /// Every attached component of type T in attachment order, destroy-requested included.
    template <typename T>
    std::vector<T*> GetAttachedComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() {
        for (Element* e = this; e; e = e->parent_)
            if (auto* t = e->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Schedules this element and its subtree for removal at the end of the frame.
    void Destroy();

    // ---- rectangle transform ----
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 Pivot() const { return pivot_; }
    Vec3 LocalScale() const { return localScale_; }
    /// Local rotation angles in degrees; only z turns the element in the plane.
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetPivot(Vec2 v);
    void SetLocalScale(Vec3 v);
    void SetLocalEulerAngles(Vec3 v);
    /// Stretches over the whole parent with zero offsets.
    void StretchToParent();
    /// Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    /// Sets the size along one axis (0 = x, 1 = y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The rectangle in local coordinates (origin at the pivot).
    Rect GetRect() const;
    float Width() const { return GetRect().width; }
    float Height() const { return GetRect().height; }
    /// Position of the pivot in the parent's local coordinates.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 p);
    /// Position of the pivot in world (screen pixel) coordinates.
    Vec3 Position() const;
    void SetPosition(Vec3 worldPosition);

    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec2 LocalToWorld(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 WorldToLocal(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
    /// Product of the local scales up to the root: the factor from local units to pixels.
    Vec2 LossyScale() const;

    /// Engine use: the frame loop walks the tree; these run the lifecycle.
    void Internal_SetEngine(Engine* engine) { engine_ = engine; }
    /// Runs the disable and destroy hooks of the subtree, then removes it from its parent.
    void Internal_DestroyNow() { DestroyNow(); }
    /// Whether any attached component is a graphic / an alpha group (draw-list fast path).
    bool Internal_HasGraphics() const { return graphicCount_ > 0; }
    bool Internal_HasAlphaGroup() const { return alphaGroupCount_ > 0; }
    /// Whether any attached component is a layout group or fitter (layout-pass fast path).
    bool Internal_HasLayoutControllers() const { return layoutCount_ > 0; }
    /// Whether any attached component clips the subtree to this rectangle.
    bool Internal_HasClip() const { return clipCount_ > 0; }
    /// Drops a component whose destroy hooks have run.
    void Internal_RemoveComponent(Component* component);

private:
    friend class Component;
    void Attach(std::unique_ptr<Component> component);
    static bool IsGone(const Component* c);
    void UpdateActiveInHierarchy(bool parentActive);
    void NotifyGeometryChanged();
    Vec2 ComputeSize() const;
    void DestroyNow();
    // Where this element stands in a destroy that is running now (DestroyNow's walks).
    enum class Teardown : unsigned char { None, Disabling, Destroying };
    void SetTeardown(Teardown state);
    void RunDisableHooks();
    void RunDestroyHooks();
    /// A child moved out of a subtree being torn down: enabled again, no longer going.
    void Revive();
    /// The busy guard: true (and a debug-build abort naming the element) for a move the
    /// teardown cannot allow.
    bool RefuseMoveDuringTeardown(const Element& newParent) const;
    // Walks run over these copies, so hooks may change the lists underneath them.
    std::vector<Component*> ComponentsSnapshot() const;
    std::vector<Ref<Element>> ChildrenSnapshot() const;

    Element* parent_ = nullptr;
    Engine* engine_ = nullptr;  // set on roots only
    std::vector<std::unique_ptr<Element>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    Vec3 localScale_{1, 1, 1};
    Vec3 localEuler_{0, 0, 0};
    Vec2 lastRectSize_{100, 100};
    int graphicCount_ = 0;
    int alphaGroupCount_ = 0;
    int layoutCount_ = 0;
    int clipCount_ = 0;
    Teardown teardown_ = Teardown::None;
    bool destroyRoot_ = false;
};

}  // namespace Lexora::Platform
