#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/TextureRegistry.h"

namespace Lexora::Platform::Sdl {

namespace {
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
    for (auto& [id, cached] : textures_) SDL_DestroyTexture(cached.texture);
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::Draw(const DrawList& list, Color clear) {
    DropReleasedTextures();
    stats_ = {};
    outputHeight_ = OutputSize().y;
    // Runs rely on the rasteriser's own pixel corners, known only without render scaling.
    inRuns_ = software_ && PlainScale();
    for (const Mesh& mesh : list.batches) stats_.triangles += mesh.indices.size() / 3;
    ListPosition from;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (const StillLayer* still = PrepareStillLayers(list, clear)) {
        ++cacheUses_;
        ++stats_.drawCalls;
        SDL_RenderCopy(renderer_, still->texture, nullptr, nullptr);
        from = still->end;
    } else {
        SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b),
                               ToByte(clear.a));
        SDL_RenderClear(renderer_);
    }
    DrawRange(list, from, EndOf(list));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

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
        if (inRuns_ && !texture)
            DrawInRuns(begin, end);
        else if (software_ && texture)
            DrawTexturedInRuns(texture, begin, end);
        else
            DrawWhole(texture, begin, end);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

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
    if ((x1 > x0) != (u1 > u0)) flip |= SDL_FLIP_HORIZONTAL;
    if ((y1 > y0) != (v1 > v0)) flip |= SDL_FLIP_VERTICAL;
    destination = {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    const float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
    source = {std::min(u0, u1) * w, std::min(v0, v1) * h, std::abs(u1 - u0) * w,
              std::abs(v1 - v0) * h};
    return true;
}

// SDL's software renderer draws a textured triangle through a routine whose fixed-point
// arithmetic breaks down on triangles the size of the screen; rectangles are copied
// instead, with the quad's colour as the texture's colour and alpha modulation.
void SdlRenderer::DrawTexturedInRuns(SDL_Texture* texture, const std::uint32_t* begin,
                                     const std::uint32_t* end) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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
            const SDL_FRect snapped{left, top, std::floor(destination.x + destination.w) - left,
                                    std::floor(destination.y + destination.h) - top};
            SDL_RenderCopyExF(renderer_, texture, &texels, &snapped, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            t += 3;
            continue;
        }
        runIndices_.insert(runIndices_.end(), t, t + 3);
    }
    flush();
}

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
    FlushTriangles();
    FlushRects();
}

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
            t += t + 3 != end && IsTexturedRect(t, t + 3, destination, source, flip, w, h) ? 6 : 3;
        }
        return start;
    }
    const std::uint32_t* pending = nullptr;
    for (const std::uint32_t* t = begin; t != end; t += 3) {
        const auto here = static_cast<std::size_t>(t - begin);
        if (here > at) break;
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
constexpr double kRecentLayerFromShare = 0.25;
// Drawn frames a part of the list must stay the same for to count as recent, and settled:
// the settled layer is put below whatever changed in the last second of drawn frames (the
// letters lit during a drag), once there are a few frames to go by.
constexpr std::size_t kRecentFrames = 2;
constexpr std::size_t kSettledFrames = 60;
constexpr std::size_t kSettledFromFrames = 10;
}  // namespace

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
    NoteTextureUse(list, from, to, layer.sources);
    layer.end = to;
    layer.valid = true;
    return true;
}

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
    for (StillLayer& layer : layers_)
        if (layer.valid &&
            (!(clear == layerClear_) || same < layer.end || !TexelsUnchanged(layer.sources)))
            layer.valid = false;
    layerClear_ = clear;
    // What stayed the same over the last few frames, and over many.
    const auto stillOver = [&](std::size_t frames) {
        const auto last = history_.begin() + static_cast<long>(std::min(frames, history_.size()));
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
        ok = DrawIntoLayer(high, low.valid ? &low : nullptr, list, base, recent);
    }
    if (!ok) high.valid = false;
    if (high.valid && (!low.valid || low.end <= high.end)) return &high;
    if (low.valid) return &low;
    return nullptr;
}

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
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (registry.Get(it->first)) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = textures_.erase(it);
    }
}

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
