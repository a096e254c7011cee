#include "platform/sdl/SdlRenderer.h"

#include <algorithm>

#include "platform/TextureRegistry.h"

namespace Lexora::Platform::Sdl {

namespace {
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.f, 1.f) * 255.f + 0.5f);
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    // Untextured geometry blends only with the draw blend mode set.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, cached] : textures_) SDL_DestroyTexture(cached.texture);
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::Draw(const DrawList& list, Color clear) {
    DropReleasedTextures();
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b),
                           ToByte(clear.a));
    SDL_RenderClear(renderer_);
    const float outputHeight = OutputSize().y;
    for (const Mesh& mesh : list.batches) {
        if (mesh.indices.empty()) continue;
        SDL_Texture* texture = mesh.texture ? TextureFor(mesh.texture) : nullptr;
        if (mesh.texture && !texture) continue;  // a released page: nothing left to draw
        DrawBatch(mesh, texture, outputHeight);
    }
}

void SdlRenderer::DrawBatch(const Mesh& mesh, SDL_Texture* texture, float outputHeight) {
    vertices_.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& v = mesh.vertices[i];
        vertices_[i].position = {v.position.x, outputHeight - v.position.y};
        vertices_[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b),
                              ToByte(v.color.a)};
        vertices_[i].tex_coord = {v.uv.x, v.uv.y};
    }
    const int stride = static_cast<int>(sizeof(SDL_Vertex));
    SDL_RenderGeometryRaw(
        renderer_, texture, &vertices_[0].position.x, stride, &vertices_[0].color, stride,
        &vertices_[0].tex_coord.x, stride, static_cast<int>(vertices_.size()), mesh.indices.data(),
        static_cast<int>(mesh.indices.size()), static_cast<int>(sizeof(std::uint32_t)));
    // The software renderer keeps the vertex tint on the texture for later copies.
    if (texture) SDL_SetTextureColorMod(texture, 255, 255, 255);
}

SDL_Texture* SdlRenderer::TextureFor(TextureId id) {
    TexturePixels* pixels = TextureRegistry::Shared().Get(id);
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) return nullptr;
    CachedTexture& cached = textures_[id];
    if (cached.texture && cached.version == pixels->version) return cached.texture;
    if (cached.texture && (cached.width != pixels->width || cached.height != pixels->height)) {
        SDL_DestroyTexture(cached.texture);
        cached.texture = nullptr;
    }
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
    SDL_UpdateTexture(cached.texture, nullptr, pixels->rgba.data(), pixels->width * 4);
    cached.version = pixels->version;
    ++uploads_;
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
