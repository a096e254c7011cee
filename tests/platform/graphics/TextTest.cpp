// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/TextureRegistry.h"
#include "platform/graphics/FontTestEngine.h"
#include "platform/headless/HeadlessApp.h"

using namespace Lexora::Platform;
using namespace Lexora::Testing;

namespace {

// Checks text layout and glyph rasterising through a label's own measurements and glyph quads, and
// once through captured pixels. Most fixture tests make a label with MakeText and read its size,
// line count or quads straight after a setter, without running a frame, so they need the layout to
// be up to date on every query. Among the fixture's tests, just those about raster size step
// frames, because the size a glyph gets in the atlas follows its scale on screen over time. The
// last test leaves the fixture, draws a label with HeadlessApp and compares its quads with the
// captured frame.
class TextTest : public ::testing::Test {
protected:
    // Each call adds another element to the same canvas and leaves the earlier ones in place, so a
    // test can hold several labels side by side and compare them.
    Text* MakeText(const std::string& s, Vec2 size = {600, 200}, int fontSize = 40) {
        Element* e = engine->Canvas().CreateChild("text");
        e->SetSizeDelta(size);
        Text* t = e->AddComponent<Text>();
        t->SetFontSize(fontSize);
        t->SetText(s);
        return t;
    }
    // Takes the smallest and largest corner over all quads. An empty list leaves the starting
    // extremes and yields a width of -2e9, so call it only for text that has visible glyphs.
    static Rect QuadBounds(const std::vector<GlyphQuad>& quads) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& q : quads)
            for (const Vec2& p : q.corners) {
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // Texels the first glyph covers in the atlas across its width, per local unit of width.
    static float TexelsPerUnit(Text& t) {
        const GlyphQuad& q = t.GlyphQuads().front();
        const auto atlasWidth = static_cast<float>(TextureRegistry::Shared().Get(q.texture)->width);
        // The uv span is a fraction of the atlas, so multiplying by the atlas width gives texels.
        // A span of 0.05 in an atlas 1000 texels wide is 50 texels; over a quad 25 units wide that
        // makes 2 texels per unit.
        return (q.uv[1].x - q.uv[0].x) * atlasWidth / (q.corners[1].x - q.corners[0].x);
    }
    FontTestEngine engine;
};

TEST_F(TextTest, MetricsAreRealMeasurements) {
    Text* t = MakeText("AB");
    const float ab = t->PreferredWidth();
    t->SetText("ABC");
    const float abc = t->PreferredWidth();
    EXPECT_GT(ab, 40);
    EXPECT_GT(abc, ab + 20);
    t->SetFontSize(80);
    // The allowance is 4% of the old width, thus 2% of the doubled one, so slight rounding of the
    // advances passes.
    EXPECT_NEAR(t->PreferredWidth(), 2 * abc, abc * 0.04f);
    EXPECT_NEAR(t->PreferredHeight(), 80 * 1.16f,
                80 * 0.05f);  // DejaVu: ascent + descent ≈ 1.16 em
}

TEST_F(TextTest, KerningTightensPairs) {
    Text* t = MakeText("A");
    const float a = t->PreferredWidth();
    t->SetText("V");
    const float v = t->PreferredWidth();
    t->SetText("AV");
    // Adding up the separate widths would give a + v, so a pair more than one unit narrower must
    // have been kerned.
    EXPECT_LT(t->PreferredWidth(), a + v - 1);
}

TEST_F(TextTest, OneQuadPerVisibleCharacterWithItsIndex) {
    Text* t = MakeText("A B\nC");
    const auto& quads = t->GlyphQuads();
    ASSERT_EQ(quads.size(), 3u);
    // The string's indexes are A 0, space 1, B 2, newline 3 and C 4. The space and the newline get
    // no quad but still use up an index.
    EXPECT_EQ(quads[0].characterIndex, 0);
    EXPECT_EQ(quads[1].characterIndex, 2);
    EXPECT_EQ(quads[2].characterIndex, 4);
    EXPECT_EQ(t->LineCount(), 2);
    // The second line lies one line height below the first.
    EXPECT_LT(quads[2].corners[0].y, quads[0].corners[3].y);
    // Corners run top-left, top-right, bottom-right, bottom-left.
    const auto& c = quads[0].corners;
    EXPECT_LT(c[0].x, c[1].x);
    // Y grows upwards, so the top-left corner has the larger y.
    EXPECT_GT(c[0].y, c[3].y);
    EXPECT_EQ(c[1].x, c[2].x);
}

TEST_F(TextTest, WrappingBreaksAtSpacesToFitTheWidth) {
    Text* t = MakeText("one two three four five six", {260, 400});
    // Measured before wrapping is switched on, while the whole phrase still stands on one line
    // however narrow the rectangle is.
    const float oneLine = t->PreferredHeight();
    EXPECT_EQ(t->LineCount(), 1);
    t->SetWrapLines(true);
    EXPECT_GE(t->LineCount(), 3);
    EXPECT_GT(t->PreferredHeight(), 2.5f * oneLine);
    EXPECT_EQ(t->GlyphQuads().size(), 22u);  // the letters only; breaks drop nothing else
    const Rect rect = t->GetElement()->GetRect();
    EXPECT_LE(QuadBounds(t->GlyphQuads()).xMax(), rect.xMax() + 0.5f);
    // Narrower still: a word longer than a line is split inside the word.
    t->GetElement()->SetSizeDelta({60, 400});
    // Six words fill at most six lines when breaks come only at spaces, so a seventh line proves
    // that a word was split.
    EXPECT_GT(t->LineCount(), 6);
    EXPECT_LE(QuadBounds(t->GlyphQuads()).xMax(), t->GetElement()->GetRect().xMax() + 0.5f);
}

TEST_F(TextTest, NineAnchorsPlaceTheBlockInItsRectangle) {
    Text* t = MakeText("Hello\nHi", {800, 400});
    const float width = t->PreferredWidth(), height = t->PreferredHeight();
    const float freeX = 800 - width, freeY = 400 - height;
    Rect bounds[9];
    for (int a = 0; a < 9; ++a) {
        // The cast relies on TextAnchor numbering its values row by row from the upper left, which
        // makes a equal to row * 3 + col. Value 5, for example, is row 1 and column 2: half of the
        // free height and all of the free width.
        t->SetAlignment(static_cast<TextAnchor>(a));
        bounds[a] = QuadBounds(t->GlyphQuads());
    }
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect& b = bounds[row * 3 + col];
            // Each column moves the block by half the free width, measured from the left column of
            // the same row. The longer line, Hello, sets the bounds at every alignment.
            EXPECT_NEAR(b.xMin() - bounds[row * 3].xMin(), freeX * 0.5f * static_cast<float>(col),
                        0.5f);
            // Lower rows have a smaller yMax, so subtracting from the top row's value gives a
            // positive distance.
            EXPECT_NEAR(bounds[col].yMax() - b.yMax(), freeY * 0.5f * static_cast<float>(row),
                        0.5f);
        }
    // Upper-left hugs the top-left corner (within the glyphs' side bearings).
    EXPECT_NEAR(bounds[0].xMin(), -400, 6);
    // The local origin is the middle of the 800 x 400 rectangle, which puts its top edge at 200.
    // The allowance is wider here because capitals do not reach up to the full ascent.
    EXPECT_NEAR(bounds[0].yMax(), 200, 12);
}

