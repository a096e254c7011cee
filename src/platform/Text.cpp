// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/LayoutController.h"
#include "platform/ShapeMesh.h"
#include "platform/Utf8.h"

namespace Lexora::Platform {

namespace {

// Breaks a string into lines inside the element's rectangle and turns it into textured glyph
// quads. Setters drop the cached layout and preferred sizes; EnsureLayout rebuilds them on demand,
// going from best fit through line breaking to glyph lookup. Breaks and advances use the layout
// size, while glyph pictures come from a separate raster size and are scaled back to local units.
// LateUpdate follows the on-screen scale and drops the layout once a different raster size is
// needed.
constexpr int kSmallestRaster = 4;
constexpr int kLargestRaster = 400;

}  // namespace

// ---- settings ----

void Text::SetText(std::string utf8) {
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    // The decoded code points belong to the old string; Line ranges index into them, so they must
    // be refreshed before the next layout.
    codepointsValid_ = false;
    Invalidate();
}

void Text::SetFont(std::string name) {
    if (name == font_) return;
    font_ = std::move(name);
    Invalidate();
}

void Text::SetFontSize(int size) {
    // Sizes below 1 become 1, so 0 and -5 are both stored as 1.
    size = std::max(size, 1);
    if (size == fontSize_) return;
    fontSize_ = size;
    Invalidate();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    Invalidate();
}

void Text::SetWrapLines(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    Invalidate();
}

void Text::SetBestFit(bool on) {
    if (on == bestFit_) return;
    bestFit_ = on;
    Invalidate();
}

void Text::SetBestFitRange(int minSize, int maxSize) {
    // Keeps 1 <= min <= max, so ChooseBestFit can divide by the maximum. A range of (60, 40) is
    // stored as 60 to 60.
    minSize = std::max(minSize, 1);
    maxSize = std::max(maxSize, minSize);
    if (minSize == bestFitMin_ && maxSize == bestFitMax_) return;
    bestFitMin_ = minSize;
    bestFitMax_ = maxSize;
    Invalidate();
}

// Goes through the setters, so unchanged values cost nothing and changed ones invalidate. Caches
// and scale tracking are not copied: this text lays itself out for its own element.
void Text::CopySettingsFrom(const Text& other) {
    SetText(other.text_);
    SetFont(other.font_);
    SetFontSize(other.fontSize_);
    SetAlignment(other.alignment_);
    SetLineSpacing(other.lineSpacing_);
    SetWrapLines(other.wrap_);
    SetBestFitRange(other.bestFitMin_, other.bestFitMax_);
    SetBestFit(other.bestFit_);
    SetColor(other.GetColor());
    SetRaycastTarget(other.RaycastTarget());
}

void Text::Invalidate() {
    layoutValid_ = false;
    // Any negative value marks a preferred size as not measured yet.
    preferredWidth_ = -1;
    preferredHeight_ = -1;
    SetVerticesDirty();
    LayoutController::MarkLayoutDirty(GetElement());
}

void Text::OnEnable() {
    Graphic::OnEnable();
    LayoutController::MarkLayoutDirty(GetElement());
}

void Text::OnDisable() {
    LayoutController::MarkLayoutDirty(GetElement());
}

void Text::OnSizeChanged() {
    layoutValid_ = false;
    // Without wrapping, preferred sizes depend only on the text and its settings, so a new
    // rectangle leaves them valid.
    if (wrap_) {
        // A wrapped text's height follows its width.
        preferredHeight_ = -1;
        LayoutController::MarkLayoutDirty(GetElement());
    }
    Graphic::OnSizeChanged();
}

// ---- measuring ----

IFontEngine* Text::Fonts() const {
    Engine* engine = GetEngine();
    return engine ? engine->Fonts() : nullptr;
}

// Line ranges and characterIndex count code points, not UTF-8 bytes: "é" stored in two bytes is
// one entry.
const std::vector<char32_t>& Text::Codepoints() {
    if (!codepointsValid_) {
        {
            const std::u32string decoded = Utf8::Decode(text_);
            codepoints_.assign(decoded.begin(), decoded.end());
        }
        codepointsValid_ = true;
    }
    return codepoints_;
}

float Text::Advance(int size, char32_t c) {
    IFontEngine* fonts = Fonts();
    if (!fonts) return 0;
    return fonts->Advance(font_, size, c);
}

// Trailing spaces are left out, so they do not shift centred or right-aligned lines; a run of
// spaces alone measures 0. Kerning applies only between characters of the run.
float Text::MeasureRun(int size, std::size_t first, std::size_t last) {
    const auto& cps = Codepoints();
    while (last > first && cps[last - 1] == U' ') --last;
    IFontEngine* fonts = Fonts();
    float width = 0;
    for (std::size_t i = first; i < last; ++i) {
        if (i > first && fonts) width += fonts->Kerning(font_, size, cps[i - 1], cps[i]);
        width += Advance(size, cps[i]);
    }
    return width;
}

// Greedy breaking. With every character 10 wide and maxWidth 40, "ab cd" reaches x = 40 after 'c';
// 'd' would make 50, so [0, 2) is finished and the next line starts at 3. An infinite maxWidth
// breaks only at newlines.
std::vector<Text::Line> Text::BreakLines(int size, float maxWidth) {
    const auto& cps = Codepoints();
    std::vector<Line> lines;
    if (cps.empty()) return lines;
    IFontEngine* fonts = Fonts();
    auto finish = [&](std::size_t first, std::size_t last) {
        lines.push_back({first, last, MeasureRun(size, first, last)});
    };
    std::size_t start = 0;
    std::size_t lastSpace = std::numeric_limits<std::size_t>::max();
    float x = 0;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t c = cps[i];
        if (c == U'\n') {
            // The newline belongs to neither line. A text ending in one gets a last, empty line:
            // "a\n" gives [0, 1) and [2, 2).
            finish(start, i);
            start = i + 1;
            x = 0;
            lastSpace = std::numeric_limits<std::size_t>::max();
            continue;
        }
        float advance = Advance(size, c);
        if (i > start && fonts) advance += fonts->Kerning(font_, size, cps[i - 1], c);
        // Spaces never trigger a break, since their width at a line's end is not counted.
        // Requiring i > start gives each line at least one character, even when maxWidth is 0.
        if (c != U' ' && i > start && x + advance > maxWidth) {
            if (lastSpace != std::numeric_limits<std::size_t>::max() && lastSpace >= start) {
                finish(start, lastSpace);
                // The space at the break is dropped from both lines.
                start = lastSpace + 1;
            } else {  // a word longer than the line breaks where it overflows
                finish(start, i);
                start = i;
            }
            lastSpace = std::numeric_limits<std::size_t>::max();
            // Remeasures what has moved to the new line. That stretch holds no spaces, so
            // MeasureRun's trimming takes nothing away.
            x = start < i ? MeasureRun(size, start, i) : 0;
            // The earlier advance may include kerning against a character now on the previous
            // line, so it is worked out again.
            advance = Advance(size, c);
            if (i > start && fonts) advance += fonts->Kerning(font_, size, cps[i - 1], c);
        }
        if (c == U' ') lastSpace = i;
        x += advance;
    }
    finish(start, cps.size());
    return lines;
}

