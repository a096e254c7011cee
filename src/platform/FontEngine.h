// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts as the text graphic needs them: line metrics, glyph metrics with their place in a
// glyph atlas, kerning. The SDL backend implements it with SDL2_ttf.

#include <string>

#include "platform/Graphic.h"
#include "platform/Math.h"

namespace Lexora::Platform {

struct FontMetrics {
    float ascent = 0;      // above the baseline, pixels
    float descent = 0;     // below the baseline, pixels (negative)
    float lineHeight = 0;  // baseline to baseline
};

struct GlyphMetrics {
    bool valid = false;
    float advance = 0;
    /// The glyph's box relative to its pen position on the baseline, y up.
    Rect box;
    TextureId texture = 0;
    Vec2 uvMin, uvMax;  // uv of the box's lower-left and upper-right corners
};

class IFontEngine {
public:
    virtual ~IFontEngine() = default;
    virtual bool HasFont(const std::string& font) const = 0;
    virtual FontMetrics Metrics(const std::string& font, int pixelSize) = 0;
    virtual GlyphMetrics Glyph(const std::string& font, int pixelSize, char32_t codepoint) = 0;
    /// The glyph's advance (0 for a glyph the font lacks), without rasterising it: laying
    /// text out at a size need not put glyphs of that size in an atlas.
    virtual float Advance(const std::string& font, int pixelSize, char32_t codepoint) {
        const GlyphMetrics g = Glyph(font, pixelSize, codepoint);
        return g.valid ? g.advance : 0;
    }
    virtual float Kerning(const std::string& font, int pixelSize, char32_t left,
                          char32_t right) = 0;
};

}  // namespace Lexora::Platform
