// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/Element.h"
#include "platform/Graphic.h"
#include "platform/headless/HeadlessApp.h"
#include "playfield/LevelPreviewText.h"

namespace {

using Lexora::LevelPreviewText;
using Lexora::Platform::Element;
using Lexora::Platform::Mesh;
using Lexora::Platform::Vec2;
using Lexora::Platform::Vertex;
using Lexora::Platform::Headless::HeadlessApp;
using Lexora::Platform::Headless::HeadlessOptions;

// Points the app at the assets directory set by the build, so that the text has fonts to lay out
// its glyphs with.
HeadlessOptions WithFonts() {
    HeadlessOptions options;
    options.assetsDir = LEXORA_ASSETS_DIR;
    return options;
}

/// The four vertices of each drawn character, in drawing order.
std::vector<std::vector<Vertex>> Quads(LevelPreviewText& text) {
    std::vector<std::vector<Vertex>> quads;
    // The text may be spread over several meshes, so all of them are walked in order. Each step of
    // four vertices is one character: 16 vertices give quads at 0, 4, 8 and 12. An incomplete
    // group at the end is left out.
    for (const Mesh& mesh : text.GetMeshes())
        for (std::size_t v = 0; v + 3 < mesh.vertices.size(); v += 4)
            quads.emplace_back(mesh.vertices.begin() + static_cast<std::ptrdiff_t>(v),
                               mesh.vertices.begin() + static_cast<std::ptrdiff_t>(v + 4));
    return quads;
}

// The mean of the corners. The quad must not be empty, as the sum is divided by its size.
Vec2 Centre(const std::vector<Vertex>& quad) {
    Vec2 sum;
    for (const Vertex& v : quad) sum += v.position;
    return sum / static_cast<float>(quad.size());
}

class LevelPreviewTextTest : public ::testing::Test {
protected:
    LevelPreviewText* MakeText(const std::string& letters, float radius) {
        Element* e = app.GetEngine().Canvas().CreateChild("preview");
        e->SetSizeDelta({300, 300});
        auto* text = e->AddComponent<LevelPreviewText>();
        text->SetFontSize(30);
        text->SetText(letters);
        text->SetRadius(radius);
        return text;
    }

    HeadlessApp app{WithFonts()};
};

TEST_F(LevelPreviewTextTest, FourLettersSitOnTheCircleCounterClockwiseFromTheTop) {
    LevelPreviewText* text = MakeText("WORD", 50);
    const auto quads = Quads(*text);
    ASSERT_EQ(quads.size(), 4u);
    // Four letters are 360 / 4 = 90 degrees apart. With y pointing up, going counterclockwise from
    // the top passes left, bottom and right.
    const Vec2 expected[] = {{0, 50}, {-50, 0}, {0, -50}, {50, 0}};
    for (std::size_t q = 0; q < 4; ++q) {
        EXPECT_NEAR(Centre(quads[q]).x, expected[q].x, 1e-3) << "letter " << q;
        EXPECT_NEAR(Centre(quads[q]).y, expected[q].y, 1e-3) << "letter " << q;
    }
}

TEST_F(LevelPreviewTextTest, EachLetterKeepsItsLaidOutSizeAndTexture) {
    LevelPreviewText* text = MakeText("WORD", 80);
    // The flat layout from before the letters are moved onto the circle, used as the measure for
    // each drawn quad.
    const auto& laidOut = text->GlyphQuads();
    const auto quads = Quads(*text);
    ASSERT_EQ(quads.size(), laidOut.size());
    for (std::size_t q = 0; q < quads.size(); ++q) {
        const auto& glyph = laidOut[q];
        // Upright, same width and height, same corners of the glyph's texture.
        EXPECT_NEAR(quads[q][1].position.x - quads[q][0].position.x,
                    glyph.corners[1].x - glyph.corners[0].x, 1e-3);
        // Corners 0 and 1 span the upper edge and corner 3 lies below corner 0, so this difference
        // is the height.
        EXPECT_NEAR(quads[q][0].position.y - quads[q][3].position.y,
                    glyph.corners[0].y - glyph.corners[3].y, 1e-3);
        // Equal heights at both ends of the upper edge mean the letter was moved but not turned to
        // follow the circle.
        EXPECT_FLOAT_EQ(quads[q][0].position.y, quads[q][1].position.y);
        for (std::size_t corner = 0; corner < 4; ++corner) {
            EXPECT_EQ(quads[q][corner].uv, glyph.uv[corner]);
            EXPECT_EQ(quads[q][corner].color, text->GetColor());
        }
    }
}

TEST_F(LevelPreviewTextTest, TheStepComesFromEveryCharacterOfTheText) {
    // Three characters, two of them drawn: 120 degrees apart, not 180.
    LevelPreviewText* text = MakeText("A B", 60);
    // The space has no quad, so the second quad is the B. It sits one step from the A, not two:
    // the space narrows the step but takes no place of its own.
    const auto quads = Quads(*text);
    ASSERT_EQ(quads.size(), 2u);
    // At radius 60 this puts the B at about (-51.96, -30). A step taken from the two drawn letters
    // alone would put it at (0, -60).
    const double angle = 120 * std::numbers::pi / 180;
    EXPECT_NEAR(Centre(quads[1]).x, -60 * std::sin(angle), 1e-3);
    EXPECT_NEAR(Centre(quads[1]).y, 60 * std::cos(angle), 1e-3);
}

}  // namespace