TEST_F(TextTest, LineSpacingMultipliesTheDistanceBetweenBaselines) {
    Text* t = MakeText("H\nH");
    const auto gap = [&] {
        // Both lines hold the same letter, so the distance between the tops of the quads equals
        // the distance between the baselines.
        return t->GlyphQuads()[0].corners[0].y - t->GlyphQuads()[1].corners[0].y;
    };
    const float normal = gap();
    t->SetLineSpacing(2);
    EXPECT_NEAR(gap(), 2 * normal, 0.01f);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    Text* t = MakeText("A rather long label", {300, 60}, 100);
    t->SetBestFitRange(10, 100);
    t->SetBestFit(true);
    const int size = t->ResolvedFontSize();
    // A result strictly inside the range shows that the size came from fitting and not from either
    // limit.
    EXPECT_LT(size, 100);
    EXPECT_GT(size, 10);
    const Rect rect = t->GetElement()->GetRect();
    const Rect b = QuadBounds(t->GlyphQuads());
    EXPECT_LE(b.width, rect.width + 1);
    // One size up would overflow.
    Text* bigger = MakeText("A rather long label", {300, 60}, size + 1);
    // Best fit is not switched on for this second label, so its preferred size belongs to exactly
    // size + 1. Overflowing in one direction is enough.
    EXPECT_TRUE(bigger->PreferredWidth() > 300 || bigger->PreferredHeight() > 60);

    Text* tiny = MakeText("I", {300, 60}, 100);
    tiny->SetBestFitRange(10, 30);
    tiny->SetBestFit(true);
    // A single letter at size 30 leaves plenty of room in the rectangle, so the upper limit of the
    // range decides, not the font size of 100 set before.
    EXPECT_EQ(tiny->ResolvedFontSize(), 30);
}

