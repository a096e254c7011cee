// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SpriteRaster.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/Sprite.h"
#include "platform/TextureRegistry.h"

namespace Lexora::Platform {

namespace {

constexpr int kPageSize = 512;
// Pictures up to this size share atlas pages; larger ones get a texture of their own.
constexpr int kLargestInPage = 256;
// Empty texels between pictures in a page, so filtering at a quad's edge never reads a
// neighbour.
constexpr int kGap = 2;
// An axis longer than this (texels) is stretched when its picture allows: shorter pictures
// are cheaper as one quad.
constexpr int kStretchFrom = 160;
// Texels of the uniform middle kept in a stretched axis: the cuts sit one texel inside it,
// so filtering next to a cut reads only middle texels.
constexpr int kMiddleTexels = 4;
// Longest side of a texture of one picture; a larger picture is rasterised coarser.
constexpr int kLargestTexture = 1024;
constexpr int kLargestSmoothTexture = 256;
// Sub-texel precision of the rasteriser's vertex positions.
constexpr int kSubBits = 8;
constexpr std::int64_t kOne = 1 << kSubBits;

// ---- rasteriser ----

struct FixedPoint {
    std::int64_t x, y;
};

FixedPoint ToFixed(Vec2 p) {
    constexpr float kLimit = 1 << 20;
    return {static_cast<std::int64_t>(std::lround(std::clamp(p.x, -kLimit, kLimit) * kOne)),
            static_cast<std::int64_t>(std::lround(std::clamp(p.y, -kLimit, kLimit) * kOne))};
}

std::int64_t Edge(FixedPoint a, FixedPoint b, FixedPoint p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Of the two triangles sharing an edge, exactly one owns the texel centres on it: the one
// whose edge runs this way (the reverse direction never does).
bool OwnsEdge(FixedPoint a, FixedPoint b) {
    return b.y > a.y || (b.y == a.y && b.x < a.x);
}

// Narrows [from, to] to the texels x where value + step * (x - origin) >= 0.
void CoveredSpan(std::int64_t value, std::int64_t step, int origin, int& from, int& to) {
    const auto floorDiv = [](std::int64_t a, std::int64_t b) {  // b > 0
        return a >= 0 ? a / b : -((-a + b - 1) / b);
    };
    if (step == 0) {
        if (value < 0) to = from - 1;
        return;
    }
    if (step > 0) {
        // value + step * k >= 0  <=>  k >= ceil(-value / step)
        const std::int64_t k = -floorDiv(value, step);
        from = static_cast<int>(std::max<std::int64_t>(from, origin + k));
    } else {
        // value - |step| * k >= 0  <=>  k <= floor(value / |step|)
        const std::int64_t k = floorDiv(value, -step);
        to = static_cast<int>(std::min<std::int64_t>(to, origin + k));
    }
}

}  // namespace

void RasteriseTriangles(const Mesh& mesh, int width, int height,
                        std::vector<float>& premultiplied) {
    premultiplied.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                         0.f);
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vertex* v[3] = {&mesh.vertices[mesh.indices[t]], &mesh.vertices[mesh.indices[t + 1]],
                              &mesh.vertices[mesh.indices[t + 2]]};
        FixedPoint p[3] = {ToFixed(v[0]->position), ToFixed(v[1]->position),
                           ToFixed(v[2]->position)};
        std::int64_t area = Edge(p[0], p[1], p[2]);
        if (area == 0) continue;
        if (area < 0) {
            std::swap(p[1], p[2]);
            std::swap(v[1], v[2]);
            area = -area;
        }
        const auto floorTexel = [](std::int64_t f) { return static_cast<int>(f >> kSubBits); };
        int x0 = floorTexel(std::min({p[0].x, p[1].x, p[2].x})) - 1;
        int x1 = floorTexel(std::max({p[0].x, p[1].x, p[2].x})) + 1;
        int y0 = floorTexel(std::min({p[0].y, p[1].y, p[2].y})) - 1;
        int y1 = floorTexel(std::max({p[0].y, p[1].y, p[2].y})) + 1;
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, width - 1);
        y1 = std::min(y1, height - 1);
        if (x0 > x1 || y0 > y1) continue;
        // Edge i is opposite vertex i; a centre exactly on an edge counts for its owner only.
        const FixedPoint ea[3] = {p[1], p[2], p[0]}, eb[3] = {p[2], p[0], p[1]};
        const std::int64_t bias[3] = {OwnsEdge(ea[0], eb[0]) ? 0 : -1,
                                      OwnsEdge(ea[1], eb[1]) ? 0 : -1,
                                      OwnsEdge(ea[2], eb[2]) ? 0 : -1};
        const float inv = 1.f / static_cast<float>(area);
        // Each edge function grows by a constant step per texel along a row, so the covered
        // span of a row is found by division, not by testing every texel of the box.
        std::int64_t step[3];
        for (int i = 0; i < 3; ++i) step[i] = -(eb[i].y - ea[i].y) * kOne;
        for (int y = y0; y <= y1; ++y) {
            const std::int64_t cy = static_cast<std::int64_t>(y) * kOne + kOne / 2;
            const FixedPoint first{static_cast<std::int64_t>(x0) * kOne + kOne / 2, cy};
            std::int64_t start[3];
            int from = x0, to = x1;
            for (int i = 0; i < 3 && from <= to; ++i) {
                start[i] = Edge(ea[i], eb[i], first);
                CoveredSpan(start[i] + bias[i], step[i], x0, from, to);
            }
            if (from > to) continue;
            for (int x = from; x <= to; ++x) {
                const std::int64_t k = x - x0;
                const std::int64_t w0 = start[0] + step[0] * k, w1 = start[1] + step[1] * k;
                const float b0 = static_cast<float>(w0) * inv, b1 = static_cast<float>(w1) * inv,
                            b2 = 1.f - b0 - b1;
                const Color& c0 = v[0]->color;
                const Color& c1 = v[1]->color;
                const Color& c2 = v[2]->color;
                const float a = std::clamp(c0.a * b0 + c1.a * b1 + c2.a * b2, 0.f, 1.f);
                if (a <= 0) continue;
                const float r = std::clamp(c0.r * b0 + c1.r * b1 + c2.r * b2, 0.f, 1.f);
                const float g = std::clamp(c0.g * b0 + c1.g * b1 + c2.g * b2, 0.f, 1.f);
                const float b = std::clamp(c0.b * b0 + c1.b * b1 + c2.b * b2, 0.f, 1.f);
                float* dst =
                    &premultiplied[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                    static_cast<std::size_t>(x)) *
                                   4];
                const float keep = 1 - a;
                dst[0] = r * a + dst[0] * keep;
                dst[1] = g * a + dst[1] * keep;
                dst[2] = b * a + dst[2] * keep;
                dst[3] = a + dst[3] * keep;
            }
        }
    }
}

