// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/TextureRegistry.h"

namespace Lexora::Platform::Sdl {

namespace {
// Draws lists of triangle batches through SDL and avoids redoing work that did not change. Draw
// compares the list with the previous one, brings the still layers up to date, then repaints
// either the changed rectangles or the whole output, and Present shows the result. ConvertVertices
// turns a batch into the scratch arrays vertices_ and pixels_, which the drawing and measuring
// methods read by index. Textures come from the shared registry through TextureFor, and prepared_
// keeps stretched, tinted copies. The comparison needs the old list, so it runs before
// PrepareStillLayers replaces it.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255.f + 0.5f);
}

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The software rasteriser truncates vertex coordinates toward zero; far-off points are
// clamped first so the conversion stays defined (SDL's own fixed point wraps long before).
int Truncated(float coordinate) {
    constexpr float kLimit = 1 << 28;
    return static_cast<int>(std::clamp(coordinate, -kLimit, kLimit));
}

// Twice the signed area of the triangle, so (0,0), (10,0), (0,5) give 50 and corners on one line
// give 0. Truncated keeps coordinates within 2^28, so a difference is at most 2^29 and a product
// at most 2^58, which long long holds and int would not.
long long Cross(SDL_Point a, SDL_Point b, SDL_Point c) {
    return static_cast<long long>(b.x - a.x) * (c.y - a.y) -
           static_cast<long long>(b.y - a.y) * (c.x - a.x);
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    // Untextured geometry blends only with the draw blend mode set.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(renderer_, &info) == 0;
    // When SDL cannot describe the renderer both flags stay off: batches are then drawn whole and
    // no layers are kept.
    software_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    cacheEnabled_ = known && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    // A software renderer copies a layer to its output fastest, byte for byte, when both have
    // one format (a window's surface may lack alpha).
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_); window && software_)
        if (const SDL_Surface* surface = SDL_GetWindowSurface(window))
            layerFormat_ = surface->format->format;
}

SdlRenderer::~SdlRenderer() {
    DropStillLayers();
    for (Prepared& p : prepared_) SDL_DestroyTexture(p.texture);
    for (auto& [id, cached] : textures_) SDL_DestroyTexture(cached.texture);
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::Draw(const DrawList& list, Color clear) {
    // Frees textures of pages that are gone, and prepared copies of older texels, before anything
    // below looks them up.
    DropReleasedTextures();
    // The front becomes the oldest remembered frame start and the back this one. A prepared copy
    // whose used mark is above the front was drawn since then; the rest may be dropped when over
    // budget.
    std::rotate(frameClocks_.begin(), frameClocks_.begin() + 1, frameClocks_.end());
    frameClocks_.back() = preparedClock_;
    DropPreparedOverBudget();
    stats_ = {};
    outputHeight_ = OutputSize().y;
    // Runs rely on the rasteriser's own pixel corners, known only without render scaling.
    inRuns_ = software_ && PlainScale();
    for (const Mesh& mesh : list.batches) stats_.triangles += mesh.indices.size() / 3;
    // Must come before PrepareStillLayers, which overwrites previous_ and layerClear_, the two
    // things this frame is compared with.
    const bool onlyChanged = FindChangedArea(list, clear);
    ListPosition from;
    SDL_RenderSetClipRect(renderer_, nullptr);
    const StillLayer* still = PrepareStillLayers(list, clear);
    if (still) ++cacheUses_;
    // DrawChanged answers false before it paints anything, so the whole frame can still be drawn
    // after it gives up.
    damaged_ = onlyChanged && DrawChanged(list, still, clear);
    if (!damaged_) {
        if (still) {
            ++stats_.drawCalls;
            SDL_RenderCopy(renderer_, still->texture, nullptr, nullptr);
            from = still->end;
        } else {
            SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b),
                                   ToByte(clear.a));
            SDL_RenderClear(renderer_);
        }
        DrawRange(list, from, EndOf(list));
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    RememberTextures(list);
    outputKnown_ = true;
    const Vec2 output = OutputSize();
    knownWidth_ = static_cast<int>(output.x);
    knownHeight_ = static_cast<int>(output.y);
    if (!damaged_) stats_.pixels = static_cast<long long>(knownWidth_) * knownHeight_;
}