float Text::BlockHeight(int size, std::size_t lines) {
    IFontEngine* fonts = Fonts();
    // The zero check also keeps the unsigned lines - 1 from wrapping round.
    if (!fonts || lines == 0) return 0;
    const FontMetrics m = fonts->Metrics(font_, size);
    // Line spacing applies between baselines only, not above the first line or below the last.
    // With ascent 30, descent -8, line height 40, spacing 1.5 and three lines: 38 + 2 × 60 = 158.
    return m.ascent - m.descent + static_cast<float>(lines - 1) * m.lineHeight * lineSpacing_;
}

float Text::PreferredWidth() {
    if (preferredWidth_ < 0) {
        float widest = 0;
        for (const Line& line : BreakLines(fontSize_, std::numeric_limits<float>::infinity()))
            widest = std::max(widest, line.width);
        preferredWidth_ = widest;
    }
    return preferredWidth_;
}

float Text::PreferredHeight() {
    const float width = GetElement() ? GetElement()->GetRect().width : 0;
    // A wrapped height is valid only for the width it was measured at, so a changed width forces a
    // new measurement.
    if (preferredHeight_ < 0 || (wrap_ && width != preferredHeightForWidth_)) {
        const float maxWidth = wrap_ ? width : std::numeric_limits<float>::infinity();
        preferredHeight_ = BlockHeight(fontSize_, BreakLines(fontSize_, maxWidth).size());
        preferredHeightForWidth_ = width;
    }
    return preferredHeight_;
}

