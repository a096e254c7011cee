// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextureRegistry.h"

#include <algorithm>

namespace Lexora::Platform {

namespace {
// Enough for the glyphs of a new text or the shapes of a new screen between two frames.
constexpr std::size_t kRememberedChanges = 64;
}  // namespace

// Joins the remembered rectangles newer than the given version into one box. True with an empty
// rectangle means the caller is already up to date.
bool TexturePixels::ChangedSince(std::uint64_t since, TexelRect& out) const {
    if (since >= version) {
        out = {};
        return true;
    }
    // Each Touch raises the version by one, so remembered versions are consecutive and a gap after
    // `since` means a change was dropped. After 70 partial changes to a new texture the list holds
    // versions 8 to 71: a caller at 7 gets a rectangle, one at 6 gets false because 8 > 7.
    if (since < wholeVersion_ || changes_.empty() || changes_.front().version > since + 1)
        return false;
    int x0 = width, y0 = height, x1 = 0, y1 = 0;
    for (const Change& c : changes_) {
        if (c.version <= since) continue;
        x0 = std::min(x0, c.rect.x);
        y0 = std::min(y0, c.rect.y);
        x1 = std::max(x1, c.rect.x + c.rect.width);
        y1 = std::max(y1, c.rect.y + c.rect.height);
    }
    out = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    return true;
}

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
    // A renderer that starts from version 0 is below this, so it is told to upload everything.
    tex.wholeVersion_ = 1;
    return id;
}

TexturePixels* TextureRegistry::Get(TextureId id) {
    const auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : &it->second;
}

void TextureRegistry::Touch(TextureId id) {
    if (auto* tex = Get(id)) {
        tex->wholeVersion_ = ++tex->version;
        // The whole-texture change covers the older rectangles.
        tex->changes_.clear();
    }
}

void TextureRegistry::Touch(TextureId id, const TexelRect& rect) {
    auto* tex = Get(id);
    if (!tex) return;
    const int x0 = std::clamp(rect.x, 0, tex->width), y0 = std::clamp(rect.y, 0, tex->height);
    // Clamping from x0 keeps the width from going negative. In a texture 64 wide, x 60 with width
    // 10 is stored as x 60, width 4.
    const int x1 = std::clamp(rect.x + rect.width, x0, tex->width);
    const int y1 = std::clamp(rect.y + rect.height, y0, tex->height);
    tex->changes_.push_back({++tex->version, {x0, y0, x1 - x0, y1 - y0}});
    if (tex->changes_.size() > kRememberedChanges) tex->changes_.pop_front();
}

void TextureRegistry::SetRefill(TextureId id,
                                std::function<void(std::vector<std::uint8_t>&)> refill) {
    if (auto* tex = Get(id)) tex->refill_ = std::move(refill);
}

TexturePixels* TextureRegistry::Resident(TextureId id) {
    TexturePixels* tex = Get(id);
    if (tex && !tex->Resident() && tex->refill_) {
        tex->refill_(tex->rgba);
        // Whatever size the refill leaves, the buffer ends at four bytes per texel.
        tex->rgba.resize(static_cast<std::size_t>(tex->width) *
                         static_cast<std::size_t>(tex->height) * 4);
    }
    return tex;
}

void TextureRegistry::Uploaded(TextureId id) {
    // Without a refill these pixels could not be made again, so they stay.
    if (TexturePixels* tex = Get(id); tex && tex->refill_) {
        tex->rgba.clear();
        tex->rgba.shrink_to_fit();
    }
}

void TextureRegistry::Release(TextureId id) {
    textures_.erase(id);
}

}  // namespace Lexora::Platform