namespace {

// Straight-alpha bytes from premultiplied floats. See-through texels take the colour of a
// covered neighbour, so filtering across the picture's edge blends no foreign colour in.
void ToBytes(const std::vector<float>& premultiplied, int width, int height,
             std::vector<std::uint8_t>& out) {
    out.assign(premultiplied.size(), 255);
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
    };
    for (std::size_t i = 0; i < premultiplied.size(); i += 4) {
        const float a = premultiplied[i + 3];
        out[i + 3] = byte(a);
        if (a <= 0) continue;
        for (int k = 0; k < 3; ++k)
            out[i + static_cast<std::size_t>(k)] =
                byte(premultiplied[i + static_cast<std::size_t>(k)] / a);
    }
    const auto at = [width](int x, int y) {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)) *
               4;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = at(x, y);
            if (out[i + 3] != 0) continue;
            const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= width || ny[k] >= height) continue;
                const std::size_t j = at(nx[k], ny[k]);
                if (premultiplied[j + 3] <= 0) continue;
                out[i] = out[j];
                out[i + 1] = out[j + 1];
                out[i + 2] = out[j + 2];
                break;
            }
        }
}

// Shelf packing: pictures fill rows left to right; a row is as tall as its tallest picture.
struct Page {
    TextureId texture = 0;
    int width = 0, height = 0;
    int shelfY = 0, shelfHeight = 0, cursorX = 0;
    int live = 0;
    bool shared = false;  // an atlas page (else one picture's own texture)
};