// After a partial draw on a software window, just the changed rectangles of the window surface are
// pushed out; otherwise SDL presents the frame. A partial draw with no boxes changed nothing, so
// the window is left as it is.
void SdlRenderer::Present() {
    SDL_Window* window = software_ ? SDL_RenderGetWindow(renderer_) : nullptr;
    if (!damaged_ || !window) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const std::vector<PixelBox>& boxes = damage_.Boxes();
    if (boxes.empty()) return;
    // SDL queues its draw calls; they have to reach the surface before its rectangles are shown.
    SDL_RenderFlush(renderer_);
    std::vector<SDL_Rect> rects;
    rects.reserve(boxes.size());
    for (const PixelBox& b : boxes) rects.push_back({b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
}

// The reference stays good until the next Draw, which changes damage_. The empty answer for a
// whole frame is static because it must outlive the call.
const std::vector<PixelBox>& SdlRenderer::LastDamage() const {
    static const std::vector<PixelBox> whole;
    return damaged_ ? damage_.Boxes() : whole;
}

// Draws up to but not including the place in to, in list order, because later triangles cover or
// blend over earlier ones. With to at batch 2, index 0, batch 2 has an empty range and is skipped.
// Indices beyond the last whole triangle are ignored.
void SdlRenderer::DrawRange(const DrawList& list, ListPosition from, ListPosition to) {
    DrawList::ClipRect clip;
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (std::size_t b = from.batch; b < list.batches.size() && b <= to.batch; ++b) {
        const Mesh& mesh = list.batches[b];
        const std::size_t first = b == from.batch ? from.index : 0;
        const std::size_t last =
            b == to.batch ? std::min(to.index, mesh.indices.size()) : mesh.indices.size();
        if (first >= last) continue;
        if (const DrawList::ClipRect& wanted = b < list.clips.size() ? list.clips[b] : clip;
            !(wanted == clip)) {
            clip = wanted;
            ApplyClip(clip, outputHeight_);
        }
        SDL_Texture* texture = mesh.texture ? TextureFor(mesh.texture) : nullptr;
        if (mesh.texture && !texture) continue;  // a released page: nothing left to draw
        ConvertVertices(mesh, outputHeight_);
        const std::uint32_t* begin = mesh.indices.data() + first;
        const std::uint32_t* end = mesh.indices.data() + (last - first) / 3 * 3 + first;
        // Plain rectangles can be picked out only when the pixel corners are known. The textured
        // path needs just the software renderer, since it compares the vertices as they are; other
        // renderers draw a batch in one call.
        if (inRuns_ && !texture)
            DrawInRuns(begin, end);
        else if (software_ && texture)
            DrawTexturedInRuns(texture, mesh.texture, begin, end);
        else
            DrawWhole(texture, begin, end);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Floors the low edges and ceils the high ones, so a partly covered pixel is kept. In an output
// 600 high, y from 100 to 200.5 becomes rows 399 up to, not including, 500. ClipBox repeats this
// rounding and has to stay in step.
void SdlRenderer::ApplyClip(const DrawList::ClipRect& clip, float outputHeight) {
    if (!clip.on) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Whole pixels that the rectangle touches, in SDL's y-down pixels.
    const int left = static_cast<int>(std::floor(clip.rect.xMin()));
    const int right = static_cast<int>(std::ceil(clip.rect.xMax()));
    const int top = static_cast<int>(std::floor(outputHeight - clip.rect.yMax()));
    const int bottom = static_cast<int>(std::ceil(outputHeight - clip.rect.yMin()));
    // SDL reads an empty rectangle as "no clip": keep one pixel off-screen instead.
    const SDL_Rect r = right > left && bottom > top
                           ? SDL_Rect{left, top, right - left, bottom - top}
                           : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

bool SdlRenderer::PlainScale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    return sx == 1 && sy == 1;
}

// Fills vertices_ with SDL's y-down positions, and pixels_ too when the batch will go through
// DrawInRuns. Both are scratch space that the next call overwrites, so a caller must finish with
// one batch before converting another, or swap the arrays away as CollectSteps does.
void SdlRenderer::ConvertVertices(const Mesh& mesh, float outputHeight) {
    vertices_.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& v = mesh.vertices[i];
        vertices_[i].position = {v.position.x, outputHeight - v.position.y};
        vertices_[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b),
                              ToByte(v.color.a)};
        vertices_[i].tex_coord = {v.uv.x, v.uv.y};
    }
    if (!inRuns_ || mesh.texture) return;
    pixels_.resize(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i)
        pixels_[i] = {Truncated(vertices_[i].position.x), Truncated(vertices_[i].position.y)};
}

// The indices count from the start of vertices_, which must not be empty, and the caller sets the
// blend mode beforehand.
void SdlRenderer::DrawTriangles(SDL_Texture* texture, const std::uint32_t* indices,
                                std::size_t count) {
    const int stride = static_cast<int>(sizeof(SDL_Vertex));
    ++stats_.drawCalls;
    SDL_RenderGeometryRaw(renderer_, texture, &vertices_[0].position.x, stride, &vertices_[0].color,
                          stride, &vertices_[0].tex_coord.x, stride,
                          static_cast<int>(vertices_.size()), indices, static_cast<int>(count),
                          static_cast<int>(sizeof(std::uint32_t)));
}

void SdlRenderer::DrawWhole(SDL_Texture* texture, const std::uint32_t* begin,
                            const std::uint32_t* end) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    DrawTriangles(texture, begin, static_cast<std::size_t>(end - begin));
    // The software renderer keeps the vertex tint on the texture for later copies.
    if (texture) SDL_SetTextureColorMod(texture, 255, 255, 255);
}

// Tells whether two triangles form an axis-aligned picture in one colour, and if so gives the
// target in pixels, the source in texels and the flips; on false the outputs are untouched.
// Corners (10,10), (30,10), (30,50), (10,50) with uv (0,1), (0.5,1), (0.5,0), (0,0) on a 64 by 64
// texture give a target of 20 by 40 at (10,10), a source of 32 by 64 at (0,0) and a vertical flip.
bool SdlRenderer::IsTexturedRect(const std::uint32_t* first, const std::uint32_t* second,
                                 SDL_FRect& destination, SDL_FRect& source, int& flip,
                                 int textureWidth, int textureHeight) const {
    // Quads are built as a-b-c then c-d-a: the second triangle starts where the first ends.
    if (second[0] != first[2] || second[2] != first[0]) return false;
    const SDL_Vertex* corner[4] = {&vertices_[first[0]], &vertices_[first[1]], &vertices_[first[2]],
                                   &vertices_[second[1]]};
    for (int i = 1; i < 4; ++i)
        if (!SameColor(corner[i]->color, corner[0]->color)) return false;
    // Either a-b runs along x and b-c along y, or the other way round; uv likewise.
    const SDL_Vertex &a = *corner[0], &b = *corner[1], &c = *corner[2], &d = *corner[3];
    const bool alongX = a.position.y == b.position.y && b.position.x == c.position.x &&
                        c.position.y == d.position.y && d.position.x == a.position.x;
    const bool alongY = a.position.x == b.position.x && b.position.y == c.position.y &&
                        c.position.x == d.position.x && d.position.y == a.position.y;
    if (!alongX && !alongY) return false;
    const bool uvAlongX = a.tex_coord.y == b.tex_coord.y && b.tex_coord.x == c.tex_coord.x &&
                          c.tex_coord.y == d.tex_coord.y && d.tex_coord.x == a.tex_coord.x;
    const bool uvAlongY = a.tex_coord.x == b.tex_coord.x && b.tex_coord.y == c.tex_coord.y &&
                          c.tex_coord.x == d.tex_coord.x && d.tex_coord.y == a.tex_coord.y;
    // Positions and uv must turn the same way (a quarter-turned picture is not a copy).
    if (alongX != uvAlongX || alongY != uvAlongY) return false;
    const float x0 = a.position.x, y0 = a.position.y, x1 = c.position.x, y1 = c.position.y;
    const float u0 = a.tex_coord.x, v0 = a.tex_coord.y, u1 = c.tex_coord.x, v1 = c.tex_coord.y;
    if (x0 == x1 || y0 == y1 || u0 == u1 || v0 == v1) return false;
    flip = SDL_FLIP_NONE;
    // A flip is needed when position and uv run in opposite directions along an axis, whichever
    // corner the quad starts at.
    if ((x1 > x0) != (u1 > u0)) flip |= SDL_FLIP_HORIZONTAL;
    if ((y1 > y0) != (v1 > v0)) flip |= SDL_FLIP_VERTICAL;
    destination = {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    const float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
    source = {std::min(u0, u1) * w, std::min(v0, v1) * h, std::abs(u1 - u0) * w,
              std::abs(v1 - v0) * h};
    return true;
}

// ---- prepared copies ----

namespace {
// Copies of at least this many pixels are prepared; smaller ones (letters) cost little and
// come and go with every text.
constexpr long long kPreparedFrom = 4096;
// Pixels of prepared copies kept, in outputs' worth: the game screen's backgrounds, glows and
// panels take four and a half, and a change low in the picture copies all of them again.
constexpr long long kPreparedOutputs = 5;
}  // namespace

// 64 by 64 is 4096 pixels and qualifies, 63 by 64 is 4032 and does not. CollectSteps asks the same
// question, because a prepared copy can be clipped exactly.
bool SdlRenderer::Prepares(const SDL_FRect& snapped) const {
    return software_ &&
           static_cast<long long>(snapped.w) * static_cast<long long>(snapped.h) >= kPreparedFrom;
}

// Returns the picture already stretched, flipped and tinted at its drawn size, made on first use,
// or null when the caller should copy from the texture itself. Alpha is left out of the key and
// applied by the caller, so a fading picture reuses one copy. The returned texture belongs to
// prepared_.
SDL_Texture* SdlRenderer::PreparedCopy(SDL_Texture* texture, TextureId id, const SDL_Rect& texels,
                                       const SDL_FRect& snapped, int flip, SDL_Color colour) {
    if (!Prepares(snapped)) return nullptr;
    // TextureFor has stored the entry by the time a batch is drawn. Its version goes into the key,
    // so changed texels miss the old copy.
    const auto cached = textures_.find(id);
    if (cached == textures_.end()) return nullptr;
    const PreparedKey key{id,
                          cached->second.version,
                          texels.x,
                          texels.y,
                          texels.w,
                          texels.h,
                          static_cast<int>(snapped.w),
                          static_cast<int>(snapped.h),
                          flip,
                          colour.r,
                          colour.g,
                          colour.b};
    ++preparedClock_;
    for (Prepared& p : prepared_)
        if (p.key == key) {
            p.used = preparedClock_;
            return p.texture;
        }
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!copy) return nullptr;
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
    // Stretched and tinted once, replacing what is there; the target and its clip come back.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    const bool ok = SDL_SetRenderTarget(renderer_, copy) == 0;
    if (ok) {
        // Without blending, the source's alpha goes into the copy unchanged, to be blended when
        // the copy is drawn. The modes TextureFor set are put back below.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
        SDL_SetTextureAlphaMod(texture, 255);
        const SDL_Rect whole{0, 0, key.width, key.height};
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopy(renderer_, texture, &texels, &whole);
        else
            SDL_RenderCopyEx(renderer_, texture, &texels, &whole, 0, nullptr,
                             static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
    }
    // Restored on failure too. The earlier target may be a still layer rather than the output,
    // when a layer is being drawn.
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (!ok) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    // Stamped with the current clock, which lies above the oldest frame start, so the budget check
    // below cannot drop the copy being returned.
    prepared_.push_back({key, copy, preparedClock_});
    ++preparedMade_;
    preparedPixels_ += static_cast<long long>(key.width) * key.height;
    DropPreparedOverBudget();
    return copy;
}

// Drops the least recently used copies until the rest fit. At 1920 by 1080 the budget is 5 times
// 2,073,600, or 10,368,000 pixels. It stops while still over budget when the copies left were all
// used since the oldest remembered frame began.
void SdlRenderer::DropPreparedOverBudget() {
    const Vec2 output = OutputSize();
    const long long budget =
        kPreparedOutputs * static_cast<long long>(output.x) * static_cast<long long>(output.y);
    // Copies drawn in the last few frames stay: during a slide every frame copies more than
    // the budget holds, and dropping the oldest would drop exactly what the next frame copies
    // again, preparing everything every frame. A picture moving by a fraction of a pixel a
    // frame alternates between two sizes, so both are kept. The budget holds again once the
    // frames need less.
    const std::uint64_t keptFrom = frameClocks_.front();
    const auto droppable = [keptFrom](const Prepared& p) { return p.used <= keptFrom; };
    while (preparedPixels_ > budget) {
        auto oldest = prepared_.end();
        for (auto it = prepared_.begin(); it != prepared_.end(); ++it)
            if (droppable(*it) && (oldest == prepared_.end() || it->used < oldest->used))
                oldest = it;
        if (oldest == prepared_.end()) return;
        DropPrepared(oldest);
    }
}

// Erasing invalidates iterators from this place on, so callers find their place anew afterwards.
void SdlRenderer::DropPrepared(std::vector<Prepared>::iterator it) {
    preparedPixels_ -= static_cast<long long>(it->key.width) * it->key.height;
    SDL_DestroyTexture(it->texture);
    prepared_.erase(it);
}

// SDL's software renderer draws a textured triangle through a routine whose fixed-point
// arithmetic breaks down on triangles the size of the screen; rectangles are copied
// instead, with the quad's colour as the texture's colour and alpha modulation.
void SdlRenderer::DrawTexturedInRuns(SDL_Texture* texture, TextureId id, const std::uint32_t* begin,
                                     const std::uint32_t* end) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Triangles that form no rectangle gather in runIndices_ and are drawn before the next
    // rectangle, which keeps the batch's order.
    auto flush = [&] {
        if (runIndices_.empty()) return;
        DrawTriangles(texture, runIndices_.data(), runIndices_.size());
        runIndices_.clear();
        SDL_SetTextureColorMod(texture, 255, 255, 255);
    };
    for (const std::uint32_t* t = begin; t != end; t += 3) {
        SDL_FRect destination, source;
        int flip = 0;
        if (t + 3 != end && IsTexturedRect(t, t + 3, destination, source, flip, w, h)) {
            flush();
            const SDL_Color colour = vertices_[t[0]].color;
            SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
            SDL_SetTextureAlphaMod(texture, colour.a);
            ++stats_.drawCalls;
            // Source rectangles are whole texels in every picture we build.
            const SDL_Rect texels{
                static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                static_cast<int>(std::lround(source.w)), static_cast<int>(std::lround(source.h))};
            // The copy truncates the position and the size each on its own, which can leave
            // a column or row unpainted between two pieces of a stretched picture: both
            // edges go to whole pixels here, so rectangles that meet still meet.
            const float left = std::floor(destination.x), top = std::floor(destination.y);
            // A piece from 10.6 with width 20.6 becomes 10 to 31, 21 wide, and its neighbour
            // starting at 31.2 begins at 31.
            const SDL_FRect snapped{left, top, std::floor(destination.x + destination.w) - left,
                                    std::floor(destination.y + destination.h) - top};
            if (SDL_Texture* prepared = PreparedCopy(texture, id, texels, snapped, flip, colour)) {
                const SDL_Rect at{static_cast<int>(snapped.x), static_cast<int>(snapped.y),
                                  static_cast<int>(snapped.w), static_cast<int>(snapped.h)};
                // The colour is already in the copy; alpha may differ at each draw and is set
                // here, replacing what the last use left.
                SDL_SetTextureAlphaMod(prepared, colour.a);
                SDL_RenderCopy(renderer_, prepared, nullptr, &at);
            } else {
                SDL_RenderCopyExF(renderer_, texture, &texels, &snapped, 0, nullptr,
                                  static_cast<SDL_RendererFlip>(flip));
            }
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            t += 3;
            continue;
        }
        runIndices_.insert(runIndices_.end(), t, t + 3);
    }
    flush();
}

// Splits an untextured batch into filled rectangles and leftover triangles without changing the
// order of painting. A triangle waits in pending until the next one with area shows whether the
// two form a rectangle; if not, it goes out alone and the next one waits.
void SdlRenderer::DrawInRuns(const std::uint32_t* begin, const std::uint32_t* end) {
    // Pairs are looked for as SDL does (each triangle with the one after it, a found pair
    // consumed whole), so SDL finds none of its own in what is passed on.
    const std::uint32_t* pending = nullptr;
    for (const std::uint32_t* t = begin; t != end; t += 3) {
        if (Cross(pixels_[t[0]], pixels_[t[1]], pixels_[t[2]]) == 0) continue;  // no pixels
        if (!pending) {
            pending = t;
            continue;
        }
        SDL_Rect rect;
        if (IsRect(pending, t, rect)) {
            AddRect(rect, vertices_[t[0]].color);
            pending = nullptr;
        } else {
            AddTriangle(pending);
            pending = t;
        }
    }
    if (pending) AddTriangle(pending);
    // At most one of the two lists holds anything here, since AddTriangle flushes rectangles and
    // AddRect flushes triangles, so the order of these calls does not matter.
    FlushTriangles();
    FlushRects();
}

// Works on the truncated corners in pixels_ and compares indices, so both triangles must use the
// same two shared vertices. With shared corners (0,0) and (10,5) and own corners (0,5) and (10,0)
// the rectangle is 10 by 5 at (0,0). A mix of colours is refused, because a fill has one colour.
bool SdlRenderer::IsRect(const std::uint32_t* first, const std::uint32_t* second,
                         SDL_Rect& rect) const {
    // The two must share a diagonal: two vertices, on opposite corners.
    std::uint32_t shared[2] = {}, own[2] = {};
    int sharedCount = 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t v = first[i];
        if (v == second[0] || v == second[1] || v == second[2]) {
            if (sharedCount == 2) return false;
            shared[sharedCount++] = v;
        } else {
            own[0] = v;
        }
    }
    if (sharedCount != 2) return false;
    for (int i = 0; i < 3; ++i)
        if (second[i] != shared[0] && second[i] != shared[1]) own[1] = second[i];
    const SDL_Point a = pixels_[shared[0]], b = pixels_[shared[1]];
    // Shared corners in one row or column lie on an edge, not a diagonal.
    if (a.x == b.x || a.y == b.y) return false;
    const SDL_Point c = pixels_[own[0]], d = pixels_[own[1]];
    const bool corners = (c.x == a.x && c.y == b.y && d.x == b.x && d.y == a.y) ||
                         (c.x == b.x && c.y == a.y && d.x == a.x && d.y == b.y);
    if (!corners) return false;
    const SDL_Color colour = vertices_[shared[0]].color;
    if (!SameColor(colour, vertices_[shared[1]].color) ||
        !SameColor(colour, vertices_[own[0]].color) || !SameColor(colour, vertices_[own[1]].color))
        return false;
    rect = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
    return true;
}

