// SPDX-License-Identifier: GPL-3.0-or-later
// The engine walks children and components while their hooks run; hooks that move, add or
// destroy parts of the tree must not make the walk skip, repeat or touch freed memory.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Element.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;
using Lexora::Testing::TestEngine;

namespace {

/// Counts its hooks and runs an optional action inside one of them.
struct Hooked : Component {
    // An empty action is skipped. Each one runs after its counter is bumped, so the count stands
    // whatever the action does to the tree.
    std::function<void(Hooked&)> onAwake, onEnable, onDisable, onDestroy, onSize;
    int awakes = 0, enables = 0, disables = 0, starts = 0, updates = 0, destroys = 0;
    // Borrowed from the test and shared by several components; it must outlive the frames in which
    // Start runs.
    std::vector<std::string>* order = nullptr;
    void Awake() override {
        ++awakes;
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override {
        ++enables;
        if (onEnable) onEnable(*this);
    }
    void OnDisable() override {
        ++disables;
        if (onDisable) onDisable(*this);
    }
    void Start() override {
        ++starts;
        if (order) order->push_back(GetElement()->Name());
    }
    void Update() override { ++updates; }
    void OnSizeChanged() override {
        if (onSize) onSize(*this);
    }
    void OnDestroy() override {
        ++destroys;
        if (onDestroy) onDestroy(*this);
    }
};

/// A parent with three inactive children a, b, c, each with a Hooked component.
struct ThreeChildren {
    Element* parent;
    Hooked* hooks[3];
    explicit ThreeChildren(Element& under) {
        parent = under.CreateChild("parent");
        // Deactivated before the children exist, so Awake and OnEnable hold off until a test has
        // installed its actions and switches the parent on.
        parent->SetActive(false);
        const char* names[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i)
            hooks[i] = parent->CreateChild(names[i])->AddComponent<Hooked>();
    }
};

enum class Move { ToFront, ToBack, ToPersistentRoot };

// The name serves both in failure messages and, with its spaces replaced, as the test's parameter
// name.
struct ActivationCase {
    const char* name;
    Move move;
    bool inAwake;  // otherwise in OnEnable
};

class ActivationWalk : public ::testing::TestWithParam<ActivationCase> {};

TEST_P(ActivationWalk, AHookThatMovesItsElementSkipsNoSibling) {
    const ActivationCase& c = GetParam();
    TestEngine engine;
    ThreeChildren tree(engine->Canvas());
    Engine* e = engine.engine.get();
    auto act = [&c, e](Hooked& h) {
        Element* self = h.GetElement();
        switch (c.move) {
            case Move::ToFront:
                // Front means last in the child list. When a moves there, a, b, c becomes b, c, a,
                // and a walk by plain index would go on at position 1 with c, never waking b.
                self->SetAsLastSibling();
                break;
            case Move::ToBack:
                self->SetAsFirstSibling();
                break;
            case Move::ToPersistentRoot:
                // Leaving the parent shortens the list instead: b, c remain, and position 1 is
                // again c.
                e->DontDestroyOnLoad(self);
                break;
        }
    };
    // The first child moves as it wakes: the next one must still be activated.
    (c.inAwake ? tree.hooks[0]->onAwake : tree.hooks[0]->onEnable) = act;
    (c.inAwake ? tree.hooks[1]->onAwake : tree.hooks[1]->onEnable) = act;
    // Starts the walk under test: the hooks installed above run inside this call.
    tree.parent->SetActive(true);
    engine.Frames(1);
    for (Hooked* h : tree.hooks) {
        // Exactly one catches both faults: 0 means the walk skipped the element, 2 means it
        // visited it twice.
        EXPECT_EQ(h->awakes, 1) << c.name << " " << h->GetElement()->Name();
        EXPECT_EQ(h->enables, 1) << c.name << " " << h->GetElement()->Name();
        EXPECT_EQ(h->updates, 1) << c.name << " " << h->GetElement()->Name();
        EXPECT_TRUE(h->GetElement()->ActiveInHierarchy()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Element, ActivationWalk,
    ::testing::Values(ActivationCase{"front in OnEnable", Move::ToFront, false},
                      ActivationCase{"back in OnEnable", Move::ToBack, false},
                      ActivationCase{"persistent in Awake", Move::ToPersistentRoot, true},
                      ActivationCase{"persistent in OnEnable", Move::ToPersistentRoot, false}),
    [](const auto& param) {
        // GoogleTest accepts only letters, digits and underscores here, so "back in OnEnable"
        // becomes "back_in_OnEnable".
        std::string n = param.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(TreeWalk, ASizeHookThatReordersSiblingsLeavesNoneWithAStaleSize) {
    TestEngine engine;
    Element* parent = engine->Canvas().CreateChild("parent");
    std::vector<Element*> kids;
    for (const char* n : {"a", "b", "c"}) {
        Element* k = parent->CreateChild(n);
        // Anchors spanning the whole parent with a zero size delta make each child's rect equal
        // the parent's, so a resize has to reach all three.
        k->SetAnchors({0, 0}, {1, 1});
        k->SetSizeDelta({0, 0});
        kids.push_back(k);
    }
    // The first child moves to the end while sizes are being passed down; a walk that lost its
    // place would leave b with its old size.
    kids[0]->AddComponent<Hooked>()->onSize = [](Hooked& h) { h.GetElement()->SetAsLastSibling(); };
    parent->SetSizeDelta({300, 200});
    for (Element* k : kids) EXPECT_EQ(k->GetRect().size(), (Vec2{300, 200})) << k->Name();
}

TEST(TreeWalk, ADisableHookThatAddsComponentsDuringDestroyIsSafe) {
    TestEngine engine;
    Element* doomed = engine->Canvas().CreateChild("doomed");
    Hooked* fader = doomed->AddComponent<Hooked>();
    Hooked* added = nullptr;
    // A fade-out started as the element goes: it adds more components to the dying element.
    fader->onDisable = [&added](Hooked& h) {
        // Adding this many would make a growing array reallocate, so a teardown loop holding a
        // reference into the component list would be left with a dangling one.
        for (int i = 0; i < 64; ++i) added = h.GetElement()->AddComponent<Hooked>();
    };
    Hooked* childHook = doomed->CreateChild("child")->AddComponent<Hooked>();
    // Kept outside the component, because childHook no longer points to a live object when the
    // result is checked.
    int childDestroys = 0;
    childHook->onDestroy = [&childDestroys](Hooked&) { ++childDestroys; };
    engine.Frames(1);
    doomed->Destroy();
    engine.Frames(1);
    EXPECT_EQ(engine->Canvas().ChildCount(), 0u);
    EXPECT_EQ(childDestroys, 1);
    // Shows that the hook ran; the pointer is compared but not followed, since its component went
    // with the element.
    EXPECT_NE(added, nullptr);
}

TEST(TreeWalk, ADisableHookThatAddsComponentsDuringASceneSwitchIsSafe) {
    TestEngine engine;
    int built = 0;
    engine->RegisterScene("next", {nullptr, [&built](Element&) { ++built; }});
    Element* panel = engine->Canvas().CreateChild("panel");
    Hooked* hook = panel->AddComponent<Hooked>();
    int destroys = 0;
    hook->onDisable = [](Hooked& h) {
        // The new components carry no actions, so disabling them adds nothing further and the
        // teardown can end.
        h.GetElement()->AddComponent<Hooked>();
        h.GetElement()->AddComponent<Hooked>();
    };
    hook->onDestroy = [&destroys](Hooked&) { ++destroys; };
    engine.Frames(1);
    engine->LoadScene("next");
    engine.Frames(1);
    EXPECT_EQ(built, 1);
    // Counts only the original hook, as the components added on the way out have no onDestroy
    // action.
    EXPECT_EQ(destroys, 1);
}

TEST(TreeWalk, AComponentAddedDuringTeardownStillGetsItsDestroyHookOnce) {
    TestEngine engine;
    Element* root = engine->Canvas().CreateChild("root");
    Hooked* top = root->AddComponent<Hooked>();
    Element* child = root->CreateChild("child");
    int lateDestroys = 0, topDestroys = 0;
    top->onDestroy = [&topDestroys](Hooked&) { ++topDestroys; };
    // Added to a child while the subtree is being torn down: it must still be told it goes.
    top->onDisable = [&lateDestroys, child](Hooked&) {
        // The action is attached right after the component is created, while root is already going
        // down, so the count shows whether the teardown still reaches late arrivals.
        child->AddComponent<Hooked>()->onDestroy = [&lateDestroys](Hooked&) { ++lateDestroys; };
    };
    engine.Frames(1);
    root->Destroy();
    engine.Frames(1);
    EXPECT_EQ(lateDestroys, 1);
    EXPECT_EQ(topDestroys, 1);
    EXPECT_EQ(engine->Canvas().ChildCount(), 0u);
}

TEST(TreeWalk, AMovedAwayChildSurvivesItsOldParentsDestroy) {
    TestEngine engine;
    Element* doomed = engine->Canvas().CreateChild("doomed");
    Element* keeper = engine->Canvas().CreateChild("keeper");
    Element* rescued = doomed->CreateChild("rescued");
    Hooked* rescuedHook = rescued->AddComponent<Hooked>();
    // Runs on the parent's component during the teardown and takes the child out of the doomed
    // subtree before it is destroyed.
    doomed->AddComponent<Hooked>()->onDisable = [rescued, keeper](Hooked&) {
        rescued->SetParent(keeper, false);
    };
    engine.Frames(1);
    doomed->Destroy();
    engine.Frames(1);
    ASSERT_EQ(keeper->ChildCount(), 1u);
    EXPECT_EQ(keeper->GetChild(0), rescued);
    // Reading through rescuedHook is valid only because its element lives on under keeper.
    EXPECT_EQ(rescuedHook->destroys, 0);
    EXPECT_TRUE(rescued->ActiveInHierarchy());
}

// The destroyed element itself cannot be carried off by its own hooks: it would live on with
// its components already told they are gone.
void MoveTheDestroyedElementOutOfItsTeardown() {
    TestEngine engine;
    Element* doomed = engine->Canvas().CreateChild("doomed");
    Element* keeper = engine->Canvas().CreateChild("keeper");
    doomed->AddComponent<Hooked>()->onDisable = [keeper](Hooked& h) {
        h.GetElement()->SetParent(keeper, false);
    };
    engine.Frames(1);
    // In a build without NDEBUG the process is expected to die during this teardown, so the checks
    // below matter only when NDEBUG is defined.
    doomed->Destroy();
    engine.Frames(1);
    EXPECT_TRUE(engine->GetLog().Contains(
        "Element \"doomed\" cannot move under \"keeper\" while it is being destroyed"));
    EXPECT_EQ(keeper->ChildCount(), 0u);
}

#ifdef NDEBUG
TEST(TreeWalk, TheBusyGuardRefusesAndLogsAMoveTheTeardownCannotAllow) {
    MoveTheDestroyedElementOutOfItsTeardown();
}
#else
TEST(TreeWalkDeathTest, TheBusyGuardStopsADebugBuildNamingTheElement) {
    // EXPECT_DEATH runs the whole function in a child process and matches its error output, so the
    // engine that dies is not one this process still uses.
    EXPECT_DEATH(MoveTheDestroyedElementOutOfItsTeardown(), "Element \"doomed\" cannot move");
}
#endif

TEST(Lifecycle, StartRunsOnceBeforeTheFirstUpdateInTreeOrder) {
    TestEngine engine;
    std::vector<std::string> order;
    Element* a = engine->Canvas().CreateChild("a");
    Element* a1 = a->CreateChild("a1");
    Element* a2 = a->CreateChild("a2");
    Element* b = engine->Canvas().CreateChild("b");
    // Components are added in the order b, a2, a1, a, so the expected a, a1, a2, b can come only
    // from walking the tree, parents before children, and not from the order of creation.
    for (Element* el : {b, a2, a1, a}) el->AddComponent<Hooked>()->order = &order;
    // Two frames, so that a Start repeated on the second would show up as extra names.
    engine.Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a1", "a2", "b"}));
}

}  // namespace
