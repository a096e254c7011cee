// SPDX-License-Identifier: GPL-3.0-or-later
// Which graphic a press lands on: a graphic squashed flat (scaled to 0 on an axis, or its
// parent is) covers no point of the screen, so it takes no press at all.

#include <gtest/gtest.h>

#include "platform/Element.h"
#include "platform/Image.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;
using namespace Lexora::Testing;

namespace {

TEST(HitTest, AGraphicScaledFlatIsHitNowhere) {
    struct Case {
        const char* name;
        Vec3 scale;
        bool onParent;
    };
    for (const Case& c : {Case{"both axes", {0, 0, 1}, false}, Case{"x only", {0, 1, 1}, false},
                          Case{"y only", {1, 0, 1}, false}, Case{"the parent", {0, 0, 1}, true}}) {
        SCOPED_TRACE(c.name);
        TestEngine engine;
        Element* holder = engine->Canvas().CreateChild("holder");
        holder->SetSizeDelta({600, 600});
        Element* element = holder->CreateChild("target");
        element->SetSizeDelta({200, 100});
        auto* image = element->AddComponent<Image>();
        image->SetRaycastTarget(true);
        engine.Frames(1);
        ASSERT_EQ(engine->HitTest({540, 960}), image) << "full size, it is hit in its middle";

        (c.onParent ? holder : element)->SetLocalScale(c.scale);
        engine.Frames(1);
        for (const Vec2 at : {Vec2{540, 960}, Vec2{10, 10}, Vec2{1000, 1800}, Vec2{0, 0}})
            EXPECT_EQ(engine->HitTest(at), nullptr) << at.x << ", " << at.y;
    }
}

}  // namespace