// Gathered rectangles come earlier in the list, so they go out first. A triangle counts as opaque
// when its three corners are, and a change between opaque and translucent starts a new run, since
// a run has one blend mode.
void SdlRenderer::AddTriangle(const std::uint32_t* triangle) {
    FlushRects();
    const bool opaque = vertices_[triangle[0]].color.a == 255 &&
                        vertices_[triangle[1]].color.a == 255 &&
                        vertices_[triangle[2]].color.a == 255;
    const Run run = opaque ? Run::Opaque : Run::Translucent;
    if (run != run_) FlushTriangles();
    run_ = run;
    runIndices_.insert(runIndices_.end(), triangle, triangle + 3);
}

void SdlRenderer::AddRect(const SDL_Rect& rect, SDL_Color color) {
    FlushTriangles();
    if (!rects_.empty() && !SameColor(color, rectColor_)) FlushRects();
    rectColor_ = color;
    rects_.push_back(rect);
}

void SdlRenderer::FlushTriangles() {
    if (!runIndices_.empty()) {
        // Blending an opaque triangle changes nothing but costs a temporary surface.
        SDL_SetRenderDrawBlendMode(renderer_,
                                   run_ == Run::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        DrawTriangles(nullptr, runIndices_.data(), runIndices_.size());
        runIndices_.clear();
    }
    run_ = Run::None;
}

void SdlRenderer::FlushRects() {
    if (rects_.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer_,
                               rectColor_.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, rectColor_.r, rectColor_.g, rectColor_.b, rectColor_.a);
    ++stats_.drawCalls;
    SDL_RenderFillRects(renderer_, rects_.data(), static_cast<int>(rects_.size()));
    rects_.clear();
}

// ---- drawing steps ----

std::size_t SdlRenderer::StepStart(const Mesh& mesh, SDL_Texture* texture, std::size_t at) {
    // Rounded down to a whole triangle: 8 becomes 6. Where batches are drawn in one call, a cut
    // between two triangles changes nothing, so that is enough.
    at = std::min(at, mesh.indices.size()) / 3 * 3;
    if (!software_ || (!texture && !inRuns_)) return at;
    // Walk the batch as drawing does and keep the last step that starts in time.
    const std::uint32_t* const begin = mesh.indices.data();
    const std::uint32_t* const end = begin + mesh.indices.size() / 3 * 3;
    std::size_t start = 0;
    if (texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        for (const std::uint32_t* t = begin; t != end;) {
            const auto here = static_cast<std::size_t>(t - begin);
            if (here > at) break;
            start = here;
            SDL_FRect destination, source;
            int flip = 0;
            // A rectangle is passed in one go, so with one at indices 0 to 5 a place of 3 goes
            // back to 0. Cut at 3, its halves would be drawn as triangles in place of a copy.
            t += t + 3 != end && IsTexturedRect(t, t + 3, destination, source, flip, w, h) ? 6 : 3;
        }
        return start;
    }
    const std::uint32_t* pending = nullptr;
    for (const std::uint32_t* t = begin; t != end; t += 3) {
        const auto here = static_cast<std::size_t>(t - begin);
        if (here > at) break;
        // The start moves on only where no triangle waits for a partner, so after a chain of
        // unpaired triangles the answer is the start of the chain. Drawing from there meets the
        // same pairs as drawing from the beginning.
        if (!pending) start = here;
        if (Cross(pixels_[t[0]], pixels_[t[1]], pixels_[t[2]]) == 0) continue;
        SDL_Rect rect;
        if (!pending)
            pending = t;
        else if (IsRect(pending, t, rect))
            pending = nullptr;
        else
            pending = t;
    }
    return start;
}

// ---- the still background ----

namespace {
// Share of the output the still triangles must cover before a layer of them is worth its
// copy each frame, and the share a recent layer must add to the settled one.
constexpr double kLayerFromShare = 0.5;
// For an output of 1000 by 800, a first layer has to cover 400,000 pixels and a recent one on top
// of it has to add 200,000.
constexpr double kRecentLayerFromShare = 0.25;
// Drawn frames a part of the list must stay the same for to count as recent, and settled:
// the settled layer is put below whatever changed in the last second of drawn frames (the
// letters lit during a drag), once there are a few frames to go by.
constexpr std::size_t kRecentFrames = 2;
constexpr std::size_t kSettledFrames = 60;
// With fewer frames remembered, the settled part is empty and no settled layer is made; from 10 to
// 59 the frames at hand are used.
constexpr std::size_t kSettledFromFrames = 10;
}  // namespace

// Layers lose their content but keep their textures for reuse. FindChangedArea tests the same
// flag, so switching off also makes frames draw whole.
void SdlRenderer::SetBackgroundCache(bool on) {
    cacheEnabled_ = on;
    for (StillLayer& layer : layers_) layer.valid = false;
}

void SdlRenderer::DropStillLayers() {
    for (StillLayer& layer : layers_) {
        if (layer.texture) SDL_DestroyTexture(layer.texture);
        layer = {};
    }
}

// Puts at the front of history_ the place up to which this list equals the one before, then copies
// the list into previous_. The first frame has nothing to compare with and counts as changed from
// the start. Assigning into the old vectors reuses their memory from frame to frame.
void SdlRenderer::RememberFrame(const DrawList& list) {
    history_.push_front(hasPrevious_ ? CommonPrefix(list, previous_) : ListPosition{});
    if (history_.size() > kSettledFrames) history_.pop_back();
    previous_.clips = list.clips;
    previous_.batches.resize(list.batches.size());
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const Mesh& from = list.batches[i];
        Mesh& to = previous_.batches[i];
        to.texture = from.texture;
        to.vertices.assign(from.vertices.begin(), from.vertices.end());
        to.indices.assign(from.indices.begin(), from.indices.end());
    }
    hasPrevious_ = true;
}

