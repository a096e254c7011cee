// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A graphic that draws a string with the engine's fonts: one textured quad per visible
// character, laid out in lines inside the element's rectangle.
//
// Sizes are in the element's local units: the font size is the nominal pixel size at scale
// 1, and line breaks and preferred sizes are measured at that size, so a text keeps its
// layout while it is scaled. The glyphs themselves are rasterised at the size they cover on
// screen (font size × the element's scale down to the canvas), so text stays crisp at any
// scale; while that scale is changing from frame to frame (an animation) the raster size
// moves in quarter-octave steps, and lands on the exact size once the scale rests.

#include <array>
#include <string>
#include <vector>

#include "platform/FontEngine.h"
#include "platform/Graphic.h"
#include "platform/LayoutSource.h"
#include "platform/TextAnchor.h"

namespace Lexora::Platform {

/// One drawn character in the element's local coordinates. Corners and uv run top-left,
/// top-right, bottom-right, bottom-left.
struct GlyphQuad {
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> uv;
    TextureId texture = 0;
    int characterIndex = 0;  // index of the character (code point) in the text
};

class Text : public Graphic, public ILayoutSource {
public:
    static constexpr const char* kDefaultFont = "DejaVuSans-Bold";

    const std::string& GetText() const { return text_; }
    /// UTF-8; "\n" starts a new line.
    void SetText(std::string utf8);
    const std::string& Font() const { return font_; }
    /// A font name of the font engine (a file "fonts/<name>.ttf" for the SDL backend).
    void SetFont(std::string name);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    /// Distance between baselines as a multiple of the font's line height.
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    /// When on, lines break at spaces (or inside a word too long for a line) to fit the
    /// rectangle's width; otherwise only at "\n".
    bool WrapLines() const { return wrap_; }
    void SetWrapLines(bool wrap);
    /// When on, the text is laid out at the largest size in [min, max] that fits the
    /// rectangle (min when even that does not fit).
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool on);
    int BestFitMinSize() const { return bestFitMin_; }
    int BestFitMaxSize() const { return bestFitMax_; }
    void SetBestFitRange(int minSize, int maxSize);

    /// The size the text is laid out at: the font size, or the best-fit size.
    int ResolvedFontSize();
    /// Width of the longest line at the font size, without wrapping.
    float PreferredWidth();
    /// Height of the lines at the font size (wrapped at the current width when wrapping).
    float PreferredHeight();
    /// Lines of the current layout.
    int LineCount();
    /// The quads of the visible characters of the current layout, in text order.
    const std::vector<GlyphQuad>& GlyphQuads();

    /// Adds a glyph quad with the given corners (same order as GlyphQuad::corners) to the
    /// mesh of its texture; for graphics that place glyphs themselves (text on a curve).
    static void AppendGlyphQuad(std::vector<Mesh>& meshes, const std::array<Vec2, 4>& corners,
                                const GlyphQuad& quad, Color color);

    /// Copies text, font, size, alignment, spacing, wrapping, best fit, colour and raycast
    /// setting (for single-graphic copies such as a flying copy of a label).
    void CopySettingsFrom(const Text& other);

    // ---- ILayoutSource ----
    float LayoutMinSize(int) override { return 0; }
    float LayoutPreferredSize(int axis) override {
        return axis == 0 ? PreferredWidth() : PreferredHeight();
    }
    float LayoutFlexibleSize(int) override { return -1; }

protected:
    /// Draws the glyph quads in the text's colour.
    void PopulateMesh(std::vector<Mesh>& meshes) override;
    /// Follows the on-screen scale and asks for a rebuild when the raster size changes.
    void LateUpdate() override;
    void OnSizeChanged() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Line {
        std::size_t first = 0, last = 0;  // code point range [first, last)
        float width = 0;                  // without trailing spaces
    };
    IFontEngine* Fonts() const;
    void Invalidate();
    const std::vector<char32_t>& Codepoints();
    float Advance(int size, char32_t c);
    float MeasureRun(int size, std::size_t first, std::size_t last);
    std::vector<Line> BreakLines(int size, float maxWidth);
    float BlockHeight(int size, std::size_t lines);
    int ChooseBestFit();
    int RasterSize(int layoutSize, bool moving) const;
    void EnsureLayout();

    std::string text_;
    std::string font_ = kDefaultFont;
    int fontSize_ = 40;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    bool wrap_ = false;
    bool bestFit_ = false;
    int bestFitMin_ = 10, bestFitMax_ = 40;

    // Caches, rebuilt on demand.
    std::vector<char32_t> codepoints_;
    bool codepointsValid_ = false;
    bool layoutValid_ = false;
    int resolvedSize_ = 0;
    int rasterSize_ = 0;  // raster size of the current quads
    std::vector<Line> lines_;
    std::vector<GlyphQuad> quads_;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float preferredHeightForWidth_ = -1;

    // On-screen scale tracking.
    float lastPixelsPerUnit_ = 0;
    bool scaleMoving_ = false;
    int stillFrames_ = 0;  // frames the scale has stayed put while moving
};

}  // namespace Lexora::Platform