struct RasterKey {
    const Sprite* sprite;
    float width, height, texelX, texelY;
    int cutsX, cutsY;
    auto Tie() const { return std::tie(sprite, width, height, texelX, texelY, cutsX, cutsY); }
    bool operator<(const RasterKey& o) const { return Tie() < o.Tie(); }
};

// How one axis of a picture is laid out in its texture.
struct AxisPlan {
    float length;  // local units of the rectangle the picture is drawn over
    float texel;   // local units per texel
    int texels;    // including the margins
    int cutA = 0, cutB = 0;
};

AxisPlan PlanAxis(float length, float pixel, float fixedEnd, int cap) {
    AxisPlan plan{length, pixel, 0};
    const int full =
        static_cast<int>(std::ceil(length / pixel - 1e-3f)) + 2 * SpriteRaster::kMargin;
    if (fixedEnd >= 0 && full > kStretchFrom) {
        const int end = static_cast<int>(std::ceil(fixedEnd / pixel)) + SpriteRaster::kMargin;
        const int kept = 2 * end + kMiddleTexels;
        if (kept + 2 * kMiddleTexels < full) {
            plan.length = static_cast<float>(kept - 2 * SpriteRaster::kMargin) * pixel;
            plan.texels = kept;
            plan.cutA = end + 1;
            plan.cutB = kept - end - 1;
            return plan;
        }
    }
    plan.texels = full;
    if (full > cap) {
        plan.texel = length / static_cast<float>(cap - 2 * SpriteRaster::kMargin);
        plan.texels = cap;
    }
    return plan;
}

}  // namespace

namespace {
// The sprite's picture for the plan, as straight-alpha bytes rows top to bottom; false when
// it draws nothing.
bool RasterBytes(const Sprite& sprite, const AxisPlan& x, const AxisPlan& y,
                 std::vector<std::uint8_t>& bytes) {
    // Rasterise in texels, y down, the rectangle inset by the margin.
    std::vector<Mesh> meshes(1);
    const Rect drawn{0, 0, x.length, y.length};
    sprite.draw(meshes, drawn, Color::White(), std::max(x.texel, y.texel));
    Mesh flat;
    for (const Mesh& m : meshes) {
        if (m.texture != 0) continue;  // pictures are untextured
        const auto base = static_cast<std::uint32_t>(flat.vertices.size());
        for (Vertex v : m.vertices) {
            v.position = {
                v.position.x / x.texel + SpriteRaster::kMargin,
                static_cast<float>(y.texels) - (v.position.y / y.texel + SpriteRaster::kMargin)};
            flat.vertices.push_back(v);
        }
        for (const auto i : m.indices) flat.indices.push_back(base + i);
    }
    if (flat.indices.empty()) return false;
    // Kept between pictures: a large picture's buffer is megabytes, and fresh memory costs a
    // page fault per page before the first write.
    thread_local std::vector<float> premultiplied;
    RasteriseTriangles(flat, x.texels, y.texels, premultiplied);
    ToBytes(premultiplied, x.texels, y.texels, bytes);
    return true;
}
}  // namespace

struct SpriteRasters::Impl {
    std::map<RasterKey, std::weak_ptr<const SpriteRaster>> rasters;
    std::vector<std::unique_ptr<Page>> pages;

