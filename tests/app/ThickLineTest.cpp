// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/ThickLine.h"
#include "platform/headless/HeadlessApp.h"

namespace Lexora {
namespace {

using Platform::Color;
using Platform::Vec2;
using Platform::Headless::HeadlessApp;
using Platform::Headless::HeadlessOptions;
using Platform::Headless::Rgba8;

// Draws a ThickLine on a small headless canvas and samples single pixels to check its width, round
// ends, joins and colour blend. The fixture makes a line that runs from red to blue. Each test
// sets points and width, steps the app so that the change is drawn, and only then reads pixels
// through At().
class ThickLineTest : public ::testing::Test {
protected:
    ThickLineTest() : app_(Options()) {
        Platform::Element* e = app_.GetEngine().Canvas().CreateChild("Line");
        line_ = e->AddComponent<ThickLine>();
        line_->SetColor(Color::Hex(0xFF0000));
        line_->SetEndColor(Color::Hex(0x0000FF));
        line_->SetWidth(20);
    }
    static HeadlessOptions Options() {
        HeadlessOptions o;
        o.assetsDir = LEXORA_ASSETS_DIR;
        o.screenSize = {400, 400};
        o.fonts = false;
        return o;
    }
    // The canvas is 400 x 400 pixels with its origin at the centre (scale 400 / 1920).
    Rgba8 At(Vec2 local) {
        const Vec2 screen = app_.GetEngine().Canvas().LocalToWorld(local);
        return app_.PixelAt(screen);
    }
    // Allows a little noise around black. The line's colours pass the limit everywhere, as even
    // the middle of the blend has red and blue near 128.
    static bool IsBackground(Rgba8 p) { return p.r < 8 && p.g < 8 && p.b < 8; }

    HeadlessApp app_;
    ThickLine* line_ = nullptr;
};

TEST_F(ThickLineTest, CoversItsWidthWithRoundEndsAndBlendsItsColours) {
    // In canvas units; 1 unit is about a fifth of a pixel here, so use generous sizes.
    line_->SetWidth(200);
    line_->SetPoints({{-600, 0}, {600, 0}});
    app_.Step();
    // The end samples lie 20 units inside a 1200 unit line, where a linear blend has moved under 2
    // percent, about 4 of 255.
    const Rgba8 start = At({-580, 0}), end = At({580, 0}), middle = At({0, 0});
    EXPECT_GT(start.r, 230);
    EXPECT_LT(start.b, 25);
    EXPECT_GT(end.b, 230);
    EXPECT_LT(end.r, 25);
    EXPECT_NEAR(middle.r, 128, 12);
    EXPECT_NEAR(middle.b, 128, 12);
    // Half the width is 100, so 80 is inside and 130 outside.
    EXPECT_FALSE(IsBackground(At({0, 80})));
    EXPECT_TRUE(IsBackground(At({0, 130}))) << "wider than its width";
    // The cap has radius 100 around (600, 0): (680, 0) is 80 away, (680, 80) about 113 and (740,
    // 0) 140.
    EXPECT_FALSE(IsBackground(At({680, 0}))) << "the end is rounded off beyond the last point";
    EXPECT_TRUE(IsBackground(At({680, 80}))) << "round, not square";
    EXPECT_TRUE(IsBackground(At({740, 0})));
}

TEST_F(ThickLineTest, JoinsCornersWithoutGaps) {
    line_->SetWidth(200);
    line_->SetPoints({{-600, -400}, {0, 400}, {600, -400}});
    app_.Step();
    // Just outside the apex the round join fills the wedge that two bare quads would leave.
    EXPECT_FALSE(IsBackground(At({0, 480})));
    EXPECT_FALSE(IsBackground(At({0, 400})));
}

TEST_F(ThickLineTest, DrawsNothingWithoutPointsOrWidth) {
    line_->SetPoints({});
    app_.Step();
    EXPECT_TRUE(IsBackground(At({0, 0})));
    line_->SetPoints({{0, 0}});
    line_->SetWidth(0);
    app_.Step();
    EXPECT_TRUE(IsBackground(At({0, 0})));
    // Only the width changes; the point set earlier must still be there.
    line_->SetWidth(200);
    app_.Step();
    EXPECT_FALSE(IsBackground(At({0, 0}))) << "a single point is a dot";
}

}  // namespace
}  // namespace Lexora
