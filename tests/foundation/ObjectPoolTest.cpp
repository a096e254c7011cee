// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ObjectPool.h"
#include "platform/Component.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "support/TestEngine.h"

namespace {

using Lexora::ObjectPool;
using Lexora::Platform::Element;
using Lexora::Platform::Vec2;
using Lexora::Platform::Vec3;
using Lexora::Testing::TestEngine;

// What a pooled item typically carries: a text the user sets, and whether it woke in a scene.
class Label : public Lexora::Platform::Component {
public:
    std::string text;
    bool awokeInScene = false;

protected:
    // The engine pointer is set only if the element already hangs in a scene when the component
    // wakes, so this flag records whether a copy was built in place or attached later.
    void Awake() override { awokeInScene = GetEngine() != nullptr; }
};

// Members are initialised in declaration order, so `engine` must stay first: the elements below it
// are created on its canvas. The container and the board are separate parents, which lets a test
// tell an idle copy from one in use by where it hangs.
class ObjectPoolTest : public ::testing::Test {
protected:
    TestEngine engine;
    Element* owner = engine->Canvas().CreateChild("Owner");
    Element* container = ObjectPool::CreatePoolContainer(owner, "pool_container");
    Element* board = engine->Canvas().CreateChild("Board");
    // Counts template runs, not live copies: it never goes down, so an unchanged value proves that
    // copies were reused.
    int built = 0;

