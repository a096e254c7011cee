// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Element.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/AlphaGroup.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/LayoutController.h"

namespace Lexora::Platform {

// Keeps a tree in which each parent owns its children and components, and derives activity, sizes
// and matrices from it. UpdateActiveInHierarchy and NotifyGeometryChanged carry changes down the
// tree, comparing with a cached value before they run component hooks and recurse. Hooks may alter
// the tree, so these walks use snapshots and check that a child still belongs to its parent.
// Destruction runs the disable hooks of the whole subtree, then its destroy hooks, with teardown_
// marking the phase, and only then does the parent let go of the element.
Element::Element(std::string name) : Object(std::move(name)) {}

Element::~Element() {
    // Children first, so their components see a live parent while they go.
    children_.clear();
    components_.clear();
}

Engine* Element::GetEngine() const {
    const Element* e = this;
    while (e->parent_) e = e->parent_;
    // Only the root's engine_ is read, so moving a subtree needs no update of the elements in it.
    return e->engine_;
}

Element* Element::Root() {
    Element* e = this;
    while (e->parent_) e = e->parent_;
    return e;
}

Element* Element::CreateChild(std::string name) {
    return AdoptChild(std::make_unique<Element>(std::move(name)));
}

Element* Element::AdoptChild(std::unique_ptr<Element> child) {
    Element* raw = child.get();
    raw->parent_ = this;
    // A child added by a hook during teardown takes on the same phase, so it is held to the same
    // rules about moving.
    raw->SetTeardown(teardown_);
    children_.push_back(std::move(child));
    // The parent must be set by now because the size is computed from it. Activity comes after, so
    // Awake and OnEnable already see the new size.
    raw->NotifyGeometryChanged();
    raw->UpdateActiveInHierarchy(activeInHierarchy_);
    return raw;
}

void Element::SetParent(Element* newParent, bool keepWorldPlacement) {
    // Moving under itself or a descendant would close a loop in the tree, and the walks up to the
    // root would not end.
    if (!newParent || newParent == this || newParent->IsDescendantOf(this)) return;
    if (RefuseMoveDuringTeardown(*newParent)) return;
    // Leaving a subtree that is being destroyed for one that is not; Revive undoes the teardown
    // further down.
    const bool rescued = teardown_ != Teardown::None && newParent->teardown_ == Teardown::None;
    Affine world;
    float worldRotation = 0;
    Vec2 worldScale;
    if (keepWorldPlacement) {
        // World values depend on the old ancestors, so they are taken before parent_ changes.
        world = WorldMatrix();
        worldScale = LossyScale();
        for (const Element* e = this; e; e = e->parent_) worldRotation += e->localEuler_.z;
    }
    std::unique_ptr<Element> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        const auto it = std::find_if(siblings.begin(), siblings.end(),
                                     [this](const auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        return;  // a root is owned by the engine and cannot move
    }
    parent_ = newParent;
    // The element becomes the last sibling, even when the new parent is the one it had.
    newParent->children_.push_back(std::move(self));
    if (keepWorldPlacement) {
        float parentRotation = 0;
        for (const Element* e = newParent; e; e = e->parent_) parentRotation += e->localEuler_.z;
        const Vec2 parentScale = newParent->LossyScale();
        // A world rotation of 90 under a parent turned by 30 gives a local 60. Likewise a world
        // scale of 2 under a parent scale of 4 gives 0.5; a parent scale of 0 cannot be divided
        // out and gives 0.
        localEuler_.z = worldRotation - parentRotation;
        localScale_.x = parentScale.x != 0 ? worldScale.x / parentScale.x : 0;
        localScale_.y = parentScale.y != 0 ? worldScale.y / parentScale.y : 0;
        // Comes after parent_ is set, because the anchored position is worked out against the new
        // parent's rectangle.
        SetLocalPosition(newParent->WorldToLocal({world.tx, world.ty}));
    }
    if (rescued)
        Revive();
    else
        SetTeardown(newParent->teardown_);
    NotifyGeometryChanged();
    UpdateActiveInHierarchy(newParent->activeInHierarchy_);
}

int Element::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Element::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int from = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == from) return;
    auto self = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    // The index counts positions after the removal: in A, B, C, moving A to 2 gives B, C, A.
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Element::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

Element* Element::FindChild(const std::string& name) const {
    for (const auto& c : children_)
        if (c->Name() == name) return c.get();
    return nullptr;
}

Element* Element::FindInSubtree(const std::string& name) {
    if (Name() == name) return this;
    for (auto& c : children_)
        if (auto* found = c->FindInSubtree(name)) return found;
    return nullptr;
}

bool Element::IsDescendantOf(const Element* ancestor) const {
    for (const Element* e = parent_; e; e = e->parent_)
        if (e == ancestor) return true;
    return false;
}

// ---- activity ----

void Element::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root has no parent to hold it back and counts as having an active one.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Element::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) {
        // Components attached while the element was inactive wake once it is active.
        if (now)
            for (Component* c : ComponentsSnapshot())
                if (!c->Internal_Awoken()) c->Internal_RunAwake();
        return;
    }
    activeInHierarchy_ = now;
    // Hooks may add components, move this element or its siblings, or destroy things: walk
    // snapshots and skip what left or died on the way.
    for (Component* c : ComponentsSnapshot()) {
        if (activeInHierarchy_ != now) return;  // a hook flipped this element back already
        if (now) {
            if (!c->Internal_Awoken()) c->Internal_RunAwake();
            // Asked again after Awake, which may have disabled or destroyed the component or
            // switched this element off.
            if (c->Enabled() && !c->IsDestroyRequested() && activeInHierarchy_)
                c->Internal_RunEnable();
        } else {
            c->Internal_RunDisable();
        }
    }
    for (const Ref<Element>& ref : ChildrenSnapshot()) {
        Element* child = ref.Get();
        if (!child || child->parent_ != this) continue;
        // Passes the current value and not `now`, since a hook of an earlier child may have
        // changed this element meanwhile.
        child->UpdateActiveInHierarchy(activeInHierarchy_);
    }
}