// Moves a place back to where a drawing step begins, so a layer does not end inside a rectangle
// that drawing takes as one piece. A place past the last whole triangle becomes the start of the
// next batch. This may overwrite vertices_ and pixels_.
ListPosition SdlRenderer::AtStepStart(const DrawList& list, ListPosition at) {
    if (at.batch >= list.batches.size() || at.index == 0) return at;
    const Mesh& mesh = list.batches[at.batch];
    if (at.index >= mesh.indices.size() / 3 * 3) return {at.batch + 1, 0};
    SDL_Texture* texture = mesh.texture ? TextureFor(mesh.texture) : nullptr;
    if (mesh.texture && !texture) return at;  // drawn as nothing: any place will do
    ConvertVertices(mesh, outputHeight_);
    return {at.batch, StepStart(mesh, texture, at.index)};
}

bool SdlRenderer::Worth(const DrawList& list, ListPosition from, ListPosition to,
                        double share) const {
    if (!(from < to)) return false;
    const Vec2 output = OutputSize();
    return CoveredArea(list, from, to, output) >=
           share * static_cast<double>(output.x) * static_cast<double>(output.y);
}

// Brings a layer up to a new end in one of three ways: on top of a copy of base, from the clear
// colour when the range starts at the beginning, or straight onto what the layer already shows. In
// the last case the layer must be valid and end at from. On false nothing was drawn, and the
// caller marks the layer invalid.
bool SdlRenderer::DrawIntoLayer(StillLayer& layer, const StillLayer* base, const DrawList& list,
                                ListPosition from, ListPosition to) {
    if (!layer.texture) {
        layer.texture = SDL_CreateTexture(renderer_, layerFormat_, SDL_TEXTUREACCESS_TARGET,
                                          layerWidth_, layerHeight_);
        if (!layer.texture) return false;
        // Copied one texel to one pixel, replacing what is there.
        SDL_SetTextureBlendMode(layer.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(layer.texture, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer_, layer.texture) != 0) return false;
    if (base) {
        SDL_RenderCopy(renderer_, base->texture, nullptr, nullptr);
        // The base's textures are part of this picture as well, so a change to one of them has to
        // spoil this layer too.
        layer.sources = base->sources;
    } else if (from == ListPosition{}) {
        SDL_SetRenderDrawColor(renderer_, ToByte(layerClear_.r), ToByte(layerClear_.g),
                               ToByte(layerClear_.b), ToByte(layerClear_.a));
        SDL_RenderClear(renderer_);
        layer.sources.clear();
        ++cacheBuilds_;
    }
    DrawRange(list, from, to);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, nullptr);
    // Records the textures just drawn, which PrepareStillLayers checks before it uses the layer
    // again.
    NoteTextureUse(list, from, to, layer.sources);
    layer.end = to;
    layer.valid = true;
    return true;
}

