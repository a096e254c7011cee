// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comparing the start (and the end) of two frames' draw lists, for a renderer that keeps the still
// part of a picture (the first triangles, unchanged since earlier frames) in a texture: where two
// lists begin to differ, how much of the output a part of a list covers, and whether the
// texels a part was drawn from have changed since.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Math.h"

namespace Lexora::Platform::Sdl {

/// A place in a draw list: every batch before `batch` and the first `index` indices of it.
struct ListPosition {
    std::size_t batch = 0, index = 0;
    auto operator<=>(const ListPosition&) const = default;
};

/// The end of the list.
inline ListPosition EndOf(const DrawList& list) {
    return {list.batches.size(), 0};
}

/// The first triangle where the two lists differ (in texture, indices or the vertices
/// they name); the end of both when they are the same.
ListPosition CommonPrefix(const DrawList& a, const DrawList& b);

/// Places from which two lists end alike: from `a` on the first list has the triangles the
/// second has from `b` on (texture, clip and vertices alike), and neither is before `floor`
/// (the end of their common start).
struct ListTails {
    ListPosition a, b;
};
ListTails CommonSuffix(const DrawList& a, const DrawList& b, ListPosition floor);

/// Pixels of an output of that size covered by the triangles between the two places, counted
/// roughly (half of each triangle's bounding box on the output).
double CoveredArea(const DrawList& list, ListPosition from, ListPosition to, Vec2 output);

/// A texture some triangles were drawn from: the version drawn and the texels read (the
/// bounding box of each picture drawn, so new pictures between them are told apart).
struct TextureUse {
    struct Box {
        int x0, y0, x1, y1;
    };
    TextureId id = 0;
    std::uint64_t version = 0;
    std::vector<Box> boxes;
};

/// Adds the textures (and the texels of them) the triangles between the places read.
void NoteTextureUse(const DrawList& list, ListPosition from, ListPosition to,
                    std::vector<TextureUse>& uses);

/// Whether the texels read are as they were drawn (a texture may have changed elsewhere: a
/// shared page gets new pictures); brings the versions up to date when they are.
bool TexelsUnchanged(std::vector<TextureUse>& uses);

}  // namespace Lexora::Platform::Sdl
