// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a frame's draw list through an SDL renderer (a window's or a software one on a
// surface). The draw list is in screen pixels with y up; SDL's pixels run y down, so every
// vertex is flipped against the output height here and nowhere else. Textures of the
// shared registry are uploaded on first use and again whenever their version grows.
//
// SDL's software renderer is what headless screenshots and the Xvfb window use, and it is
// slow in two avoidable ways: every blended triangle is drawn into a temporary surface the
// size of its bounding box and blitted, and it tests every pixel of that box. So on a
// software renderer untextured batches are drawn in runs: opaque triangles without blending
// (the same pixels, no temporary surface), translucent ones blended, and pairs of triangles
// that make an axis-aligned rectangle of one colour as a filled rectangle. The rectangle is
// taken in the integer pixel corners the rasteriser itself truncates vertices to, so it
// covers exactly the pixels the two triangles would have.
//
// Most of a frame's pixels are the still background under everything (a full-screen
// gradient, large soft glows), and filling them costs every renderer without a GPU most of
// its frame. So the first triangles of the draw list that stayed the same for a few frames,
// when they cover a good part of the output, are drawn once into a texture of the output's
// size; later frames copy it without blending and draw only the rest over it. The copy has
// exactly the pixels drawing them would give (the same drawing into a picture of the same
// format), so what is seen does not change. The still part ends at the first triangle that
// differs from the last frame, or whose texture's pixels changed under it. Two such layers
// are kept, one for what has been still for long and one on top of it for what has been
// still for a few frames: a letter lit during a drag redraws only what lies above the
// settled layer.
//
// When only a few triangles changed since the last frame (a drifting star, a pulsing tile)
// and the output still holds that frame, only the rectangles around what changed are drawn
// again: each grows until every drawing step touching it lies inside it (DamageRegion), the
// still layer (or the clear colour) is put back there and the steps touching it are drawn in
// order, and a window shows only those rectangles. The pixels are those of the whole frame.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Math.h"
#include "platform/sdl/DamageRegion.h"
#include "platform/sdl/DrawListPrefix.h"
#include "platform/sdl/FrameImage.h"

namespace Lexora::Platform::Sdl {

/// What one Draw asked of SDL: triangles of the draw list and SDL drawing calls made.
struct DrawStats {
    std::size_t triangles = 0;
    std::size_t drawCalls = 0;
    /// Pixels of the output drawn again (all of them, or the changed rectangles).
    long long pixels = 0;
};

class SdlRenderer {
public:
    /// Draws through the given renderer, which the caller keeps alive longer than this object.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Clears the output with the colour and draws every batch in order (nothing is presented).
    void Draw(const DrawList& list, Color clear = Color::Black());
    /// Shows the last frame drawn: only the rectangles it drew again, on a window of the
    /// software renderer, else the whole output.
    void Present();
    /// The output no longer holds the last frame drawn (an exposed or new window surface):
    /// the next frame is drawn whole.
    void ForgetOutput() { outputKnown_ = false; }
    /// The current output as RGBA pixels (call before presenting: presenting may discard it).
    FrameImage ReadPixels();
    /// Output size in pixels.
    Vec2 OutputSize() const;

    /// Number of SDL textures currently held (for tests of the upload cache).
    std::size_t CachedTextureCount() const { return textures_.size(); }
    /// Number of texture uploads (whole or part) since construction.
    std::uint64_t UploadCount() const { return uploads_; }
    /// Texels uploaded since construction: a new glyph uploads its rectangle, not its page.
    std::uint64_t UploadedTexels() const { return uploadedTexels_; }
    /// Stretched copies prepared since construction, and those held now (for tests).
    std::uint64_t PreparedCopiesMade() const { return preparedMade_; }
    std::size_t PreparedCopiesHeld() const { return prepared_.size(); }
    /// Figures of the last Draw.
    const DrawStats& LastDrawStats() const { return stats_; }
    /// Whether SDL draws on the CPU (its software renderer).
    bool IsSoftware() const { return software_; }

