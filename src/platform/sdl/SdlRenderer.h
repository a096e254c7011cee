#pragma once
// Draws a frame's draw list through an SDL renderer (a window's or a software one on a
// surface). The draw list is in screen pixels with y up; SDL's pixels run y down, so every
// vertex is flipped against the output height here and nowhere else. Textures of the
// shared registry are uploaded on first use and again whenever their version grows.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Math.h"
#include "platform/sdl/FrameImage.h"

namespace Lexora::Platform::Sdl {

class SdlRenderer {
public:
    /// Draws through the given renderer, which the caller keeps alive longer than this object.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Clears the output with the colour and draws every batch in order (nothing is presented).
    void Draw(const DrawList& list, Color clear = Color::Black());
    /// The current output as RGBA pixels (call before presenting: presenting may discard it).
    FrameImage ReadPixels();
    /// Output size in pixels.
    Vec2 OutputSize() const;

    /// Number of SDL textures currently held (for tests of the upload cache).
    std::size_t CachedTextureCount() const { return textures_.size(); }
    /// Number of texture uploads since construction.
    std::uint64_t UploadCount() const { return uploads_; }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t version = 0;
    };
    SDL_Texture* TextureFor(TextureId id);
    void DropReleasedTextures();
    void DrawBatch(const Mesh& mesh, SDL_Texture* texture, float outputHeight);

    SDL_Renderer* renderer_;
    std::unordered_map<TextureId, CachedTexture> textures_;
    std::vector<SDL_Vertex> vertices_;  // reused between batches to avoid reallocating
    std::uint64_t uploads_ = 0;
};

}  // namespace Lexora::Platform::Sdl