TEST_F(TextTest, GlyphsAreRasterisedAtTheSizeTheyCoverOnScreen) {
    Text* t = MakeText("W");
    engine.Frames(1);
    EXPECT_NEAR(TexelsPerUnit(*t), 1, 0.05f);
    t->GetElement()->SetLocalScale({2.5f, 2.5f, 1});
    engine.Frames(4);  // one frame sees the scale move, the next three see it rest
    EXPECT_NEAR(TexelsPerUnit(*t), 2.5f, 0.08f);
    // The layout itself does not change with scale.
    EXPECT_NEAR(t->GlyphQuads().front().corners[1].x - t->GlyphQuads().front().corners[0].x,
                MakeText("W")->GlyphQuads().front().corners[1].x -
                    MakeText("W")->GlyphQuads().front().corners[0].x,
                1.5f);
}

TEST_F(TextTest, ScaleAnimationsUseCoarseRasterSizesUntilTheScaleRests) {
    Text* t = MakeText("W");
    engine.Frames(1);
    std::set<int> rasterSizes;  // texels per hundred local units, one per raster size
    for (int i = 0; i <= 40; ++i) {
        // The scale runs from 0.2 to 1.0 and changes before every frame, so it never rests inside
        // the loop.
        const float s = 0.2f + 0.02f * static_cast<float>(i);
        t->GetElement()->SetLocalScale({s, s, 1});
        engine.Frames(1);
        // Rounding to whole hundredths keeps float noise from counting as a new size. A 12 pixel
        // raster of the 40 unit font gives 12 / 40, so about 30.
        rasterSizes.insert(static_cast<int>(std::lround(TexelsPerUnit(*t) * 100)));
    }
    // From 8 to 40 pixels: the steps 8, 12, 16, 24, 32 and 48 rather than a raster size for
    // each of the 41 frames.
    EXPECT_LE(rasterSizes.size(), 6u);
    t->GetElement()->SetLocalScale({1.37f, 1.37f, 1});
    engine.Frames(4);
    // The exact size is 1.37 * 40 = 54.8 pixels. Staying on the coarse step 48 would give 1.2 and
    // fail.
    EXPECT_NEAR(TexelsPerUnit(*t), 1.37f, 0.06f);
}

