#include "platform/TextureRegistry.h"

namespace Lexora::Platform {

TextureRegistry& TextureRegistry::Shared() {
    static TextureRegistry registry;
    return registry;
}

TextureId TextureRegistry::Create(int width, int height) {
    const TextureId id = next_++;
    auto& tex = textures_[id];
    tex.width = width;
    tex.height = height;
    tex.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    tex.version = 1;
    return id;
}

TexturePixels* TextureRegistry::Get(TextureId id) {
    const auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : &it->second;
}

void TextureRegistry::Touch(TextureId id) {
    if (auto* tex = Get(id)) ++tex->version;
}

void TextureRegistry::Release(TextureId id) {
    textures_.erase(id);
}

}  // namespace Lexora::Platform