    // The lambda captures the fixture, so a pool holding it must not outlive the test; each test
    // keeps its pool as a local.
    ObjectPool::Template LabelTemplate() {
        return [this](Element& parent) {
            // The post-increment names the first copy "item0" and leaves `built` at 1, so names
            // give the creation order.
            Element* copy = parent.CreateChild("item" + std::to_string(built++));
            copy->AddComponent<Label>();
            return copy;
        };
    }
    static std::vector<std::string> ChildNames(const Element* parent) {
        std::vector<std::string> names;
        for (const auto& child : parent->Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(ObjectPoolTest, InitialCopiesAreIdleUnderTheContainer) {
    ObjectPool pool(LabelTemplate(), 3, container);
    EXPECT_EQ(built, 3);
    EXPECT_EQ(ChildNames(container), (std::vector<std::string>{"item0", "item1", "item2"}));
    for (const auto& child : container->Children()) EXPECT_FALSE(child->ActiveSelf());
}

TEST_F(ObjectPoolTest, ANonPositiveInitialSizeMakesNoCopies) {
    for (int size : {0, -2}) {
        ObjectPool pool(LabelTemplate(), size, container);
        EXPECT_TRUE(pool.InstantiatedObjects().empty());
    }
    // Checked after the loop, so it covers both sizes, 0 and -2.
    EXPECT_EQ(built, 0);
}

TEST_F(ObjectPoolTest, CopiesAreMadeOnlyWhenEveryCopyIsInUse) {
    ObjectPool pool(LabelTemplate(), 3, container);
    // Three takes use up the initial copies and the other two run the template, giving 5. The
    // second round finds five idle copies and builds none.
    for (int i = 0; i < 5; ++i) pool.GetObject(board);
    EXPECT_EQ(built, 5);
    pool.ReturnAllObjectsToPool();
    for (int i = 0; i < 5; ++i) pool.GetObject(board);
    EXPECT_EQ(built, 5);
    EXPECT_EQ(pool.InstantiatedObjects().size(), 5u);
}

TEST_F(ObjectPoolTest, AfterReturningAllCopiesComeBackInCreationOrderAsDisplayOrder) {
    ObjectPool pool(LabelTemplate(), 2, container);
    // Taken in some order, then laid out again: the oldest idle copy comes first.
    Element* a = pool.GetObject(board);
    Element* b = pool.GetObject(board);
    Element* c = pool.GetObject(board);
    // Copies go back in the order a, c and then, through the return of all, b. They are still
    // handed out as a, b, c, so creation order decides, not the order of return.
    pool.ReturnObjectToPool(a);
    pool.ReturnObjectToPool(c);
    board->CreateChild("header");
    pool.ReturnAllObjectsToPool();
    EXPECT_EQ(ChildNames(board), (std::vector<std::string>{"header"}));
    EXPECT_EQ(pool.GetObject(board), a);
    EXPECT_EQ(pool.GetObject(board), b);
    EXPECT_EQ(pool.GetObject(board), c);
    // The header was on the board before these three takes, and each taken copy is placed after
    // the existing children.
    EXPECT_EQ(ChildNames(board), (std::vector<std::string>{"header", "item0", "item1", "item2"}));
}

TEST_F(ObjectPoolTest, ACopyTakenUnderItsOwnContainerIsPlacedLast) {
    // The coin counter's pool has no container: its copies fly inside the pool's parent.
    ObjectPool pool(LabelTemplate(), 3, container);
    // The oldest copy starts at index 0 of three; taking it under the same parent must still move
    // it to index 2.
    Element* first = pool.GetObject(container);
    EXPECT_EQ(container->GetChild(2), first);
}

TEST_F(ObjectPoolTest, AReusedCopyKeepsEverythingButItsActiveFlagAndParent) {
    ObjectPool pool(LabelTemplate(), 1, container);
    Element* copy = pool.GetObject(board);
    // Text, scale, position and size get values unlike a fresh copy's, so a reset on return or
    // reuse would show.
    copy->GetComponent<Label>()->text = "WORD";
    copy->SetLocalScale({0.5f, 0.5f, 1});
    copy->SetAnchoredPosition({30, -40});
    copy->SetSizeDelta({80, 90});
    // An inactive child shows that switching the copy on again leaves its children's own flags
    // alone.
    copy->CreateChild("badge")->SetActive(false);
    pool.ReturnObjectToPool(copy);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->Parent(), container);

    Label* again = pool.GetObject<Label>(board);
    Element* element = again->GetElement();
    EXPECT_EQ(element, copy);
    EXPECT_TRUE(element->ActiveSelf());
    EXPECT_EQ(element->Parent(), board);
    EXPECT_EQ(again->text, "WORD");
    EXPECT_EQ(element->LocalScale(), (Vec3{0.5f, 0.5f, 1}));
    EXPECT_EQ(element->AnchoredPosition(), (Vec2{30, -40}));
    EXPECT_EQ(element->SizeDelta(), (Vec2{80, 90}));
    EXPECT_FALSE(element->FindChild("badge")->ActiveSelf());
}

TEST_F(ObjectPoolTest, ReturningAllOnAnIdlePoolChangesNothing) {
    ObjectPool pool(LabelTemplate(), 3, container);
    pool.ReturnAllObjectsToPool();
    EXPECT_EQ(built, 3);
    EXPECT_EQ(ChildNames(container), (std::vector<std::string>{"item0", "item1", "item2"}));
    for (const auto& child : container->Children()) EXPECT_FALSE(child->ActiveSelf());
}

TEST_F(ObjectPoolTest, GetObjectWithoutParentLeavesTheCopyWhereItIs) {
    ObjectPool pool(LabelTemplate(), 1, container);
    Label* label = pool.GetObject<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetElement()->Parent(), container);
    EXPECT_TRUE(label->GetElement()->ActiveSelf());
}

TEST_F(ObjectPoolTest, ANewCopyKeepsTheActiveFlagTheTemplateGaveIt) {
    ObjectPool pool(
        [](Element& parent) {
            Element* copy = parent.CreateChild("hidden");
            copy->SetActive(false);
            return copy;
        },
        0, container);
    // CreateObject leaves the flag as the template set it, while GetObject switches the copy on
    // before handing it out.
    EXPECT_FALSE(pool.CreateObject()->ActiveSelf());
    EXPECT_TRUE(pool.GetObject()->ActiveSelf());
}

TEST_F(ObjectPoolTest, CopiesBuiltInPlaceWakeInsideTheScene) {
    // With an initial size of 0, the copy is built on demand by GetObject.
    ObjectPool pool(LabelTemplate(), 0, container);
    const Label* label = pool.GetObject<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->awokeInScene);
}

TEST_F(ObjectPoolTest, ADetachedTemplateIsAdoptedByTheContainer) {
    ObjectPool pool(
        [] {
            // This template takes no parent and gives up ownership through the unique_ptr; the
            // pool then hangs the element under the container.
            auto copy = std::make_unique<Element>("coin");
            copy->SetSizeDelta({40, 40});
            return copy;
        },
        2, container);
    EXPECT_EQ(ChildNames(container), (std::vector<std::string>{"coin", "coin"}));
    EXPECT_EQ(pool.GetObject(board)->SizeDelta(), (Vec2{40, 40}));
}

TEST_F(ObjectPoolTest, DestroyAllObjectsRemovesTheCopiesAtTheEndOfTheFrame) {
    ObjectPool pool(LabelTemplate(), 2, container);
    // One copy is on the board and one stays in the container, so the checks cover both places.
    pool.GetObject(board);
    pool.DestroyAllObjects();
    EXPECT_TRUE(pool.InstantiatedObjects().empty());
    // The pool forgets its copies at once, but the elements leave their parents only when the
    // frame ends.
    engine.Frames(1);
    EXPECT_EQ(container->ChildCount(), 0u);
    EXPECT_EQ(board->ChildCount(), 0u);
    pool.GetObject(board);
    // The emptied pool still works: two initial copies plus one new one make 3.
    EXPECT_EQ(built, 3);
}

TEST_F(ObjectPoolTest, ACopyDestroyedBySomeoneElseIsNotHandedOutAgain) {
    ObjectPool pool(LabelTemplate(), 2, container);
    // The element is destroyed without telling the pool, which must then skip item0 both when
    // handing out and when returning all.
    container->GetChild(0)->Destroy();
    engine.Frames(1);
    Element* copy = pool.GetObject(board);
    EXPECT_EQ(copy->Name(), "item1");
    pool.ReturnAllObjectsToPool();
    EXPECT_EQ(ChildNames(container), (std::vector<std::string>{"item1"}));
}

TEST_F(ObjectPoolTest, TheContainerIsCreatedAtTheCanvasOriginUnderItsParent) {
    Element* moved = engine->Canvas().CreateChild("Moved");
    // The parent is moved off the origin, so the container needs an offset that cancels (200, 300)
    // to end at 0, 0.
    moved->SetAnchoredPosition({200, 300});
    Element* made = ObjectPool::CreatePoolContainer(moved, "pack_item_pool_container");
    EXPECT_EQ(made->Parent(), moved);
    EXPECT_EQ(made->Name(), "pack_item_pool_container");
    EXPECT_EQ(moved->GetChild(moved->ChildCount() - 1), made);
    EXPECT_NEAR(made->Position().x, 0, 1e-3);
    EXPECT_NEAR(made->Position().y, 0, 1e-3);
    EXPECT_EQ(made->ChildCount(), 0u);
}

}  // namespace