TEST_F(TextTest, TheCanvasScaleCountsToo) {
    FontTestEngine small({.screenSize = {540, 960}});
    Element* e = small->Canvas().CreateChild("t");
    Text* t = e->AddComponent<Text>();
    t->SetText("W");
    small.Frames(1);
    // The element keeps its own scale of 1, so the half can only come from the canvas fitting the
    // smaller screen.
    EXPECT_NEAR(TexelsPerUnit(*t), 0.5f, 0.05f);
}

TEST_F(TextTest, CopiesDrawTheSame) {
    Text* original = MakeText("Copy me");
    original->SetAlignment(TextAnchor::MiddleCenter);
    original->SetColor({1, 0, 0, 1});
    Text* copy = MakeText("");
    // The copy starts with an empty string, so the quads below can match only if the text is
    // copied along with the settings.
    copy->CopySettingsFrom(*original);
    EXPECT_EQ(copy->GetColor(), original->GetColor());
    ASSERT_EQ(copy->GlyphQuads().size(), original->GlyphQuads().size());
    for (std::size_t i = 0; i < copy->GlyphQuads().size(); ++i)
        EXPECT_EQ(copy->GlyphQuads()[i].corners, original->GlyphQuads()[i].corners);
}

TEST_F(TextTest, MeshHasFourVerticesPerGlyphInTheTextColour) {
    Text* t = MakeText("Hey you");
    t->SetColor({0, 1, 0, 0.5f});
    std::size_t vertices = 0;
    for (const Mesh& m : t->GetMeshes()) {
        vertices += m.vertices.size();
        EXPECT_NE(m.texture, 0u);
        for (const Vertex& v : m.vertices) EXPECT_EQ(v.color, (Color{0, 1, 0, 0.5f}));
    }
    // Six letters are visible and the space adds no vertices. Summing over the meshes keeps the
    // count right however the glyphs are divided among them.
    EXPECT_EQ(vertices, 6u * 4u);
}

TEST_F(TextTest, EmptyTextOrMissingFontDrawsNothing) {
    Text* t = MakeText("");
    EXPECT_TRUE(t->GlyphQuads().empty());
    EXPECT_EQ(t->PreferredWidth(), 0);
    t->SetText("abc");
    t->SetFont("NoSuchFont");
    EXPECT_TRUE(t->GlyphQuads().empty());
    t->SetText("abcd");
    // The changed text asks for a second layout with the missing font, and the log must still hold
    // one message.
    t->GlyphQuads();
    EXPECT_EQ(engine->GetLog().Count("NoSuchFont"), 1u);
}

TEST(TextRendering, TextIsDrawnWhereItIsLaidOut) {
    Headless::HeadlessApp app({.assetsDir = LEXORA_ASSETS_DIR});
    Element& canvas = app.GetEngine().Canvas();
    Element* back = canvas.CreateChild("back");
    back->StretchToParent();
    back->AddComponent<Image>()->SetColor(Color::White());
    Element* label = canvas.CreateChild("label");
    label->SetSizeDelta({600, 300});
    Text* t = label->AddComponent<Text>();
    t->SetFontSize(200);
    t->SetColor(Color::Black());
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetText("II");
    app.Step(1);
    const auto frame = app.CaptureFrame();
    // Ink inside each glyph quad's middle, none in the gap between the two letters.
    const auto& q = t->GlyphQuads();
    ASSERT_EQ(q.size(), 2u);
    for (const auto& quad : q) {
        // Corners 0 and 2 lie opposite each other, so their mean is the middle of the quad.
        const Vec2 mid = label->LocalToWorld((quad.corners[0] + quad.corners[2]) * 0.5f);
        EXPECT_LT(frame.At(mid).r, 60);
    }
    // Halfway between the right edge of the first quad and the left edge of the second, at the
    // label's middle height, where the line is centred.
    const Vec2 gap = label->LocalToWorld({(q[0].corners[1].x + q[1].corners[0].x) / 2, 0});
    EXPECT_GT(frame.At(gap).r, 200);
}

}  // namespace
