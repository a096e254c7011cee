// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/DrawListPrefix.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/TextureRegistry.h"

namespace Lexora::Platform::Sdl {

namespace {
// Compares two draw lists triangle by triangle from both ends, and records which texels a range of
// triangles reads. CommonPrefix finds where the lists start to differ; CommonSuffix takes that
// place as its floor, so the common end cannot run into the common start. NoteTextureUse stores a
// version and texel boxes for each registered texture in a range, and TexelsUnchanged later checks
// them against the shared TextureRegistry.
template <typename T>
bool SameItems(const std::vector<T>& a, const std::vector<T>& b) {
    // data() of an empty vector may be null, which memcmp must not be given even for zero bytes.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameVertex(const Vertex& a, const Vertex& b) {
    // Bytes are compared, not values: 0.0f and -0.0f count as different, while a NaN with the same
    // bits counts as equal.
    return std::memcmp(&a, &b, sizeof(Vertex)) == 0;
}

// The indices of a batch between two places.
std::pair<std::size_t, std::size_t> Span(const DrawList& list, std::size_t batch, ListPosition from,
                                         ListPosition to) {
    // Drops an incomplete triangle at the end: 8 indices count as 6.
    const std::size_t size = list.batches[batch].indices.size() / 3 * 3;
    const std::size_t first = batch == from.batch ? std::min(from.index, size) : 0;
    const std::size_t last = batch == to.batch ? std::min(to.index, size) : size;
    // When `from` lies after `to` in one batch, the span comes out empty instead of reversed.
    return {first, std::max(first, last)};
}
// Boxes are half open, so two that merely share an edge do not overlap.
bool Overlap(const TextureUse::Box& a, const TextureUse::Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
}  // namespace

ListPosition CommonPrefix(const DrawList& a, const DrawList& b) {
    const std::size_t batches = std::min(a.batches.size(), b.batches.size());
    for (std::size_t i = 0; i < batches; ++i) {
        const Mesh& x = a.batches[i];
        const Mesh& y = b.batches[i];
        // A batch with no entry in clips is compared as if it had a default ClipRect.
        const DrawList::ClipRect none;
        const auto& xClip = i < a.clips.size() ? a.clips[i] : none;
        const auto& yClip = i < b.clips.size() ? b.clips[i] : none;
        // Texture and clip apply to the whole batch, so a difference in either makes its first
        // triangle the first to differ.
        if (x.texture != y.texture || !(xClip == yClip)) return {i, 0};
        if (SameItems(x.indices, y.indices) && SameItems(x.vertices, y.vertices)) continue;
        // The same triangles: the same indices naming the same vertices.
        const std::size_t indices = std::min(x.indices.size(), y.indices.size()) / 3 * 3;
        // Steps by whole triangles. An index outside either vertex array counts as a difference,
        // so no vertex is read out of bounds.
        std::size_t t = 0;
        for (; t < indices; t += 3) {
            bool same = true;
            for (std::size_t k = 0; k < 3 && same; ++k) {
                const std::uint32_t v = x.indices[t + k];
                same = v == y.indices[t + k] && v < x.vertices.size() && v < y.vertices.size() &&
                       SameVertex(x.vertices[v], y.vertices[v]);
            }
            if (!same) break;
        }
        // With 6 indices against 9 and the first 6 alike, this gives {i, 6}: the end of the
        // shorter batch and the start of the longer one's extra triangle.
        return {i, t};
    }
    // If one list has more batches, they differ from the first batch the other lacks.
    return a.batches.size() == b.batches.size() ? EndOf(a) : ListPosition{batches, 0};
}

namespace {
// The index values may differ as long as the vertices they name are alike, so a triangle still
// matches after others were inserted before it and its vertices were renumbered.
bool SameTriangle(const Mesh& x, std::size_t i, const Mesh& y, std::size_t j) {
    for (std::size_t k = 0; k < 3; ++k) {
        const std::uint32_t v = x.indices[i + k], w = y.indices[j + k];
        if (v >= x.vertices.size() || w >= y.vertices.size() ||
            !SameVertex(x.vertices[v], y.vertices[w]))
            return false;
    }
    return true;
}
}  // namespace

ListTails CommonSuffix(const DrawList& a, const DrawList& b, ListPosition floor) {
    ListTails tails{EndOf(a), EndOf(b)};
    const DrawList::ClipRect none;
    // Pairs batches from the back, so their numbers may differ between the lists; the batch
    // holding the floor is the earliest looked at.
    for (std::size_t na = a.batches.size(), nb = b.batches.size();
         na > floor.batch && nb > floor.batch; --na, --nb) {
        const Mesh& x = a.batches[na - 1];
        const Mesh& y = b.batches[nb - 1];
        const auto& xClip = na - 1 < a.clips.size() ? a.clips[na - 1] : none;
        const auto& yClip = nb - 1 < b.clips.size() ? b.clips[nb - 1] : none;
        if (x.texture != y.texture || !(xClip == yClip)) break;
        const std::size_t lowA = na - 1 == floor.batch ? floor.index : 0;
        const std::size_t lowB = nb - 1 == floor.batch ? floor.index : 0;
        std::size_t ia = x.indices.size() / 3 * 3, ib = y.indices.size() / 3 * 3;
        // The test for three indices above the floor also keeps ia - 3 and ib - 3 from wrapping
        // below zero. Say one batch holds triangles P Q R in `a` and P X Q R in `b`, with the
        // floor at index 3: R and Q match, ia goes 9, 6, 3 and ib 12, 9, 6, and the loop stops at
        // the floor. What is left between floor and tails is nothing in `a` and X in `b`.
        while (ia >= lowA + 3 && ib >= lowB + 3 && SameTriangle(x, ia - 3, y, ib - 3)) {
            ia -= 3;
            ib -= 3;
        }
        tails = {{na - 1, ia}, {nb - 1, ib}};
        if (ia != 0 || ib != 0) break;  // they differ here, or their common start is reached
    }
    return tails;
}

double CoveredArea(const DrawList& list, ListPosition from, ListPosition to, Vec2 output) {
    double area = 0;
    for (std::size_t b = from.batch; b < list.batches.size() && b <= to.batch; ++b) {
        const Mesh& mesh = list.batches[b];
        const auto [first, last] = Span(list, b, from, to);
        for (std::size_t t = first; t < last; t += 3) {
            // Starting from the far corner and zero already limits the box to the output on these
            // sides; a triangle wholly outside ends with no positive width or height.
            float x0 = output.x, y0 = output.y, x1 = 0, y1 = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                const Vec2 p = mesh.vertices[mesh.indices[t + k]].position;
                x0 = std::min(x0, p.x);
                y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x);
                y1 = std::max(y1, p.y);
            }
            const double w = std::min(x1, output.x) - std::max(x0, 0.f);
            const double h = std::min(y1, output.y) - std::max(y0, 0.f);
            // Two triangles make up an upright rectangle: at 100 x 40 each adds 2000, together the
            // full 4000.
            if (w > 0 && h > 0) area += 0.5 * w * h;
        }
    }
    return area;
}

