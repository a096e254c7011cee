/*
 * Tests two layout components on real elements: one insets a panel to the screen's safe area, the
 * other scales content down to its parent. The safe-area tests share a scene whose usual order is
 * to set the safe area and the design offsets, attach the resizer, then compare the panel's
 * offsets. Most expectations are read without running a frame, so those updates have to happen
 * inside the call that causes them.
 */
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
    // Declared before the element pointers and so built first, because the constructor body
    // creates both elements on this engine's canvas. The pointers do not own what they point to.
    TestEngine engine;
    Element* screen;
    Element* panel;

    explicit SafeAreaScene(EngineConfig config = {}) : engine(config) {
        screen = engine->Canvas().CreateChild("Screen");
        screen->StretchToParent();
        panel = screen->CreateChild("Panel");
        panel->StretchToParent();
    }
    void Design(Vec2 offsetMin, Vec2 offsetMax) {
        panel->SetOffsetMin(offsetMin);
        panel->SetOffsetMax(offsetMax);
    }
    // Attaching the component already performs the first fit, so the design offsets and the safe
    // area must be in place before this call.
    SafeAreaResizer* Fit(SafeAreaResizer::Options options = {}) {
        return panel->AddComponent<SafeAreaResizer>(options);
    }
};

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

TEST(SafeAreaResizerTest, EachInsetIsWrittenUnlessItsSideIsExempt) {
    const Vec2 designMin{1, 2}, designMax{-3, -4};
    struct Case {
        const char* what;
        SafeAreaResizer::Options options;
        Vec2 min, max;
    };
    // The default screen is 1080 x 1920, so the area {30, 50, 1000, 1740} leaves 1080 - 1030 = 50
    // on the right and 1920 - 1790 = 130 at the top. Right and top insets appear as negative
    // maximum offsets. An exempt side keeps its design value, while the other three are
    // overwritten rather than added to.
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

TEST(SafeAreaResizerTest, ANotchIsConvertedIntoCanvasUnits) {
    struct Case {
        Vec2 screenPixels;
        float notchPixels;
        float expectedTop;
    };
    // The canvas stays 1080 units wide in these cases while the pixel count varies. On a 540-pixel
    // screen one pixel is two units, so a 40-pixel notch takes 80; on a 2160-pixel screen one
    // pixel is half a unit, so 80 pixels take 40.
    const Case cases[] = {{{1080, 1920}, 80, -80}, {{540, 960}, 40, -80}, {{2160, 3840}, 80, -40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenPixels.x);
        EngineConfig config;
        config.screenSize = c.screenPixels;
        SafeAreaScene scene(config);
        scene.engine->SetSafeArea({0, 0, c.screenPixels.x, c.screenPixels.y - c.notchPixels});
        scene.Fit();
        ExpectOffsets(scene.panel, {0, 0}, {0, c.expectedTop});
    }
}

TEST(SafeAreaResizerTest, AnUnchangedSafeAreaLeavesHandMadeChangesUnlessForced) {
    SafeAreaScene scene;
    scene.engine->SetSafeArea({0, 0, 1080, 1840});
    SafeAreaResizer* fit = scene.Fit();
    scene.panel->SetOffsetMax({0, -10});
    // The safe area is the one already applied by Fit, so the unforced call returns without
    // touching the hand-made -10. The forced call below writes the inset again: 1920 - 1840 = 80.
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
        // Moving an offset changes the panel's size, which is what a listening resizer reacts to.
        // The hand-made 5 must survive until the frame ends; then both offsets are rewritten from
        // the new area, giving 0 at the bottom and 1920 - 1820 = 100 at the top.
        scene.panel->SetOffsetMin({0, 5});
        ExpectOffsets(scene.panel, {0, 5}, {0, 0});
        scene.engine.Frames(1);
        if (listen)
            ExpectOffsets(scene.panel, {0, 0}, {0, -100});
        else
            ExpectOffsets(scene.panel, {0, 5}, {0, 0});
    }
}

TEST(SafeAreaResizerTest, EnablingRefitsAfterTheSafeAreaChanged) {
    SafeAreaScene scene;
    scene.Fit();
    // Switching off the parent disables the resizer too, and the area changes meanwhile.
    // Reactivating the parent must refit at once, as no frame runs before the check. The area
    // starts at 60 and ends at 60 + 1860 = 1920, so only the bottom is inset.
    scene.screen->SetActive(false);
    scene.engine->SetSafeArea({0, 60, 1080, 1860});
    scene.screen->SetActive(true);
    ExpectOffsets(scene.panel, {0, 60}, {0, 0});
}

TEST(ScaleToFitTest, ShrinksUniformlyToFitTheParentAndNeverGrows) {
    struct Case {
        Vec2 size;
        float scale;
    };
    // The scale is the smallest of 1, 1080 / width and 1920 / height. For 2160 x 2400 the ratios
    // are 0.5 and 0.8, so 0.5 wins; an empty size has nothing to shrink and stays at 1.
    const Case cases[] = {
        {{1200, 1920}, 0.9f}, {{500, 500}, 1}, {{1080, 3840}, 0.5f},
        {{2160, 2400}, 0.5f}, {{0, 0}, 1},
    };
    TestEngine engine;
    Element* board = engine->Canvas().CreateChild("Board");
    board->SetSizeDelta({1080, 1920});
    Element* content = board->CreateChild("board_container");
    content->AddComponent<ScaleToFit>();
    // One element goes through all the sizes, so each scale has to be computed afresh and not
    // multiplied onto the previous one: 500 x 500 must return to 1 after the 0.9 before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.x);
        content->SetSizeDelta(c.size);
        const Vec3 s = content->LocalScale();
        EXPECT_FLOAT_EQ(s.x, c.scale);
        EXPECT_FLOAT_EQ(s.y, c.scale);
        EXPECT_EQ(s.z, 1);
    }
}

}  // namespace
