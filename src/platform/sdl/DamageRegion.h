// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part of the output a frame has to draw again when only some of its triangles changed
// since the last frame: a few disjoint rectangles of whole pixels (y down). Each grows until
// every drawing step that touches it lies wholly inside it, or is drawn clipped to it (the
// steps a clip cuts exactly); so drawing those steps, in
// order, over what lies under them there gives exactly the pixels of the whole frame, and
// the rest of the output keeps the last frame's.

#include <cstddef>
#include <vector>

namespace Lexora::Platform::Sdl {

/// Pixels x0 <= x < x1, y0 <= y < y1.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    long long Area() const {
        return Empty() ? 0 : static_cast<long long>(x1 - x0) * static_cast<long long>(y1 - y0);
    }
    bool Overlaps(const PixelBox& o) const {
        return !Empty() && !o.Empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    PixelBox Union(const PixelBox& o) const;
    PixelBox Intersection(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

class DamageRegion {
public:
    /// Rectangles kept apart at most; past that the region becomes their bounding box.
    static constexpr std::size_t kMaxBoxes = 32;

    void Clear() { boxes_.clear(); }
    /// Adds a changed area; rectangles that overlap merge into their bounding box.
    void Add(const PixelBox& box);
    /// How a step is drawn again.
    enum Take : char { kNot = 0, kWhole = 1, kClipped = 2 };
    /// Grows the region over the steps' boxes: a step touching it is clipped to the region
    /// when it may be drawn clipped, else taken whole and the region grows over it; until no step
    /// touches the region without being taken. Marks the taken steps. False when that took more
    /// rounds than a frame is worth (draw the frame whole).
    bool Close(const std::vector<PixelBox>& steps, const std::vector<char>& clippable,
               std::vector<Take>& taken);

    const std::vector<PixelBox>& Boxes() const { return boxes_; }
    long long Area() const;

private:
    /// Merges box i with every box it overlaps, again while the merged box overlaps more.
    void MergeAround(std::size_t i);
    std::vector<PixelBox> boxes_;
};

}  // namespace Lexora::Platform::Sdl