    /// Off: every frame is drawn whole (to compare the two in tests). On by default.
    void SetBackgroundCache(bool on);
    /// Times a still layer was drawn from nothing (not from the layer under it), and frames
    /// that started from a still layer (for tests).
    std::uint64_t CacheBuilds() const { return cacheBuilds_; }
    std::uint64_t CacheUses() const { return cacheUses_; }
    /// Frames drawn only where they changed, and the rectangles (y down) the last of them
    /// drew; the rectangles are empty after a frame drawn whole.
    std::uint64_t DamageDraws() const { return damageDraws_; }
    const std::vector<PixelBox>& LastDamage() const;

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t version = 0;
    };
    SDL_Texture* TextureFor(TextureId id);
    void DropReleasedTextures();
    // What an untextured software batch is split into, in painter's order.
    enum class Run { None, Opaque, Translucent };
    void ConvertVertices(const Mesh& mesh, float outputHeight);
    /// Draws the triangles of the list from one place to another (places where a drawing
    /// step starts, see StepStart).
    void DrawRange(const DrawList& list, ListPosition from, ListPosition to);
    void DrawTriangles(SDL_Texture* texture, const std::uint32_t* indices, std::size_t count);
    void DrawWhole(SDL_Texture* texture, const std::uint32_t* begin, const std::uint32_t* end);
    void DrawInRuns(const std::uint32_t* begin, const std::uint32_t* end);
    void DrawTexturedInRuns(SDL_Texture* texture, TextureId id, const std::uint32_t* begin,
                            const std::uint32_t* end);

    // ---- prepared copies ----
    /// A large picture copied stretched and tinted (the common case: backgrounds, panels,
    /// buttons) is stretched and tinted once into a texture of its size on the output, which
    /// is then copied one texel to one pixel: SDL's fast blending copy, exact when clipped.
    struct PreparedKey {
        TextureId texture;
        std::uint64_t version;
        int x, y, w, h;  // texels
        int width, height;
        int flip;
        Uint8 r, g, b;
        bool operator==(const PreparedKey&) const = default;
    };
    struct Prepared {
        PreparedKey key;
        SDL_Texture* texture;
        std::uint64_t used;
    };
    bool Prepares(const SDL_FRect& snapped) const;
    SDL_Texture* PreparedCopy(SDL_Texture* texture, TextureId id, const SDL_Rect& texels,
                              const SDL_FRect& snapped, int flip, SDL_Color colour);
    void DropPreparedOverBudget();
    void DropPrepared(std::vector<Prepared>::iterator it);
    /// The last place at or before `at` in the batch (converted) where a drawing step starts:
    /// drawing up to there and from there on draws what drawing the batch whole does.
    std::size_t StepStart(const Mesh& mesh, SDL_Texture* texture, std::size_t at);

    // ---- the still background ----
    /// A texture of the output's size holding the first triangles of the list.
    struct StillLayer {
        SDL_Texture* texture = nullptr;
        bool valid = false;
        ListPosition end;  // it holds the triangles before this place
        std::vector<TextureUse> sources;
    };
    /// The layer this frame starts from (null: none), brought up to date with the list.
    StillLayer* PrepareStillLayers(const DrawList& list, Color clear);
    void RememberFrame(const DrawList& list);
    ListPosition AtStepStart(const DrawList& list, ListPosition at);
    bool Worth(const DrawList& list, ListPosition from, ListPosition to, double share) const;
    /// Draws the triangles between the places into the layer, over a copy of `base` when
    /// given (from must then be base's end), over the clear colour when `from` is the start.
    bool DrawIntoLayer(StillLayer& layer, const StillLayer* base, const DrawList& list,
                       ListPosition from, ListPosition to);
    void DropStillLayers();