// Best fit measures at the largest size and scales the result, so the search rasterises
// no glyphs at the sizes it tries.
int Text::ChooseBestFit() {
    const Element* element = GetElement();
    if (!bestFit_ || !element) return fontSize_;
    const Rect rect = element->GetRect();
    const int reference = bestFitMax_;
    auto fits = [&](int size) {
        const float f = static_cast<float>(size) / static_cast<float>(reference);
        // The rectangle is scaled up to the reference size instead of the text down. For size 20
        // against reference 40, f is 0.5 and a width of 100 allows lines of 200.
        const float maxWidth = wrap_ ? rect.width / f : std::numeric_limits<float>::infinity();
        const auto lines = BreakLines(reference, maxWidth);
        float widest = 0;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        constexpr float kSlack = 1e-3f;
        return widest * f <= rect.width + kSlack &&
               BlockHeight(reference, lines.size()) * f <= rect.height + kSlack;
    };
    // Binary search, relying on smaller sizes fitting whenever a larger one does. If 27 is the
    // largest fit in 10 to 40, it tries 25, 33, 29, 27, 28 and returns 27. If nothing fits, best
    // stays at the minimum.
    int lo = bestFitMin_, hi = bestFitMax_, best = bestFitMin_;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

int Text::ResolvedFontSize() {
    EnsureLayout();
    return resolvedSize_;
}

int Text::LineCount() {
    EnsureLayout();
    return static_cast<int>(lines_.size());
}

// ---- layout and mesh ----

int Text::RasterSize(int layoutSize, bool moving) const {
    const Element* element = GetElement();
    const float pixelsPerUnit = element ? 1.f / ShapeMesh::PixelSize(*element) : 1.f;
    float size = static_cast<float>(layoutSize) * pixelsPerUnit;
    if (moving && size > 0) {
        // Steps shared by every text: powers of two and one and a half times them. Glyphs
        // are drawn from the step at or above the size, so only ever scaled down, by at most
        // one and a half, and a scale animation rasterises a few sizes, not one a frame.
        const float power = std::exp2(std::floor(std::log2(size)));
        // With a power of 32, size 44 goes to 48, 52 goes to 64, and 32 stays as it is.
        size = size <= power ? power : size <= power * 1.5f ? power * 1.5f : power * 2;
    }
    // Beyond these limits the glyph is no longer rasterised at its screen size; EnsureLayout's
    // toLocal makes up the difference.
    return std::clamp(static_cast<int>(std::lround(size)), kSmallestRaster, kLargestRaster);
}

void Text::EnsureLayout() {
    if (layoutValid_) return;
    layoutValid_ = true;
    quads_.clear();
    resolvedSize_ = ChooseBestFit();
    const Element* element = GetElement();
    IFontEngine* fonts = Fonts();
    if (!element || !fonts) {
        lines_.clear();
        return;
    }
    const Rect rect = element->GetRect();
    const int size = resolvedSize_;
    lines_ = BreakLines(size, wrap_ ? rect.width : std::numeric_limits<float>::infinity());
    rasterSize_ = RasterSize(size, scaleMoving_);
    // Brings glyph boxes from raster pixels to local units: layout size 40 rasterised at 80 gives
    // 0.5.
    const float toLocal = static_cast<float>(size) / static_cast<float>(rasterSize_);
    const FontMetrics m = fonts->Metrics(font_, size);
    const Vec2 align = AnchorFractions(alignment_);
    // y points up here, while align.y counts down from the top. For a rectangle 100 high, a block
    // of 40 and middle alignment, the top lies 30 below yMax; a block of 140 sticks out 20 at both
    // ends.
    const float top = rect.yMax() - (rect.height - BlockHeight(size, lines_.size())) * align.y;
    const auto& cps = Codepoints();
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        const Line& line = lines_[k];
        const float baseline = top - m.ascent - static_cast<float>(k) * m.lineHeight * lineSpacing_;
        float x = rect.xMin() + (rect.width - line.width) * align.x;
        for (std::size_t i = line.first; i < line.last; ++i) {
            const char32_t c = cps[i];
            if (i > line.first) x += fonts->Kerning(font_, size, cps[i - 1], c);
            const GlyphMetrics g = fonts->Glyph(font_, rasterSize_, c);
            // Characters without a texture get no quad but still advance x below.
            if (g.texture != 0) {
                const float left = x + g.box.xMin() * toLocal, right = x + g.box.xMax() * toLocal;
                const float bottom = baseline + g.box.yMin() * toLocal,
                            up = baseline + g.box.yMax() * toLocal;
                GlyphQuad q;
                q.corners = {Vec2{left, up}, Vec2{right, up}, Vec2{right, bottom},
                             Vec2{left, bottom}};
                q.uv = {Vec2{g.uvMin.x, g.uvMax.y}, Vec2{g.uvMax.x, g.uvMax.y},
                        Vec2{g.uvMax.x, g.uvMin.y}, Vec2{g.uvMin.x, g.uvMin.y}};
                q.texture = g.texture;
                q.characterIndex = static_cast<int>(i);
                quads_.push_back(q);
            }
            // Advances at the layout size, not the raster size, so characters keep their places
            // when the raster size changes.
            x += Advance(size, c);
        }
    }
}