std::vector<Component*> Element::ComponentsSnapshot() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (const auto& c : components_) out.push_back(c.get());
    return out;
}

std::vector<Ref<Element>> Element::ChildrenSnapshot() const {
    // References instead of plain pointers: the walks test Get() for null before they touch a
    // child that a hook may have destroyed.
    std::vector<Ref<Element>> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.emplace_back(c.get());
    return out;
}

// ---- components ----

bool Element::IsGone(const Component* c) {
    return c->IsDestroyRequested();
}

void Element::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->Internal_Attach(this);
    // The kinds are tested in order and the first match wins, so a component raises one counter at
    // most. Internal_RemoveComponent lowers the counter by the same kind, which therefore must not
    // change while attached.
    if (dynamic_cast<Graphic*>(raw)) {
        raw->Internal_SetKind(Component::Kind::Graphic);
        ++graphicCount_;
    } else if (dynamic_cast<AlphaGroup*>(raw)) {
        raw->Internal_SetKind(Component::Kind::AlphaGroup);
        ++alphaGroupCount_;
    } else if (dynamic_cast<LayoutController*>(raw)) {
        raw->Internal_SetKind(Component::Kind::LayoutController);
        ++layoutCount_;
    } else if (raw->Internal_Kind() == Component::Kind::Clip) {
        ++clipCount_;  // set by the clipping component itself
    }
    // Added before the hooks run, so Awake can already find the component on its element.
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        raw->Internal_RunAwake();
        // Enabled is read after Awake, which may have turned the component off. On an inactive
        // element both hooks wait for UpdateActiveInHierarchy.
        if (raw->Enabled()) raw->Internal_RunEnable();
    }
}

void Element::Internal_RemoveComponent(Component* component) {
    if (component->Internal_Kind() == Component::Kind::Graphic) --graphicCount_;
    if (component->Internal_Kind() == Component::Kind::AlphaGroup) --alphaGroupCount_;
    if (component->Internal_Kind() == Component::Kind::LayoutController) --layoutCount_;
    if (component->Internal_Kind() == Component::Kind::Clip) --clipCount_;
    // This destroys the component; the pointer passed in is dead afterwards.
    std::erase_if(components_, [component](const auto& c) { return c.get() == component; });
}

void Element::Destroy() {
    // The mark keeps a second call from queueing the element twice. Without an engine, the mark is
    // all that is set.
    if (IsDestroyRequested()) return;
    MarkDestroyRequested();
    if (Engine* engine = GetEngine()) {
        engine->QueueDestroy(this);
    }
}

void Element::DestroyNow() {
    if (teardown_ != Teardown::None) return;  // already going, further up the call stack
    // Run the hooks while the tree is still whole, then let ownership drop the subtree. The
    // hooks may add components (a fade-out started in OnDisable), add children, or move a
    // child out to safety: every walk is over a snapshot, and a child that moved away is
    // spared.
    SetTeardown(Teardown::Disabling);
    // Sets the element being destroyed apart from its descendants: during the disable phase they
    // may still move out, but it may not.
    destroyRoot_ = true;
    RunDisableHooks();
    // From here on RefuseMoveDuringTeardown also turns down descendants, as their destroy hooks
    // may have run.
    SetTeardown(Teardown::Destroying);
    RunDestroyHooks();
    if (parent_) {
        auto& siblings = parent_->children_;
        const auto it = std::find_if(siblings.begin(), siblings.end(),
                                     [this](const auto& c) { return c.get() == this; });
        if (it != siblings.end()) siblings.erase(it);  // destroys this
    }
}

