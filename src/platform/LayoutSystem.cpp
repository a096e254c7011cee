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

LayoutGroup* ActiveGroup(const Element& element) {
    for (auto* g : element.GetComponents<LayoutGroup>())
        if (g->IsActiveAndEnabled()) return g;
    return nullptr;
}

void Calculate(Element& element, int axis) {
    LayoutGroup* group = ActiveGroup(element);
    if (!group) return;
    if (axis == 0) group->Internal_CollectChildren();
    for (Element* child : group->LayoutChildren()) Calculate(*child, axis);
    group->Internal_CalculateInput(axis);
}

void Apply(Element& element, int axis) {
    for (auto* fitter : element.GetComponents<ContentSizeFitter>())
        if (fitter->IsActiveAndEnabled()) fitter->Internal_SetLayout(axis);
    LayoutGroup* group = ActiveGroup(element);
    if (!group) return;
    group->Internal_SetLayout(axis);
    for (Element* child : group->LayoutChildren()) Apply(*child, axis);
}

void LayoutRoot(Element& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Apply(root, axis);
    }
}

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

void LayoutSystem::RegisterController(Component* controller) {
    Engine* engine = EngineOf(controller);
    if (!engine) return;
    auto& list = For(*engine).controllers_;
    if (std::find(list.begin(), list.end(), controller) == list.end())
        list.emplace_back(controller);
}

void LayoutSystem::UnregisterController(Component* controller) {
    Engine* engine = EngineOf(controller);
    LayoutSystem* system = engine ? Find(*engine) : nullptr;
    if (!system) return;
    std::erase_if(system->controllers_,
                  [controller](const Ref<Component>& r) { return !r || r == controller; });
}

void LayoutSystem::Awake() {
    if (Engine* engine = GetEngine())
        pass_ = engine->OnLayoutPass().Connect([this] { LayoutAll(); });
}

void LayoutSystem::LayoutAll() {
    Run(nullptr);
}

void LayoutSystem::LayoutSubtree(Element& top) {
    Run(&top);
}

void LayoutSystem::Run(const Element* top) {
    std::vector<std::pair<int, Element*>> roots;
    for (const auto& ref : controllers_) {
        Component* controller = ref.Get();
        if (!controller || !controller->IsActiveAndEnabled()) continue;
        Element* e = controller->GetElement();
        if (top && e != top && !e->IsDescendantOf(top)) continue;
        while (e != top) {
            Element* parent = e->Parent();
            if (!parent || !ActiveGroup(*parent) || LayoutElement::Ignores(*e)) break;
            e = parent;
        }
        if (std::none_of(roots.begin(), roots.end(), [e](const auto& r) { return r.second == e; }))
            roots.emplace_back(Depth(e), e);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& root : roots) LayoutRoot(*root.second);
}

}  // namespace Lexora::Platform
