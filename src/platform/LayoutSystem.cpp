// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LayoutSystem.h"

#include <algorithm>
#include <utility>

#include "platform/ContentSizeFitter.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/LayoutElement.h"
#include "platform/LayoutGroup.h"

namespace Lexora::Platform {

namespace {

// A layout can make further roots dirty (by resizing what holds them); beyond a few rounds
// something keeps undoing itself, and the next frame carries on.
constexpr int kMaxRounds = 4;

// The flag check spares elements without controllers the component search. If several groups are
// active, the first one found is used.
LayoutGroup* ActiveGroup(const Element& element) {
    if (!element.Internal_HasLayoutControllers()) return nullptr;
    for (auto* g : element.GetComponents<LayoutGroup>())
        if (g->IsActiveAndEnabled()) return g;
    return nullptr;
}

struct RootLayout {
    std::vector<LayoutController*> visited;

    // Children come before the group's own input, since its totals are built from theirs. The
    // descent stops at a child without an active group.
    void Calculate(Element& element, int axis) {
        LayoutGroup* group = ActiveGroup(element);
        if (!group) return;
        // Collected once, in the x sweep; the y sweep and both placement sweeps reuse the same
        // list.
        if (axis == 0) group->Internal_CollectChildren();
        for (Element* child : group->LayoutChildren()) Calculate(*child, axis);
        group->Internal_CalculateInput(axis);
    }

    // Fitters run before the group so that it places its children inside the fitted size, and the
    // group runs before its children so that they see the sizes it gave them.
    void Apply(Element& element, int axis) {
        if (!element.Internal_HasLayoutControllers()) return;
        for (auto* fitter : element.GetComponents<ContentSizeFitter>())
            if (fitter->IsActiveAndEnabled()) {
                fitter->Internal_SetLayout(axis);
                // Recorded on the second axis only, so a controller is not listed once per axis.
                if (axis == 1) visited.push_back(fitter);
            }
        LayoutGroup* group = ActiveGroup(element);
        if (!group) return;
        group->Internal_SetLayout(axis);
        if (axis == 1) visited.push_back(group);
        for (Element* child : group->LayoutChildren()) Apply(*child, axis);
    }

    void Run(Element& root) {
        for (int axis = 0; axis < 2; ++axis) {
            Calculate(root, axis);
            Apply(root, axis);
        }
        // Settling waits until both axes are done: resizing an element during the run marks its
        // controllers dirty again, and this clears those marks.
        for (LayoutController* c : visited) c->Internal_Settled();
    }
};

// The number of ancestors; an element without a parent has depth 0.
int Depth(const Element* e) {
    int depth = 0;
    for (; e->Parent(); e = e->Parent()) ++depth;
    return depth;
}

Engine* EngineOf(const Component* c) {
    Engine* engine = c->GetEngine();
    return engine ? engine : Engine::Current();
}

LayoutSystem* Find(Engine& engine) {
    return engine.PersistentRoot().GetComponent<LayoutSystem>();
}

}  // namespace

LayoutSystem& LayoutSystem::For(Engine& engine) {
    if (LayoutSystem* system = Find(engine)) return *system;
    return *engine.PersistentRoot().AddComponent<LayoutSystem>();
}

// Registering twice leaves a single entry.
void LayoutSystem::RegisterController(LayoutController* controller) {
    Engine* engine = EngineOf(controller);
    if (!engine) return;
    auto& list = For(*engine).controllers_;
    if (std::find(list.begin(), list.end(), controller) == list.end())
        list.emplace_back(controller);
}

// Looks the system up with Find rather than For, so that disabling a controller never creates one.
void LayoutSystem::UnregisterController(LayoutController* controller) {
    Engine* engine = EngineOf(controller);
    LayoutSystem* system = engine ? Find(*engine) : nullptr;
    if (!system) return;
    // Empty references are swept out along with the controller.
    std::erase_if(system->controllers_,
                  [controller](const Ref<LayoutController>& r) { return !r || r == controller; });
}

void LayoutSystem::Awake() {
    if (Engine* engine = GetEngine())
        pass_ = engine->OnLayoutPass().Connect([this] { LayoutAll(); });
}

void LayoutSystem::LayoutAll() {
    Run(nullptr, false);
}

void LayoutSystem::LayoutSubtree(Element& top) {
    Run(&top, true);
}

// Each round gathers the roots that need a layout and lays them out; the next round picks up what
// that made dirty. It ends early once no root is found. A null top means the whole engine.
void LayoutSystem::Run(const Element* top, bool force) {
    for (int round = 0; round < kMaxRounds; ++round) {
        std::vector<std::pair<int, Element*>> roots;
        // Layouts may register controllers (through size callbacks): walk a copy.
        const auto controllers = controllers_;
        for (const auto& ref : controllers) {
            LayoutController* controller = ref.Get();
            if (!controller || !controller->IsActiveAndEnabled()) continue;
            Element* e = controller->GetElement();
            if (top && e != top && !e->IsDescendantOf(top)) continue;
            // Force applies to the first round only. Otherwise every round would find the same
            // roots again and the loop would always run to its limit.
            if (!(force && round == 0) && !controller->Internal_NeedsLayout()) continue;
            // Climbs while the parent's active group lays this element out. An element that
            // ignores layout is its own root, and the climb never passes top, so nothing above a
            // forced subtree is touched.
            while (e != top) {
                Element* parent = e->Parent();
                if (!parent || !ActiveGroup(*parent) || LayoutElement::Ignores(*e)) break;
                e = parent;
            }
            // Several controllers under one root lead to the same element, which is laid out once
            // per round.
            if (std::none_of(roots.begin(), roots.end(),
                             [e](const auto& r) { return r.second == e; }))
                roots.emplace_back(Depth(e), e);
        }
        if (roots.empty()) return;
        // Stable, so roots of equal depth keep the order in which their controllers registered.
        std::stable_sort(roots.begin(), roots.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& root : roots) RootLayout{}.Run(*root.second);
    }
}

}  // namespace Lexora::Platform