void Element::SetTeardown(Teardown state) {
    teardown_ = state;
    for (auto& child : children_) child->SetTeardown(state);
}

void Element::RunDisableHooks() {
    // Own components first and then the children, the reverse of the order in RunDestroyHooks.
    for (Component* c : ComponentsSnapshot()) c->Internal_RunDisable();
    for (const Ref<Element>& ref : ChildrenSnapshot())
        if (Element* child = ref.Get(); child && child->parent_ == this) child->RunDisableHooks();
}

void Element::RunDestroyHooks() {
    // Repeat until no hook added anything new: each component is told once that it goes.
    for (bool more = true; more;) {
        more = false;
        for (const Ref<Element>& ref : ChildrenSnapshot())
            if (Element* child = ref.Get(); child && child->parent_ == this)
                child->RunDestroyHooks();
        for (Component* c : ComponentsSnapshot()) {
            if (c->Internal_Destroyed()) continue;
            c->Internal_RunDestroy();
            // Another pass is needed whenever a hook ran, since it may have added components or
            // children that this pass's snapshots lack. The loop ends with a pass in which each
            // own component already reports Internal_Destroyed.
            more = true;
        }
    }
}

void Element::Revive() {
    SetTeardown(Teardown::None);
    struct Walk {
        // Teardown ran OnDisable without changing activeInHierarchy_, so for an element that stays
        // active UpdateActiveInHierarchy would see no change and enable nothing. This walk enables
        // the components again, skipping inactive branches.
        static void Enable(Element& e) {
            if (!e.activeInHierarchy_) return;
            for (Component* c : e.ComponentsSnapshot())
                if (c->Enabled() && !c->IsDestroyRequested()) c->Internal_RunEnable();
            for (const Ref<Element>& ref : e.ChildrenSnapshot())
                if (Element* child = ref.Get(); child && child->parent_ == &e) Enable(*child);
        }
    };
    Walk::Enable(*this);
}

bool Element::RefuseMoveDuringTeardown(const Element& newParent) const {
    // Moves inside the dying subtree, or into one from outside, are not refused here.
    if (teardown_ == Teardown::None || newParent.teardown_ != Teardown::None) return false;
    // Out of a subtree being torn down, only a child that has not yet been told it is
    // destroyed can be saved; the destroyed element itself and anything past its destroy
    // hooks would live on as a husk.
    if (teardown_ == Teardown::Disabling && !destroyRoot_) return false;
    const std::string message = "Element \"" + Name() + "\" cannot move under \"" +
                                newParent.Name() + "\" while it is being destroyed";
#ifndef NDEBUG
    // Debug builds stop at the offending call; with NDEBUG the move is logged and the element
    // stays where it was.
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
#else
    if (Engine* engine = GetEngine()) engine->GetLog().Error(message);
    return true;
#endif
}

// ---- rectangle transform ----

namespace {
Rect ParentRect(const Element* parent) {
    // A root gets an empty rectangle, so its anchors add nothing and its size is sizeDelta_ alone.
    return parent ? parent->GetRect() : Rect{};
}
}  // namespace