    Page* Place(int width, int height, int& x, int& y) {
        if (width > kLargestInPage || height > kLargestInPage) {
            auto page = std::make_unique<Page>();
            page->texture = TextureRegistry::Shared().Create(width, height);
            page->width = width;
            page->height = height;
            x = y = 0;
            pages.push_back(std::move(page));
            return pages.back().get();
        }
        const int w = width + kGap, h = height + kGap;
        Page* page = nullptr;
        for (auto it = pages.rbegin(); it != pages.rend() && !page; ++it)
            if ((*it)->shared) page = it->get();
        if (page && page->cursorX + w > page->width) {
            page->shelfY += page->shelfHeight;
            page->shelfHeight = 0;
            page->cursorX = 0;
        }
        if (!page || page->shelfY + h > page->height) {
            auto fresh = std::make_unique<Page>();
            fresh->texture = TextureRegistry::Shared().Create(kPageSize, kPageSize);
            fresh->width = fresh->height = kPageSize;
            fresh->shared = true;
            pages.push_back(std::move(fresh));
            page = pages.back().get();
        }
        x = page->cursorX + kGap / 2;
        y = page->shelfY + kGap / 2;
        page->cursorX += w;
        page->shelfHeight = std::max(page->shelfHeight, h);
        return page;
    }

    void Drop(Page* page) {
        if (--page->live > 0) return;
        // An empty atlas page that is still being filled stays for the next pictures.
        if (page->shared) {
            Page* filling = nullptr;
            for (auto it = pages.rbegin(); it != pages.rend() && !filling; ++it)
                if ((*it)->shared) filling = it->get();
            if (filling == page) return;
        }
        TextureRegistry::Shared().Release(page->texture);
        std::erase_if(pages, [page](const auto& p) { return p.get() == page; });
    }
};

SpriteRasters::SpriteRasters() : impl_(std::make_unique<Impl>()) {}
SpriteRasters::~SpriteRasters() = default;

SpriteRasters& SpriteRasters::Shared() {
    // Never destroyed: pictures held by graphics of static lifetime may outlive any order.
    static SpriteRasters* rasters = new SpriteRasters();
    return *rasters;
}

std::size_t SpriteRasters::LiveCount() const {
    std::size_t n = 0;
    for (const auto& [key, raster] : impl_->rasters) n += raster.expired() ? 0 : 1;
    return n;
}

std::size_t SpriteRasters::TextureCount() const {
    return impl_->pages.size();
}

std::shared_ptr<const SpriteRaster> SpriteRasters::Get(const Sprite& sprite, Vec2 size,
                                                       float pixel) {
    if (!sprite.draw || size.x <= 0 || size.y <= 0 || !(pixel > 0)) return nullptr;
    const Rect whole{0, 0, size.x, size.y};
    const Vec2 ends = sprite.fixedEnds ? sprite.fixedEnds(whole, pixel) : Vec2{-1, -1};
    const int cap = sprite.smooth ? kLargestSmoothTexture : kLargestTexture;
    AxisPlan x = PlanAxis(size.x, pixel, ends.x, cap);
    AxisPlan y = PlanAxis(size.y, pixel, ends.y, cap);
    // A shortened axis may end up shorter than the other, which would reshape a picture
    // whose shape follows its shorter side (a rounded rectangle's clamped radius): it is
    // kept long then, unless the ends come out the same at the shortened size (a gradient).
    const auto sameEnds = [&](Vec2 shortened) {
        return sprite.fixedEnds &&
               sprite.fixedEnds({0, 0, shortened.x, shortened.y}, pixel) == ends;
    };
    if (x.cutA > 0 && y.cutA == 0 && x.length < y.length && !sameEnds({x.length, y.length}))
        x = PlanAxis(size.x, pixel, -1, cap);
    if (y.cutA > 0 && x.cutA == 0 && y.length < x.length && !sameEnds({x.length, y.length}))
        y = PlanAxis(size.y, pixel, -1, cap);

    const RasterKey key{&sprite, x.length, y.length, x.texel, y.texel, x.cutA, y.cutA};
    auto& slot = impl_->rasters[key];
    if (auto existing = slot.lock()) return existing;

    std::vector<std::uint8_t> bytes;
    if (!RasterBytes(sprite, x, y, bytes)) {
        impl_->rasters.erase(key);
        return nullptr;
    }
    ++rasterised_;

    int left = 0, top = 0;
    Page* page = impl_->Place(x.texels, y.texels, left, top);
    TexturePixels* pixels = TextureRegistry::Shared().Get(page->texture);
    for (int row = 0; row < y.texels; ++row)
        std::copy_n(
            bytes.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(x.texels) * 4,
            static_cast<std::size_t>(x.texels) * 4,
            pixels->rgba.data() +
                (static_cast<std::size_t>(top + row) * static_cast<std::size_t>(page->width) +
                 static_cast<std::size_t>(left)) *
                    4);
    if (page->shared) {
        TextureRegistry::Shared().Touch(page->texture, {left, top, x.texels, y.texels});
    } else {
        TextureRegistry::Shared().Touch(page->texture);
        // A picture of its own never changes: the renderer's copy is enough, and should
        // another renderer need the pixels, the picture is rasterised again.
        TextureRegistry::Shared().SetRefill(
            page->texture, [sprite = &sprite, x, y](std::vector<std::uint8_t>& rgba) {
                if (!RasterBytes(*sprite, x, y, rgba)) rgba.clear();
            });
    }
    ++page->live;

    auto* raster = new SpriteRaster;
    raster->texture = page->texture;
    raster->textureWidth = page->width;
    raster->textureHeight = page->height;
    raster->left = left;
    raster->top = top;
    raster->x = {x.texels, x.texel, x.cutA, x.cutB};
    raster->y = {y.texels, y.texel, y.cutA, y.cutB};
    Impl* impl = impl_.get();
    std::shared_ptr<const SpriteRaster> shared(raster, [impl, page, key](const SpriteRaster* r) {
        delete r;
        if (const auto it = impl->rasters.find(key);
            it != impl->rasters.end() && it->second.expired())
            impl->rasters.erase(it);
        impl->Drop(page);
    });
    slot = shared;
    return shared;
}