const std::vector<GlyphQuad>& Text::GlyphQuads() {
    EnsureLayout();
    return quads_;
}

void Text::AppendGlyphQuad(std::vector<Mesh>& meshes, const std::array<Vec2, 4>& corners,
                           const GlyphQuad& quad, Color color) {
    Mesh* target = nullptr;
    for (Mesh& m : meshes)
        if (m.texture == quad.texture) target = &m;
    // Fills a blank first mesh before adding another, so no empty mesh is left in front.
    if (!target && !meshes.empty() && meshes.front().texture == 0 &&
        meshes.front().vertices.empty()) {
        target = &meshes.front();
        target->texture = quad.texture;
    }
    if (!target) {
        meshes.emplace_back();
        // Taken after emplace_back, which may move the meshes and invalidate earlier pointers.
        target = &meshes.back();
        target->texture = quad.texture;
    }
    std::uint32_t ids[4];
    for (int k = 0; k < 4; ++k)
        ids[k] = target->AddVertex(corners[static_cast<std::size_t>(k)], color,
                                   quad.uv[static_cast<std::size_t>(k)]);
    target->AddQuad(ids[0], ids[1], ids[2], ids[3]);
}

void Text::PopulateMesh(std::vector<Mesh>& meshes) {
    // Colour is applied here and not stored in the quads, so the cached layout does not depend on
    // it.
    for (const GlyphQuad& q : GlyphQuads()) AppendGlyphQuad(meshes, q.corners, q, GetColor());
}

void Text::LateUpdate() {
    const Element* element = GetElement();
    if (!element || text_.empty()) return;
    const float pixelsPerUnit = 1.f / ShapeMesh::PixelSize(*element);
    // The scale rests once it has stayed put for a few frames: an animation that holds
    // still for a frame or two on its way is still moving.
    constexpr int kRestingFrames = 3;
    // The first scale seen is only recorded; it does not count as movement.
    if (lastPixelsPerUnit_ == 0) {
        lastPixelsPerUnit_ = pixelsPerUnit;
    } else if (pixelsPerUnit != lastPixelsPerUnit_) {
        lastPixelsPerUnit_ = pixelsPerUnit;
        scaleMoving_ = true;
        // Any change restarts the count, so the exact raster size returns only on the third
        // unchanged frame in a row.
        stillFrames_ = 0;
    } else if (scaleMoving_ && ++stillFrames_ >= kRestingFrames) {
        scaleMoving_ = false;
    }
    // Preferred sizes and the layout controller are left alone, because only the glyph pictures
    // change, not the measured sizes. An already invalid layout will pick its raster size when
    // rebuilt.
    if (layoutValid_ && RasterSize(resolvedSize_, scaleMoving_) != rasterSize_) {
        layoutValid_ = false;
        SetVerticesDirty();
    }
}

}  // namespace Lexora::Platform