// Updates the settled layer, layers_[0], and the recent one, layers_[1], and returns the one that
// reaches further, or null when neither is valid. Both hold the picture of the list from its start
// up to their end.
SdlRenderer::StillLayer* SdlRenderer::PrepareStillLayers(const DrawList& list, Color clear) {
    RememberFrame(list);
    if (!cacheEnabled_) return nullptr;
    const Vec2 output = OutputSize();
    const int width = static_cast<int>(output.x), height = static_cast<int>(output.y);
    if (width != layerWidth_ || height != layerHeight_) {
        DropStillLayers();
        layerWidth_ = width;
        layerHeight_ = height;
    }
    const ListPosition same = history_.front();
    // A layer stands while the list up to its end, its textures and the clear colour are
    // unchanged. One that reaches past the common part shows something that is no longer so.
    for (StillLayer& layer : layers_)
        if (layer.valid &&
            (!(clear == layerClear_) || same < layer.end || !TexelsUnchanged(layer.sources)))
            layer.valid = false;
    layerClear_ = clear;
    // What stayed the same over the last few frames, and over many.
    const auto stillOver = [&](std::size_t frames) {
        const auto last = history_.begin() + static_cast<long>(std::min(frames, history_.size()));
        // The part still over several frames is the shortest of their common parts: 1200, 300 and
        // 1200 indices into one batch give 300, since what follows changed at least once.
        return AtStepStart(list, *std::min_element(history_.begin(), last));
    };
    const ListPosition recent =
        history_.size() < kRecentFrames ? ListPosition{} : stillOver(kRecentFrames);
    const ListPosition settled =
        history_.size() < kSettledFromFrames ? ListPosition{} : stillOver(kSettledFrames);

    StillLayer& low = layers_[0];
    StillLayer& high = layers_[1];
    bool ok = true;
    if (low.valid && low.end < settled) {
        ok = DrawIntoLayer(low, nullptr, list, low.end, settled);
    } else if (!low.valid && Worth(list, {}, settled, kLayerFromShare)) {
        // From the recent layer when it holds less; from nothing only when the recent
        // layer has to be drawn again anyway, so no frame draws the background twice.
        if (high.valid && high.end <= settled)
            ok = DrawIntoLayer(low, &high, list, high.end, settled);
        else if (!high.valid)
            ok = DrawIntoLayer(low, nullptr, list, {}, settled);
    }
    if (!ok) low.valid = false;
    ok = true;
    const ListPosition base = low.valid ? low.end : ListPosition{};
    if (high.valid && high.end < recent) {
        ok = DrawIntoLayer(high, nullptr, list, high.end, recent);
    } else if (!high.valid &&
               Worth(list, base, recent, low.valid ? kRecentLayerFromShare : kLayerFromShare)) {
        // With the settled layer as base, just what lies between the two is drawn: if it ends at
        // the start of batch 2 and recent at the start of batch 5, batches 2 to 4.
        ok = DrawIntoLayer(high, low.valid ? &low : nullptr, list, base, recent);
    }
    if (!ok) high.valid = false;
    if (high.valid && (!low.valid || low.end <= high.end)) return &high;
    if (low.valid) return &low;
    return nullptr;
}