void NoteTextureUse(const DrawList& list, ListPosition from, ListPosition to,
                    std::vector<TextureUse>& uses) {
    auto& registry = TextureRegistry::Shared();
    for (std::size_t b = from.batch; b < list.batches.size() && b <= to.batch; ++b) {
        const Mesh& mesh = list.batches[b];
        const TexturePixels* pixels = mesh.texture ? registry.Get(mesh.texture) : nullptr;
        const auto [first, last] = Span(list, b, from, to);
        // Batches without a registered texture have no texels to watch, and an empty span must not
        // add an entry.
        if (!pixels || first == last) continue;
        auto use = std::find_if(uses.begin(), uses.end(),
                                [&](const TextureUse& u) { return u.id == mesh.texture; });
        if (use == uses.end()) {
            uses.push_back({mesh.texture, pixels->version, {}});
            use = uses.end() - 1;
        }
        // One version stands for all boxes of the texture, so boxes noted earlier must be known to
        // be current when another range is added.
        use->version = pixels->version;
        const float w = static_cast<float>(pixels->width), h = static_cast<float>(pixels->height);
        for (std::size_t t = first; t < last; t += 3) {
            // Starts inside out so that the corners set it. With u from 0.25 to 0.5 on a texture
            // 64 texels wide, x0 becomes 16 - 1 = 15 and x1 becomes 32 + 1 = 33.
            TextureUse::Box box{pixels->width, pixels->height, 0, 0};
            for (std::size_t k = 0; k < 3; ++k) {
                const Vec2 uv = mesh.vertices[mesh.indices[t + k]].uv;
                // A texel of margin: filtering reads the neighbours of the texels drawn.
                box.x0 = std::min(box.x0, static_cast<int>(std::floor(uv.x * w)) - 1);
                box.y0 = std::min(box.y0, static_cast<int>(std::floor(uv.y * h)) - 1);
                box.x1 = std::max(box.x1, static_cast<int>(std::ceil(uv.x * w)) + 1);
                box.y1 = std::max(box.y1, static_cast<int>(std::ceil(uv.y * h)) + 1);
            }
            // The triangles of one picture come together and share its box.
            if (!use->boxes.empty() && Overlap(use->boxes.back(), box)) {
                TextureUse::Box& into = use->boxes.back();
                into = {std::min(into.x0, box.x0), std::min(into.y0, box.y0),
                        std::max(into.x1, box.x1), std::max(into.y1, box.y1)};
            } else {
                use->boxes.push_back(box);
            }
        }
    }
}

bool TexelsUnchanged(std::vector<TextureUse>& uses) {
    auto& registry = TextureRegistry::Shared();
    for (TextureUse& use : uses) {
        const TexturePixels* pixels = registry.Get(use.id);
        // A texture no longer in the registry counts as changed.
        if (!pixels) return false;
        if (pixels->version == use.version) continue;
        TexelRect changed;
        // When ChangedSince returns false, `changed` is not used and the texels are taken as
        // changed.
        if (!pixels->ChangedSince(use.version, changed)) return false;
        if (changed.width > 0 && changed.height > 0) {
            const TextureUse::Box box{changed.x, changed.y, changed.x + changed.width,
                                      changed.y + changed.height};
            for (const TextureUse::Box& read : use.boxes)
                if (Overlap(read, box)) return false;
        }
        // The next call then asks just about later changes. Entries passed before a false return
        // keep their new version, which is sound because their boxes were already checked.
        use.version = pixels->version;
    }
    return true;
}

}  // namespace Lexora::Platform::Sdl