namespace {
// Positions (local units, from the start of the rectangle's axis) and texel coordinates of
// the cuts along one axis: two for a plain axis, four for a stretched one.
int AxisStops(const SpriteRaster::Axis& axis, float start, float length, float positions[4],
              float texels[4]) {
    const float margin = static_cast<float>(SpriteRaster::kMargin) * axis.texel;
    const float first = start - margin;
    if (!axis.Stretched()) {
        positions[0] = first;
        positions[1] = first + static_cast<float>(axis.texels) * axis.texel;
        texels[0] = 0;
        texels[1] = static_cast<float>(axis.texels);
        return 2;
    }
    const float last = start + length + margin;
    positions[0] = first;
    positions[1] = first + static_cast<float>(axis.cutA) * axis.texel;
    positions[2] = last - static_cast<float>(axis.texels - axis.cutB) * axis.texel;
    positions[3] = last;
    texels[0] = 0;
    texels[1] = static_cast<float>(axis.cutA);
    texels[2] = static_cast<float>(axis.cutB);
    texels[3] = static_cast<float>(axis.texels);
    return 4;
}
}  // namespace

void AppendSpriteQuads(Mesh& mesh, const SpriteRaster& raster, Rect rect, Color color) {
    float px[4], tx[4], py[4], ty[4];
    const int nx = AxisStops(raster.x, rect.x, rect.width, px, tx);
    const int ny = AxisStops(raster.y, rect.y, rect.height, py, ty);
    const float w = static_cast<float>(raster.textureWidth),
                h = static_cast<float>(raster.textureHeight);
    std::uint32_t ids[4][4];
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            // Texture rows run top to bottom; local y runs up.
            const Vec2 uv{
                (static_cast<float>(raster.left) + tx[i]) / w,
                (static_cast<float>(raster.top) + static_cast<float>(raster.y.texels) - ty[j]) / h};
            ids[j][i] = mesh.AddVertex({px[i], py[j]}, color, uv);
        }
    for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i)
            mesh.AddQuad(ids[j][i], ids[j][i + 1], ids[j + 1][i + 1], ids[j + 1][i]);
}

}  // namespace Lexora::Platform