// ---- drawing only what changed ----

namespace {
// Share of the output past which drawing the changed rectangles costs about what drawing the
// frame whole does.
constexpr double kChangedShare = 0.4;
}  // namespace

// Fills damage_ with what differs from the last frame and returns whether that is small enough to
// be worth drawing alone. Triangles of both lists count, since the old ones have to be painted
// over as well as the new ones drawn.
bool SdlRenderer::FindChangedArea(const DrawList& list, Color clear) {
    damage_.Clear();
    const Vec2 output = OutputSize();
    const int width = static_cast<int>(output.x), height = static_cast<int>(output.y);
    // layerClear_ still holds the last frame's clear colour at this point. If that, the size or a
    // texture's texels changed, or the output's content is not known, comparing the lists alone
    // would miss changes.
    if (!cacheEnabled_ || !inRuns_ || !outputKnown_ || !hasPrevious_ || !(clear == layerClear_) ||
        width != knownWidth_ || height != knownHeight_ || !TexturesUnchanged())
        return false;
    const ListPosition same = CommonPrefix(list, previous_);
    const ListTails tails = CommonSuffix(list, previous_, same);
    // When the lists are not built alike nothing was added, so the triangles of both between their
    // common start and common end go in instead.
    if (!AddChangedPairs(list, same, tails)) {
        AddTriangleBoxes(list, same, tails.a);
        AddTriangleBoxes(previous_, same, tails.b);
    }
    return static_cast<double>(damage_.Area()) <=
           kChangedShare * static_cast<double>(width) * static_cast<double>(height);
}

PixelBox SdlRenderer::ClipBox(const DrawList& list, std::size_t batch) const {
    const PixelBox output{0, 0, knownWidth_, knownHeight_};
    if (batch >= list.clips.size() || !list.clips[batch].on) return output;
    const Rect& r = list.clips[batch].rect;
    // The whole pixels ApplyClip lets through.
    const PixelBox clip{static_cast<int>(std::floor(r.xMin())),
                        static_cast<int>(std::floor(outputHeight_ - r.yMax())),
                        static_cast<int>(std::ceil(r.xMax())),
                        static_cast<int>(std::ceil(outputHeight_ - r.yMin()))};
    return clip.Intersection(output);
}

// The smallest box round the vertices, widened and cut to bounds; no indices give an empty box.
// Vertices from 10.4 to 20.2 give 9 to 22: floor 10 less 1, ceil 21 plus 1.
PixelBox SdlRenderer::BoxOf(const std::uint32_t* begin, const std::uint32_t* end,
                            const PixelBox& bounds) const {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    for (const std::uint32_t* v = begin; v != end; ++v) {
        const SDL_FPoint p = vertices_[*v].position;
        x0 = first ? p.x : std::min(x0, p.x);
        y0 = first ? p.y : std::min(y0, p.y);
        x1 = first ? p.x : std::max(x1, p.x);
        y1 = first ? p.y : std::max(y1, p.y);
        first = false;
    }
    if (first) return {};
    // A pixel of margin: the rasteriser truncates, the copies snap to whole pixels.
    const auto floorOf = [](float c) { return Truncated(std::floor(c)) - 1; };
    const auto ceilOf = [](float c) { return Truncated(std::ceil(c)) + 1; };
    return PixelBox{floorOf(x0), floorOf(y0), ceilOf(x1), ceilOf(y1)}.Intersection(bounds);
}

bool SdlRenderer::AddChangedPairs(const DrawList& list, ListPosition from, const ListTails& tails) {
    // Two changes far apart (a star low in the list, a marker high in it) leave everything
    // between them alike: when the lists between are built alike (batch for batch, the same
    // texture, clip and number of indices), only the triangles that differ count.
    if (tails.a.batch != tails.b.batch || tails.a.index != tails.b.index) return false;
    const DrawList::ClipRect none;
    for (std::size_t b = from.batch; b <= tails.a.batch && b < list.batches.size(); ++b) {
        if (b >= previous_.batches.size()) return false;
        const Mesh& x = list.batches[b];
        const Mesh& y = previous_.batches[b];
        const auto& xClip = b < list.clips.size() ? list.clips[b] : none;
        const auto& yClip = b < previous_.clips.size() ? previous_.clips[b] : none;
        if (x.texture != y.texture || !(xClip == yClip) || x.indices.size() != y.indices.size())
            return false;
    }
    // Nothing is added until the checks above have passed for the whole range, so a false answer
    // leaves damage_ as it was.
    for (std::size_t b = from.batch; b <= tails.a.batch && b < list.batches.size(); ++b) {
        const Mesh& x = list.batches[b];
        const Mesh& y = previous_.batches[b];
        const std::size_t size = x.indices.size() / 3 * 3;
        const std::size_t first = b == from.batch ? std::min(from.index, size) : 0;
        const std::size_t last = b == tails.a.batch ? std::min(tails.a.index, size) : size;
        differing_.clear();
        for (std::size_t t = first; t < last; t += 3) {
            bool same = true;
            for (std::size_t k = 0; k < 3 && same; ++k) {
                const std::uint32_t v = x.indices[t + k], w = y.indices[t + k];
                // Vertices are compared by their bytes rather than by index number. An index out
                // of range counts as a difference, and AddBoxOfTriangle then leaves that triangle
                // out.
                same = v < x.vertices.size() && w < y.vertices.size() &&
                       std::memcmp(&x.vertices[v], &y.vertices[w], sizeof(Vertex)) == 0;
            }
            if (!same) differing_.push_back(t);
        }
        if (differing_.empty()) continue;
        for (const DrawList* frame : {&list, static_cast<const DrawList*>(&previous_)}) {
            const Mesh& mesh = frame->batches[b];
            ConvertVertices(mesh, outputHeight_);
            const PixelBox bounds = ClipBox(*frame, b);
            for (const std::size_t t : differing_)
                AddBoxOfTriangle(mesh.indices.data() + t, bounds);
        }
    }
    return true;
}

