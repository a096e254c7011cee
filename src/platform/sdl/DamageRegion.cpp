// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/DamageRegion.h"

#include <algorithm>

namespace Lexora::Platform::Sdl {

namespace {
// A chain of steps each reaching a little past the last can take a round per step; a frame
// whose region grows that way is drawn whole instead.
constexpr int kMaxRounds = 16;
}  // namespace

PixelBox PixelBox::Union(const PixelBox& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelBox PixelBox::Intersection(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void DamageRegion::Add(const PixelBox& box) {
    if (box.Empty()) return;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (!boxes_[i].Overlaps(box)) continue;
        boxes_[i] = boxes_[i].Union(box);
        MergeAround(i);
        return;
    }
    boxes_.push_back(box);
    if (boxes_.size() <= kMaxBoxes) return;
    PixelBox all;
    for (const PixelBox& b : boxes_) all = all.Union(b);
    boxes_.assign(1, all);
}

void DamageRegion::MergeAround(std::size_t i) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t j = 0; j < boxes_.size(); ++j) {
            if (j == i || !boxes_[i].Overlaps(boxes_[j])) continue;
            boxes_[i] = boxes_[i].Union(boxes_[j]);
            boxes_.erase(boxes_.begin() + static_cast<long>(j));
            if (j < i) --i;
            merged = true;
            break;
        }
    }
}

bool DamageRegion::Close(const std::vector<PixelBox>& steps, const std::vector<char>& clippable,
                         std::vector<Take>& taken) {
    taken.assign(steps.size(), kNot);
    for (int round = 0; round < kMaxRounds; ++round) {
        bool grew = false;
        for (std::size_t s = 0; s < steps.size(); ++s) {
            if (taken[s] || steps[s].Empty()) continue;
            for (std::size_t i = 0; i < boxes_.size(); ++i) {
                if (!boxes_[i].Overlaps(steps[s])) continue;
                if (clippable[s]) {
                    // Clipped to every rectangle, those it touches later too. Grown over
                    // instead, the region would soon spread over a crowd of overlapping
                    // pictures that a small change touches.
                    taken[s] = kClipped;
                    break;
                }
                taken[s] = kWhole;
                const PixelBox grown = boxes_[i].Union(steps[s]);
                if (!(grown == boxes_[i])) {
                    boxes_[i] = grown;
                    MergeAround(i);
                    grew = true;
                }
                break;
            }
        }
        if (!grew) return true;
    }
    return false;
}

long long DamageRegion::Area() const {
    long long area = 0;
    for (const PixelBox& b : boxes_) area += b.Area();
    return area;
}

}  // namespace Lexora::Platform::Sdl
