#pragma once
// CPU-side textures (RGBA, 8 bits per channel, rows top to bottom) that graphics create -
// glyph atlases, gradients - and the renderer uploads. Each texture carries a version that
// grows with every change, so the renderer re-uploads only what changed.

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "platform/Graphic.h"

namespace Lexora::Platform {

struct TexturePixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t version = 0;
};

class TextureRegistry {
public:
    /// The process-wide registry (textures are shared by every engine of a process).
    static TextureRegistry& Shared();

    TextureId Create(int width, int height);
    TexturePixels* Get(TextureId id);
    /// Marks a texture changed after its pixels were written.
    void Touch(TextureId id);
    void Release(TextureId id);
    template <typename F>
    void ForEach(F&& visit) {
        for (auto& [id, tex] : textures_) visit(id, tex);
    }

private:
    std::map<TextureId, TexturePixels> textures_;
    TextureId next_ = 1;
};

}  // namespace Lexora::Platform