void SdlRenderer::AddBoxOfTriangle(const std::uint32_t* triangle, const PixelBox& bounds) {
    if (triangle[0] < vertices_.size() && triangle[1] < vertices_.size() &&
        triangle[2] < vertices_.size())
        damage_.Add(BoxOf(triangle, triangle + 3, bounds));
}

void SdlRenderer::AddTriangleBoxes(const DrawList& list, ListPosition from, ListPosition to) {
    for (std::size_t b = from.batch; b < list.batches.size() && b <= to.batch; ++b) {
        const Mesh& mesh = list.batches[b];
        const std::size_t size = mesh.indices.size() / 3 * 3;
        const std::size_t first = b == from.batch ? std::min(from.index, size) : 0;
        const std::size_t last = b == to.batch ? std::min(to.index, size) : size;
        if (first >= last) continue;
        ConvertVertices(mesh, outputHeight_);
        const PixelBox bounds = ClipBox(list, b);
        for (std::size_t t = first; t < last; t += 3)
            AddBoxOfTriangle(mesh.indices.data() + t, bounds);
    }
}

// Lists the drawing steps from a place onward in three arrays of equal length: where a step's
// indices lie, the box it paints and whether a clip may cut it. The splitting has to match
// DrawTexturedInRuns and DrawInRuns; a step that ended elsewhere could make a partial draw paint
// other pixels than a whole one.
void SdlRenderer::CollectSteps(const DrawList& list, ListPosition from) {
    stepPlaces_.clear();
    stepBoxes_.clear();
    stepClippable_.clear();
    batchVertices_.resize(list.batches.size());
    batchPixels_.resize(list.batches.size());
    for (std::size_t b = from.batch; b < list.batches.size(); ++b) {
        const Mesh& mesh = list.batches[b];
        const std::size_t size = mesh.indices.size() / 3 * 3;
        const std::size_t first = b == from.batch ? std::min(from.index, size) : 0;
        if (first >= size) continue;
        SDL_Texture* texture = mesh.texture ? TextureFor(mesh.texture) : nullptr;
        if (mesh.texture && !texture) continue;  // drawn as nothing
        ConvertVertices(mesh, outputHeight_);
        const PixelBox bounds = ClipBox(list, b);
        int w = 0, h = 0;
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        const std::uint32_t* const indices = mesh.indices.data();
        // Steps as drawing takes them: a textured rectangle (two triangles) or one triangle;
        // untextured, a rectangle of one colour (two triangles, with any empty ones between)
        // or one triangle.
        for (std::size_t t = first; t < size;) {
            std::size_t next = t + 3;
            const std::uint32_t* tri = indices + t;
            // A clip cuts triangles, filled rectangles and prepared copies exactly: the
            // rasteriser works out every pixel on its own. A stretched copy is not: clipped,
            // SDL stretches the part shown afresh, from other texels.
            bool clippable = true;
            if (texture) {
                SDL_FRect destination, source;
                int flip = 0;
                if (t + 3 < size && IsTexturedRect(tri, tri + 3, destination, source, flip, w, h)) {
                    next = t + 6;
                    const float left = std::floor(destination.x), top = std::floor(destination.y);
                    const SDL_FRect snapped{left, top,
                                            std::floor(destination.x + destination.w) - left,
                                            std::floor(destination.y + destination.h) - top};
                    // A 32 by 32 source drawn at 50 by 50 is stretched and, at 2500 pixels, not
                    // prepared, so it cannot be cut. At 100 by 100 it is prepared and can be.
                    const bool stretched = std::lround(source.w) != std::lround(snapped.w) ||
                                           std::lround(source.h) != std::lround(snapped.h);
                    clippable = !stretched || Prepares(snapped);
                }
            } else if (Cross(pixels_[tri[0]], pixels_[tri[1]], pixels_[tri[2]]) != 0) {
                // DrawInRuns skips triangles without area while one waits, so the partner is
                // looked for beyond them, and on a match they join the step.
                std::size_t u = t + 3;
                while (u < size && Cross(pixels_[indices[u]], pixels_[indices[u + 1]],
                                         pixels_[indices[u + 2]]) == 0)
                    u += 3;
                SDL_Rect rect;
                if (u < size && IsRect(tri, indices + u, rect)) next = u + 3;
            } else {
                stepPlaces_.push_back({b, t, next});
                stepBoxes_.push_back({});  // draws nothing
                stepClippable_.push_back(0);
                t = next;
                continue;
            }
            stepPlaces_.push_back({b, t, next});
            stepBoxes_.push_back(BoxOf(tri, indices + next, bounds));
            stepClippable_.push_back(clippable ? 1 : 0);
            t = next;
        }
        // Kept for drawing, in each rectangle the batch reaches.
        vertices_.swap(batchVertices_[b]);
        // Swapping avoids a copy and leaves the batch's earlier storage in the scratch arrays for
        // reuse. For a textured batch pixels_ was not filled, and its drawing path does not read
        // it.
        pixels_.swap(batchPixels_[b]);
    }
}

bool SdlRenderer::DrawChanged(const DrawList& list, const StillLayer* still, Color clear) {
    CollectSteps(list, still ? still->end : ListPosition{});
    if (!damage_.Close(stepBoxes_, stepClippable_, taken_)) return false;
    const double output = static_cast<double>(knownWidth_) * static_cast<double>(knownHeight_);
    // Tested again because this is the region after Close, not the one FindChangedArea measured.
    if (static_cast<double>(damage_.Area()) > kChangedShare * output) return false;
    // What lies under the steps: the still layer, or the clear colour.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // What lies below is put back by replacement. Blending it, or leaving last frame's pixels,
    // would let translucent steps add to what they painted before.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b),
                           ToByte(clear.a));
    for (const PixelBox& box : damage_.Boxes()) {
        const SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        ++stats_.drawCalls;
        if (still)
            SDL_RenderCopy(renderer_, still->texture, &r, &r);
        else
            SDL_RenderFillRect(renderer_, &r);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    DrawTakenSteps(list);
    stats_.pixels = damage_.Area();
    ++damageDraws_;
    return true;
}