// The size is kept up to date by NotifyGeometryChanged, which every change that can alter it
// calls, so reading a rectangle never walks up the tree.
Rect Element::GetRect() const {
    const Vec2 size = lastRectSize_;
    // The pivot is the origin of the element's own space: a size of 200 by 100 with pivot (0.5,
    // 0.5) starts at (-100, -50).
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 Element::ComputeSize() const {
    const Vec2 parentSize = parent_ ? parent_->lastRectSize_ : Vec2{};
    // Anchors 0 to 1 in a parent 800 wide with a sizeDelta_ of -40 give a width of 760.
    return Vec2::Scale(anchorMax_ - anchorMin_, parentSize) + sizeDelta_;
}

Vec2 Element::LocalPosition() const {
    const Rect p = ParentRect(parent_);
    const Vec2 anchorMinPos = p.min() + Vec2::Scale(anchorMin_, p.size());
    const Vec2 anchorSpan = Vec2::Scale(anchorMax_ - anchorMin_, p.size());
    // In a parent 800 wide with pivot 0.5, anchors 0.25 to 0.75 start at -200 and span 400. With
    // an own pivot of 0.5 the reference point is 0, and an anchored position of 10 puts the
    // element at 10.
    return anchorMinPos + Vec2::Scale(anchorSpan, pivot_) + anchoredPosition_;
}

void Element::SetLocalPosition(Vec2 position) {
    // LocalPosition moves one for one with anchoredPosition_, so adding the difference reaches the
    // target whatever the anchors are.
    SetAnchoredPosition(anchoredPosition_ + (position - LocalPosition()));
}

Vec3 Element::Position() const {
    const Affine w = WorldMatrix();
    return {w.tx, w.ty, 0};
}

void Element::SetPosition(Vec3 worldPosition) {
    if (!parent_) {
        SetAnchoredPosition(worldPosition.XY());
        return;
    }
    SetLocalPosition(parent_->WorldToLocal(worldPosition.XY()));
}

Affine Element::LocalMatrix() const {
    return Affine::TRS(LocalPosition(), localEuler_.z, {localScale_.x, localScale_.y});
}

Affine Element::WorldMatrix() const {
    Affine m = LocalMatrix();
    // Each ancestor multiplies from the left, so the innermost transform is applied to a point
    // first.
    for (const Element* e = parent_; e; e = e->parent_) m = e->LocalMatrix() * m;
    return m;
}

Vec2 Element::LossyScale() const {
    // Multiplies per axis and ignores rotation, so under a rotated parent with uneven scale it
    // only approximates what WorldMatrix does.
    Vec2 s{localScale_.x, localScale_.y};
    for (const Element* e = parent_; e; e = e->parent_)
        s = Vec2::Scale(s, {e->localScale_.x, e->localScale_.y});
    return s;
}

void Element::SetAnchorMin(Vec2 v) {
    anchorMin_ = v;
    NotifyGeometryChanged();
}
void Element::SetAnchorMax(Vec2 v) {
    anchorMax_ = v;
    NotifyGeometryChanged();
}
void Element::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    NotifyGeometryChanged();
}
void Element::SetAnchoredPosition(Vec2 v) {
    // Position, like pivot, scale and rotation below, is no input of ComputeSize, so there is no
    // size change to announce.
    anchoredPosition_ = v;
}
void Element::SetSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    NotifyGeometryChanged();
}
void Element::SetPivot(Vec2 v) {
    pivot_ = v;
}
void Element::SetLocalScale(Vec3 v) {
    localScale_ = v;
}
void Element::SetLocalEulerAngles(Vec3 v) {
    localEuler_ = v;
}

void Element::StretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPosition_ = {0, 0};
    sizeDelta_ = {0, 0};
    NotifyGeometryChanged();
}

Vec2 Element::OffsetMin() const {
    // With anchored position 10, sizeDelta_ -40 and pivot 0.5, the lower offset is 30 and the
    // upper one -10.
    return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_);
}

Vec2 Element::OffsetMax() const {
    return anchoredPosition_ + Vec2::Scale(sizeDelta_, Vec2{1, 1} - pivot_);
}

void Element::SetOffsetMin(Vec2 v) {
    const Vec2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    // The pivot's share of the change keeps the opposite edge in place: raising the lower offset
    // from 30 to 50 in that example gives sizeDelta_ -60 and position 20, and the upper offset
    // stays -10.
    anchoredPosition_ += Vec2::Scale(offset, Vec2{1, 1} - pivot_);
    NotifyGeometryChanged();
}

void Element::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vec2::Scale(offset, pivot_);
    NotifyGeometryChanged();
}

void Element::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect p = ParentRect(parent_);
    Vec2 sd = sizeDelta_;
    // The part the anchors already span is taken off: a width of 300 with anchors 0 to 1 in a
    // parent 800 wide needs a sizeDelta_ of -500.
    if (axis == 0)
        sd.x = size - (anchorMax_.x - anchorMin_.x) * p.width;
    else
        sd.y = size - (anchorMax_.y - anchorMin_.y) * p.height;
    SetSizeDelta(sd);
}

void Element::NotifyGeometryChanged() {
    const Vec2 size = ComputeSize();
    // Stopping here is enough for the subtree too, as a child's size depends on its parent only
    // through the parent's size.
    if (size == lastRectSize_) return;
    // Stored before the hooks run, so they read the new rectangle and a nested call with the same
    // size returns at once.
    lastRectSize_ = size;
    for (Component* c : ComponentsSnapshot())
        if (c->Internal_Awoken()) c->Internal_RunSizeChanged();
    for (const Ref<Element>& ref : ChildrenSnapshot())
        if (Element* child = ref.Get(); child && child->parent_ == this)
            child->NotifyGeometryChanged();
}

}  // namespace Lexora::Platform
