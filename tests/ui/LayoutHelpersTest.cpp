// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "platform/Element.h"
#include "platform/Engine.h"
#include "support/TestEngine.h"
#include "ui/SafeAreaResizer.h"
#include "ui/ScaleToFit.h"

namespace {

using Corvantis::SafeAreaResizer;
using Lexora::ScaleToFit;
using Lexora::Platform::Element;
using Lexora::Platform::EngineConfig;
using Lexora::Platform::Rect;
using Lexora::Platform::Vec2;
using Lexora::Platform::Vec3;
using Lexora::Testing::TestEngine;

// A full-screen panel holding a stretched element with design-time offsets.
struct SafeAreaScene {
    // Declared before the element pointers because members are built in declaration order and the
    // constructor creates both elements through it.
    TestEngine engine;
    Element* screen;
    Element* panel;

    // The config reaches the engine before any element exists, so the canvas has the wanted screen
    // size from the start. Both elements are stretched, which makes the panel's offsets plain
    // distances from the screen's edges.
    explicit SafeAreaScene(EngineConfig config = {}) : engine(config) {
        screen = engine->Canvas().CreateChild("Screen");
        screen->StretchToParent();
        panel = screen->CreateChild("Panel");
        panel->StretchToParent();
    }
    // Belongs before Fit: the resizer starts from the offsets it finds, and an exempt side keeps
    // the value given here.
    void Design(Vec2 offsetMin, Vec2 offsetMax) {
        panel->SetOffsetMin(offsetMin);
        panel->SetOffsetMax(offsetMax);
    }
    // Adding the component already fits the panel, so tests read the offsets straight afterwards
    // without running a frame. The safe area therefore has to be set before this call, unless a
    // test is about a later change.
    SafeAreaResizer* Fit(SafeAreaResizer::Options options = {}) {
        return panel->AddComponent<SafeAreaResizer>(options);
    }
};

// The min offset holds left and bottom, the max offset right and top. Moving inwards is positive
// for min and negative for max, so an inset of 50 on the right reads as -50.
void ExpectOffsets(const Element* e, Vec2 min, Vec2 max) {
    EXPECT_NEAR(e->OffsetMin().x, min.x, 1e-3);
    EXPECT_NEAR(e->OffsetMin().y, min.y, 1e-3);
    EXPECT_NEAR(e->OffsetMax().x, max.x, 1e-3);
    EXPECT_NEAR(e->OffsetMax().y, max.y, 1e-3);
}

TEST(SafeAreaResizerTest, AScreenWithoutNotchesLeavesTheDesignTimeOffsets) {
    SafeAreaScene scene;
    scene.Design({10, 20}, {-30, -40});
    scene.Fit();
    ExpectOffsets(scene.panel, {10, 20}, {-30, -40});
}

// On the 1080 x 1920 screen the right inset is 1080 - (30 + 1000) = 50 and the top inset 1920 -
// (50 + 1740) = 130. Each exemption must keep one design value and leave the other three sides
// fitted.
TEST(SafeAreaResizerTest, EachInsetIsWrittenUnlessItsSideIsExempt) {
    // Four values that differ from each other and from the insets, so a side that was kept cannot
    // be mistaken for one that was written.
    const Vec2 designMin{1, 2}, designMax{-3, -4};
    struct Case {
        const char* what;
        SafeAreaResizer::Options options;
        Vec2 min, max;
    };
    const Case cases[] = {
        {"no exemption", {}, {30, 50}, {-50, -130}},
        {"top", {.ignoreTop = true}, {30, 50}, {-50, designMax.y}},
        {"bottom", {.ignoreBottom = true}, {30, designMin.y}, {-50, -130}},
        {"left", {.ignoreLeft = true}, {designMin.x, 50}, {-50, -130}},
        {"right", {.ignoreRight = true}, {30, 50}, {designMax.x, -130}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SafeAreaScene scene;
        // 30 px off the left, 50 off the bottom and the right, 130 off the top.
        scene.engine->SetSafeArea({30, 50, 1000, 1740});
        scene.Design(designMin, designMax);
        scene.Fit(c.options);
        ExpectOffsets(scene.panel, c.min, c.max);
    }
}

// Insets come in screen pixels but offsets are in canvas units. A 540 pixel wide screen has two
// units to the pixel, so 40 px become 80 units; at 2160 there is half a unit to the pixel, and 80
// px become 40.
TEST(SafeAreaResizerTest, ANotchIsConvertedIntoCanvasUnits) {
    struct Case {
        Vec2 screenPixels;
        float notchPixels;
        float expectedTop;
    };
    const Case cases[] = {{{1080, 1920}, 80, -80}, {{540, 960}, 40, -80}, {{2160, 3840}, 80, -40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenPixels.x);
        EngineConfig config;
        // Has to be set before the scene is built, since the scene hands the config to its engine
        // on construction.
        config.screenSize = c.screenPixels;
        SafeAreaScene scene(config);
        scene.engine->SetSafeArea({0, 0, c.screenPixels.x, c.screenPixels.y - c.notchPixels});
        scene.Fit();
        ExpectOffsets(scene.panel, {0, 0}, {0, c.expectedTop});
    }
}

// The first fit gives a top offset of 1840 - 1920 = -80. The unforced update finds the same safe
// area and keeps the manual -10; the forced one writes -80 again.
TEST(SafeAreaResizerTest, AnUnchangedSafeAreaLeavesHandMadeChangesUnlessForced) {
    SafeAreaScene scene;
    scene.engine->SetSafeArea({0, 0, 1080, 1840});
    SafeAreaResizer* fit = scene.Fit();
    scene.panel->SetOffsetMax({0, -10});
    fit->UpdateSafeArea(false);
    ExpectOffsets(scene.panel, {0, 0}, {0, -10});
    fit->UpdateSafeArea(true);
    ExpectOffsets(scene.panel, {0, 0}, {0, -80});
}

TEST(SafeAreaResizerTest, ASizeChangeIsRecheckedAtTheEndOfTheFrameOnlyWhenListening) {
    for (bool listen : {false, true}) {
        SCOPED_TRACE(listen);
        SafeAreaScene scene;
        scene.Fit({.listenForChanges = listen});
        scene.engine->SetSafeArea({0, 0, 1080, 1820});
        // The panel is stretched, so moving one offset also changes its size. The check right
        // after it shows that nothing is refitted during the call itself.
        scene.panel->SetOffsetMin({0, 5});
        ExpectOffsets(scene.panel, {0, 5}, {0, 0});
        // The postponed recheck runs within this frame. When listening, it finds the top inset of
        // 1920 - 1820 = 100 and also replaces the manual 5 at the bottom.
        scene.engine.Frames(1);
        if (listen)
            ExpectOffsets(scene.panel, {0, 0}, {0, -100});
        else
            ExpectOffsets(scene.panel, {0, 5}, {0, 0});
    }
}

// The resizer is not listening here, so only the enabling can cause the refit. It is the parent
// that gets switched off and on, which shows that the panel reacts to its state in the hierarchy,
// and does so without a frame.
TEST(SafeAreaResizerTest, EnablingRefitsAfterTheSafeAreaChanged) {
    SafeAreaScene scene;
    scene.Fit();
    scene.screen->SetActive(false);
    scene.engine->SetSafeArea({0, 60, 1080, 1860});
    scene.screen->SetActive(true);
    ExpectOffsets(scene.panel, {0, 60}, {0, 0});
}

// A zoom rule enlarges the panel's contents while the panel still covers exactly the safe
// area, and follows the screen as it changes shape.
TEST(SafeAreaResizerTest, AZoomedPanelCoversTheSafeAreaAtThatScale) {
    SafeAreaScene scene(EngineConfig{.screenSize = {1920, 1080}});
    scene.Fit(
        {.listenForChanges = true, .zoom = [](Vec2 size) { return size.x > size.y ? 1.5f : 1.f; }});
    // Maps two opposite corners to world space, so the result includes the panel's scale, which
    // GetRect alone leaves out.
    const auto covered = [&] {
        const Rect r = scene.panel->GetRect();
        const Vec2 a = scene.panel->LocalToWorld({r.xMin(), r.yMin()});
        const Vec2 b = scene.panel->LocalToWorld({r.xMax(), r.yMax()});
        return Rect{a.x, a.y, b.x - a.x, b.y - a.y};
    };
    EXPECT_FLOAT_EQ(scene.panel->LocalScale().x, 1.5f);
    Rect r = covered();
    EXPECT_NEAR(r.x, 0, 0.01);
    EXPECT_NEAR(r.y, 0, 0.01);
    EXPECT_NEAR(r.width, 1920, 0.01);
    EXPECT_NEAR(r.height, 1080, 0.01);
    // The panel's own rectangle is the safe area's size over the zoom.
    EXPECT_NEAR(scene.panel->GetRect().height * 1.5f, scene.screen->GetRect().height, 0.01);

    // No fit is requested: listenForChanges has to pick up the new shape while the frames run. In
    // portrait the zoom rule returns 1, so scale and covered area must both change.
    scene.engine->SetScreenSize({1080, 1920});
    scene.engine.Frames(2);
    EXPECT_FLOAT_EQ(scene.panel->LocalScale().x, 1);
    r = covered();
    EXPECT_NEAR(r.width, 1080, 0.01);
    EXPECT_NEAR(r.height, 1920, 0.01);
}

// The scale is the smallest of the width ratio, the height ratio and maxScale. In the 1080 x 1920
// board, 500 x 500 would allow 2.16 and is capped at 1.5, 900 x 1000 gets 1080 / 900 = 1.2, and
// 2160 x 2400 gets 1080 / 2160 = 0.5.
TEST(ScaleToFitTest, GrowsUpToItsMostWhereThereIsRoom) {
    struct Case {
        Vec2 size;
        float scale;
    };
    TestEngine engine;
    Element* board = engine->Canvas().CreateChild("Board");
    board->SetSizeDelta({1080, 1920});
    Element* content = board->CreateChild("board_container");
    content->AddComponent<ScaleToFit>()->maxScale = 1.5f;
    for (const Case& c :
         {Case{{500, 500}, 1.5f}, Case{{900, 1000}, 1.2f}, Case{{2160, 2400}, 0.5f}}) {
        SCOPED_TRACE(c.size.x);
        content->SetSizeDelta(c.size);
        EXPECT_FLOAT_EQ(content->LocalScale().x, c.scale);
    }
    // The room growing: fitted again when asked.
    content->SetSizeDelta({900, 1000});
    // The content could now grow by 2160 / 900 = 2.4, so the cap of 1.5 applies again. The test
    // calls Fit itself here, whereas a change of the content's own size was followed without a
    // call.
    board->SetSizeDelta({2160, 3840});
    content->GetComponent<ScaleToFit>()->Fit();
    EXPECT_FLOAT_EQ(content->LocalScale().x, 1.5f);
}

TEST(ScaleToFitTest, ShrinksUniformlyToFitTheParentAndNeverGrows) {
    struct Case {
        Vec2 size;
        float scale;
    };
    // With the default limit of 1, the tighter side decides: 1080 / 1200 = 0.9 by width, 1920 /
    // 3840 = 0.5 by height. An empty content has no ratio to take and stays at 1.
    const Case cases[] = {
        {{1200, 1920}, 0.9f}, {{500, 500}, 1}, {{1080, 3840}, 0.5f},
        {{2160, 2400}, 0.5f}, {{0, 0}, 1},
    };
    TestEngine engine;
    Element* board = engine->Canvas().CreateChild("Board");
    board->SetSizeDelta({1080, 1920});
    Element* content = board->CreateChild("board_container");
    content->AddComponent<ScaleToFit>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.x);
        content->SetSizeDelta(c.size);
        // Read without running a frame, as the new size is fitted within SetSizeDelta. Depth is
        // not part of the fit, so z stays 1.
        const Vec3 s = content->LocalScale();
        EXPECT_FLOAT_EQ(s.x, c.scale);
        EXPECT_FLOAT_EQ(s.y, c.scale);
        EXPECT_EQ(s.z, 1);
    }
}

}  // namespace