void SdlRenderer::DrawTakenSteps(const DrawList& list) {
    // Rectangle by rectangle (they do not overlap), each step touching it in order, cut to
    // it; consecutive steps of a batch are drawn together, as drawing the batch whole does.
    for (const PixelBox& box : damage_.Boxes()) {
        for (std::size_t s = 0; s < stepPlaces_.size(); ++s) {
            if (taken_[s] == DamageRegion::kNot || !stepBoxes_[s].Overlaps(box)) continue;
            const StepPlace& first = stepPlaces_[s];
            // The run grows while steps are adjacent in the same batch and touch this box, so one
            // clip and one call to DrawSteps serve them all.
            std::size_t last = s;
            while (last + 1 < stepPlaces_.size() && taken_[last + 1] != DamageRegion::kNot &&
                   stepPlaces_[last + 1].batch == first.batch &&
                   stepPlaces_[last + 1].begin == stepPlaces_[last].end &&
                   stepBoxes_[last + 1].Overlaps(box))
                ++last;
            const PixelBox part = box.Intersection(ClipBox(list, first.batch));
            const SDL_Rect r{part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0};
            SDL_RenderSetClipRect(renderer_, &r);
            // The drawing methods read the scratch arrays, so the batch's saved vertices are lent
            // to them and swapped back afterwards, as another box may need them again.
            vertices_.swap(batchVertices_[first.batch]);
            pixels_.swap(batchPixels_[first.batch]);
            DrawSteps(list.batches[first.batch], s, last);
            vertices_.swap(batchVertices_[first.batch]);
            pixels_.swap(batchPixels_[first.batch]);
            s = last;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Both ends are step boundaries, so rectangles are paired here as in a whole draw. CollectSteps
// makes no steps for a batch whose texture is gone, so a null texture here means an untextured
// batch.
void SdlRenderer::DrawSteps(const Mesh& mesh, std::size_t firstStep, std::size_t lastStep) {
    SDL_Texture* texture = mesh.texture ? TextureFor(mesh.texture) : nullptr;
    const std::uint32_t* begin = mesh.indices.data() + stepPlaces_[firstStep].begin;
    const std::uint32_t* end = mesh.indices.data() + stepPlaces_[lastStep].end;
    if (texture)
        DrawTexturedInRuns(texture, mesh.texture, begin, end);
    else
        DrawInRuns(begin, end);
}

// Notes each texture in the list once, with its version. A missing one is noted as version 0, the
// value TexturesUnchanged uses for it too, so a texture still missing counts as unchanged.
void SdlRenderer::RememberTextures(const DrawList& list) {
    frameTextures_.clear();
    auto& registry = TextureRegistry::Shared();
    for (const Mesh& mesh : list.batches) {
        if (mesh.texture == 0 ||
            std::any_of(frameTextures_.begin(), frameTextures_.end(),
                        [&](const auto& seen) { return seen.first == mesh.texture; }))
            continue;
        const TexturePixels* pixels = registry.Get(mesh.texture);
        frameTextures_.emplace_back(mesh.texture, pixels ? pixels->version : 0);
    }
}

bool SdlRenderer::TexturesUnchanged() const {
    auto& registry = TextureRegistry::Shared();
    return std::all_of(frameTextures_.begin(), frameTextures_.end(), [&](const auto& seen) {
        const TexturePixels* pixels = registry.Get(seen.first);
        return (pixels ? pixels->version : 0) == seen.second;
    });
}

// Returns the SDL texture with current texels, creating or updating it as needed, or null for a
// page that is gone or has no size, or when creation fails. A change of page size or a release
// destroys the texture, so callers ask again rather than keep the pointer.
SDL_Texture* SdlRenderer::TextureFor(TextureId id) {
    auto& registry = TextureRegistry::Shared();
    TexturePixels* pixels = registry.Get(id);
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) return nullptr;
    CachedTexture& cached = textures_[id];
    if (cached.texture && cached.version == pixels->version) return cached.texture;
    if (cached.texture && (cached.width != pixels->width || cached.height != pixels->height)) {
        SDL_DestroyTexture(cached.texture);
        cached.texture = nullptr;
    }
    TexelRect changed{0, 0, pixels->width, pixels->height};
    // The rectangle starts as the whole page, and ChangedSince may narrow it to what differs from
    // the cached version. When it answers false the whole page is sent.
    if (cached.texture && !pixels->ChangedSince(cached.version, changed))
        changed = {0, 0, pixels->width, pixels->height};
    if (!cached.texture) {
        cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, pixels->width, pixels->height);
        if (!cached.texture) {
            textures_.erase(id);
            return nullptr;
        }
        cached.width = pixels->width;
        cached.height = pixels->height;
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
    }
    if (changed.width > 0 && changed.height > 0) {
        pixels = registry.Resident(id);  // a copy that went is written again first
        const SDL_Rect area{changed.x, changed.y, changed.width, changed.height};
        // Byte offset of the rectangle's first texel: in a page 512 wide, (10, 2) gives (2 * 512 +
        // 10) * 4 = 4136. The pitch below is the page's full row, since the rectangle's rows lie
        // that far apart.
        const std::size_t offset =
            (static_cast<std::size_t>(changed.y) * static_cast<std::size_t>(pixels->width) +
             static_cast<std::size_t>(changed.x)) *
            4;
        SDL_UpdateTexture(cached.texture, &area, pixels->rgba.data() + offset, pixels->width * 4);
        ++uploads_;
        uploadedTexels_ +=
            static_cast<std::uint64_t>(changed.width) * static_cast<std::uint64_t>(changed.height);
        if (changed.width == pixels->width && changed.height == pixels->height)
            registry.Uploaded(id);
    }
    cached.version = pixels->version;
    return cached.texture;
}

void SdlRenderer::DropReleasedTextures() {
    auto& registry = TextureRegistry::Shared();
    for (auto it = prepared_.begin(); it != prepared_.end();) {
        const TexturePixels* pixels = registry.Get(it->key.texture);
        // The version is part of the key, so a copy of older texels would not be found again and
        // would just use up the budget.
        if (pixels && pixels->version == it->key.version) {
            ++it;
            continue;
        }
        const auto at = it - prepared_.begin();
        DropPrepared(it);
        // Erasing moved the later entries down, so the next one now stands at the same index.
        it = prepared_.begin() + at;
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (registry.Get(it->first)) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = textures_.erase(it);
    }
}

// Copies the output as rows without padding, four bytes to a pixel. A failed read gives a default
// FrameImage rather than a partly filled one.
FrameImage SdlRenderer::ReadPixels() {
    FrameImage image;
    const Vec2 size = OutputSize();
    image.width = static_cast<int>(size.x);
    image.height = static_cast<int>(size.y);
    image.rgba.resize(static_cast<std::size_t>(image.width) *
                      static_cast<std::size_t>(image.height) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             image.width * 4) != 0)
        return {};
    return image;
}

}  // namespace Lexora::Platform::Sdl
