// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CPU-side textures (RGBA, 8 bits per channel, rows top to bottom) that graphics create -
// glyph atlases, rasterised shapes - and the renderer uploads. Each texture carries a
// version that grows with every change, and remembers the rectangles of its latest changes,
// so a renderer that is a few versions behind uploads only the part that changed (a new
// glyph in a page, not the whole page). A texture whose pixels can be made again (a picture
// of its own, rasterised from a sprite) lets its copy here go once a renderer has taken a
// whole one, and is written again only if another renderer needs it.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "platform/Graphic.h"

namespace Lexora::Platform {

/// A rectangle of texels, rows counted from the top.
struct TexelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct TexturePixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t version = 0;

    /// The texels that changed after the given version, as one bounding rectangle; false when
    /// they are not known (too long ago, or the whole texture changed since): upload it all.
    bool ChangedSince(std::uint64_t since, TexelRect& out) const;

    /// Whether `rgba` holds the pixels (see TextureRegistry::SetRefill).
    bool Resident() const { return !rgba.empty() || width <= 0 || height <= 0; }

private:
    friend class TextureRegistry;
    std::function<void(std::vector<std::uint8_t>&)> refill_;
    struct Change {
        std::uint64_t version;
        TexelRect rect;
    };
    std::deque<Change> changes_;      // the latest partial changes, oldest first
    std::uint64_t wholeVersion_ = 0;  // version of the latest change of the whole texture
};

class TextureRegistry {
public:
    /// The process-wide registry (textures are shared by every engine of a process).
    static TextureRegistry& Shared();

    TextureId Create(int width, int height);
    TexturePixels* Get(TextureId id);
    /// Marks the whole texture changed after its pixels were written.
    void Touch(TextureId id);
    /// Marks one rectangle of the texture changed.
    void Touch(TextureId id, const TexelRect& rect);
    void Release(TextureId id);

    /// How to write the whole texture's pixels again; from now on its copy here goes once a
    /// renderer has uploaded it whole. For textures that never change after being written.
    void SetRefill(TextureId id, std::function<void(std::vector<std::uint8_t>& rgba)> refill);
    /// The texture with its pixels in `rgba` (written again if they went); null if unknown.
    TexturePixels* Resident(TextureId id);
    /// A renderer has uploaded the whole texture: a copy that can be made again may go.
    void Uploaded(TextureId id);
    std::size_t Count() const { return textures_.size(); }

private:
    std::map<TextureId, TexturePixels> textures_;
    TextureId next_ = 1;
};

}  // namespace Lexora::Platform
