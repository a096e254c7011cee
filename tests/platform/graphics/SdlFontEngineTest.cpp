// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextureRegistry.h"
#include "platform/graphics/FontTestEngine.h"

using namespace Lexora::Platform;
using namespace Lexora::Testing;

namespace {

// Runs the SDL font engine on the real DejaVu bold font and checks metrics, kerning, glyph
// pictures and the atlas pages that hold them. Glyph returns a box around the baseline plus a
// texture and uv range, and AlphaAt follows that uv into the shared texture registry to read the
// ink. Each test makes its own engine, so caches, pages and the log start fresh. The font must be
// installed on the machine, or the glyph checks fail.
constexpr const char* kBold = "DejaVuSans-Bold";

// Alpha of the atlas texel under a uv coordinate.
int AlphaAt(TextureId texture, Vec2 uv) {
    const TexturePixels* tex = TextureRegistry::Shared().Get(texture);
    // A uv of exactly 1 would land one past the last texel, so it is clamped: on a texture 512
    // wide, 512 becomes 511.
    const int x = std::min(tex->width - 1, static_cast<int>(uv.x * static_cast<float>(tex->width)));
    const int y =
        std::min(tex->height - 1, static_cast<int>(uv.y * static_cast<float>(tex->height)));
    // Rows follow each other with four bytes a texel, alpha last. At width 512, texel (2, 1) has
    // its alpha at (512 + 2) * 4 + 3 = 2059.
    return tex->rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(tex->width) +
                      static_cast<std::size_t>(x)) *
                         4 +
                     3];
}

TEST(SdlFontEngine, MetricsAndGlyphsAreRealAndScaleWithTheSize) {
    FontTestEngine engine;
    IFontEngine& fonts = *engine->Fonts();
    ASSERT_TRUE(fonts.HasFont(kBold));
    const FontMetrics m = fonts.Metrics(kBold, 40);
    EXPECT_GT(m.ascent, 30);
    EXPECT_LT(m.descent, -5);
    // The descent is negative, so subtracting it adds the part below the baseline to the ascent.
    EXPECT_GE(m.lineHeight, m.ascent - m.descent);

    const GlyphMetrics a = fonts.Glyph(kBold, 40, U'A');
    ASSERT_TRUE(a.valid);
    ASSERT_NE(a.texture, 0u);
    EXPECT_GT(a.advance, 20);
    EXPECT_GT(a.box.height, 20);
    EXPECT_LE(a.box.yMax(), m.ascent);
    // The tolerance of 2 leaves room for advances rounded to whole pixels at each size.
    EXPECT_NEAR(fonts.Glyph(kBold, 80, U'A').advance, 2 * a.advance, 2);
    // Coverage is in the atlas where the glyph's box says: the middle of the crossbar of
    // an A is ink, the space above its legs beside the apex is not.
    const Vec2 uvMid = (a.uvMin + a.uvMax) * 0.5f;
    // uvMin belongs to the bottom of the box and uvMax to its top, so 0.35 is about a third of the
    // way up and 0.95 below is near the top.
    EXPECT_GT(AlphaAt(a.texture, {uvMid.x, Lerp(a.uvMin.y, a.uvMax.y, 0.35f)}), 128);
    EXPECT_EQ(
        AlphaAt(a.texture, {Lerp(a.uvMin.x, a.uvMax.x, 0.05f), Lerp(a.uvMin.y, a.uvMax.y, 0.95f)}),
        0);
    // Lowercase g hangs below the baseline.
    EXPECT_LT(fonts.Glyph(kBold, 40, U'g').box.yMin(), 0);
}

TEST(SdlFontEngine, SpacesAdvanceWithoutAPictureAndMissingGlyphsAreInvalid) {
    FontTestEngine engine;
    IFontEngine& fonts = *engine->Fonts();
    const GlyphMetrics space = fonts.Glyph(kBold, 40, U' ');
    EXPECT_TRUE(space.valid);
    EXPECT_GT(space.advance, 5);
    // Texture 0 means there is nothing to draw, while valid still tells a space from a glyph the
    // font lacks.
    EXPECT_EQ(space.texture, 0u);
    EXPECT_FALSE(fonts.Glyph(kBold, 40, U'\U000E0001').valid);
}

TEST(SdlFontEngine, KerningPullsPairsTogether) {
    FontTestEngine engine;
    EXPECT_LT(engine->Fonts()->Kerning(kBold, 40, U'A', U'V'), 0);
    EXPECT_EQ(engine->Fonts()->Kerning(kBold, 40, U'H', U'H'), 0);
}

TEST(SdlFontEngine, GlyphsAreCachedAndPackedWithoutOverlap) {
    FontTestEngine engine;
    IFontEngine& fonts = *engine->Fonts();
    const GlyphMetrics first = fonts.Glyph(kBold, 40, U'Q');
    const GlyphMetrics again = fonts.Glyph(kBold, 40, U'Q');
    EXPECT_EQ(first.uvMin, again.uvMin);
    EXPECT_EQ(first.texture, again.texture);

    struct Placed {
        TextureId texture;
        Vec2 min, max;
    };
    std::vector<Placed> placed;
    // Eight sizes of 26 letters make 208 different glyphs, enough to spill over one atlas page.
    for (int size = 60; size <= 200; size += 20)
        for (char32_t c = U'A'; c <= U'Z'; ++c) {
            const GlyphMetrics g = fonts.Glyph(kBold, size, c);
            ASSERT_NE(g.texture, 0u);
            // uv y runs down the atlas: the box's top edge has the smaller v.
            placed.push_back({g.texture, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}});
        }
    EXPECT_GT(engine.fonts->PageCount(), 1u);
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& a = placed[i];
            const Placed& b = placed[j];
            // Each page has its own uv range from 0 to 1, so equal coordinates on two pages are no
            // overlap.
            if (a.texture != b.texture) continue;
            // Two rectangles are apart if one ends before the other begins on either axis; sharing
            // an edge is allowed.
            const bool apart = a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y ||
                               b.max.y <= a.min.y;
            ASSERT_TRUE(apart) << "glyphs " << i << " and " << j << " overlap";
        }
}

TEST(SdlFontEngine, AMissingFontIsReportedOnceAndDrawsNothing) {
    FontTestEngine engine;
    IFontEngine& fonts = *engine->Fonts();
    EXPECT_FALSE(fonts.HasFont("NoSuchFont"));
    EXPECT_FALSE(fonts.Glyph("NoSuchFont", 40, U'A').valid);
    EXPECT_EQ(fonts.Metrics("NoSuchFont", 20).lineHeight, 0);
    // Three lookups of the same missing font above leave a single log entry.
    EXPECT_EQ(engine->GetLog().Count("NoSuchFont"), 1u);
}

TEST(SdlFontEngine, AtlasPagesGoWithTheEngine) {
    // Declared outside the block so that the id can still be looked up once the engine is gone.
    TextureId page = 0;
    {
        FontTestEngine engine;
        page = engine->Fonts()->Glyph(kBold, 30, U'W').texture;
        // Shows that the page existed, without which the null after the block would prove nothing.
        ASSERT_NE(TextureRegistry::Shared().Get(page), nullptr);
    }
    EXPECT_EQ(TextureRegistry::Shared().Get(page), nullptr);
}

}  // namespace