    // ---- drawing only what changed ----
    /// Whether this frame may be drawn only where it differs from the last; if so the
    /// region holds the boxes of the triangles that changed. Before the last frame is
    /// forgotten (PrepareStillLayers).
    bool FindChangedArea(const DrawList& list, Color clear);
    void AddTriangleBoxes(const DrawList& list, ListPosition from, ListPosition to);
    /// Adds the triangles that differ one for one when the changed parts of this frame and
    /// the last are built alike; false when they are not.
    bool AddChangedPairs(const DrawList& list, ListPosition from, const ListTails& tails);
    /// Of a converted batch.
    void AddBoxOfTriangle(const std::uint32_t* triangle, const PixelBox& bounds);
    /// Draws the frame over the last one in the region grown over the steps after `still`.
    bool DrawChanged(const DrawList& list, const StillLayer* still, Color clear);
    /// The drawing steps of the list from a place on (see StepStart), with their boxes.
    void CollectSteps(const DrawList& list, ListPosition from);
    void DrawTakenSteps(const DrawList& list);
    void DrawSteps(const Mesh& mesh, std::size_t firstStep, std::size_t lastStep);
    PixelBox BoxOf(const std::uint32_t* begin, const std::uint32_t* end,
                   const PixelBox& bounds) const;
    PixelBox ClipBox(const DrawList& list, std::size_t batch) const;
    void RememberTextures(const DrawList& list);
    bool TexturesUnchanged() const;
    bool IsTexturedRect(const std::uint32_t* first, const std::uint32_t* second,
                        SDL_FRect& destination, SDL_FRect& source, int& flip, int textureWidth,
                        int textureHeight) const;
    bool IsRect(const std::uint32_t* first, const std::uint32_t* second, SDL_Rect& rect) const;
    void AddTriangle(const std::uint32_t* triangle);
    void AddRect(const SDL_Rect& rect, SDL_Color color);
    void FlushTriangles();
    void FlushRects();
    bool PlainScale() const;
    void ApplyClip(const DrawList::ClipRect& clip, float outputHeight);

    SDL_Renderer* renderer_;
    std::unordered_map<TextureId, CachedTexture> textures_;
    bool software_ = false;
    // Reused between batches to avoid reallocating.
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Point> pixels_;          // vertex positions truncated as SDL does
    std::vector<std::uint32_t> runIndices_;  // triangles of the current run
    Run run_ = Run::None;
    std::vector<SDL_Rect> rects_;  // consecutive rectangles of one colour
    SDL_Color rectColor_{};
    bool inRuns_ = false;
    float outputHeight_ = 0;

    bool cacheEnabled_ = true;
    // Settled (unchanged for many frames) and recent (for a few): when something in the
    // recent part changes, the settled layer is copied instead of drawing it all again.
    StillLayer layers_[2];
    int layerWidth_ = 0, layerHeight_ = 0;
    Uint32 layerFormat_ = SDL_PIXELFORMAT_ARGB8888;
    Color layerClear_;
    DrawList previous_;  // the last frame drawn
    bool hasPrevious_ = false;
    std::deque<ListPosition> history_;  // where each of the latest frames began to differ
    std::uint64_t cacheBuilds_ = 0, cacheUses_ = 0;

    bool outputKnown_ = false;  // the output holds the last frame drawn
    int knownWidth_ = 0, knownHeight_ = 0;
    std::vector<std::pair<TextureId, std::uint64_t>> frameTextures_;  // versions last drawn
    DamageRegion damage_;
    bool damaged_ = false;  // the last frame was drawn only in the region
    struct StepPlace {
        std::size_t batch, begin, end;
    };
    std::vector<StepPlace> stepPlaces_;
    std::vector<PixelBox> stepBoxes_;
    std::vector<char> stepClippable_;
    std::vector<std::size_t> differing_;
    // Each batch's vertices converted (and their pixels), from CollectSteps.
    std::vector<std::vector<SDL_Vertex>> batchVertices_;
    std::vector<std::vector<SDL_Point>>
        batchPixels_;  // drawn clipped it gives the pixels drawn whole
    std::vector<DamageRegion::Take> taken_;
    std::uint64_t damageDraws_ = 0;

    std::vector<Prepared> prepared_;
    long long preparedPixels_ = 0;
    std::uint64_t preparedClock_ = 0;
    // The prepared copies' clock when each of the last few Draws began, oldest first.
    std::array<std::uint64_t, 4> frameClocks_{};
    std::uint64_t preparedMade_ = 0;

    std::uint64_t uploads_ = 0;
    std::uint64_t uploadedTexels_ = 0;
    DrawStats stats_;
};

}  // namespace Lexora::Platform::Sdl
