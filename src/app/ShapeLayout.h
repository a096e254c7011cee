// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lays a screen's parts out one way while the screen is taller than wide (the portrait
// design) and another while it is wider than tall, and switches whenever the screen's shape
// changes (a window resized, fullscreen). Each part keeps the placement it was built with
// for the portrait shape and is given one for the landscape shape; listeners hear the shape
// after the parts have moved (a board re-lays its tiles in its new room by itself).

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Element;
class GridLayoutGroup;
}  // namespace Lexora::Platform

namespace Lexora {

class ShapeLayout : public Platform::Component {
public:
    /// Where an element sits: its anchors, pivot and edges' offsets from the anchors.
    struct Placement {
        Platform::Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
        Platform::Vec2 offsetMin, offsetMax;

        static Placement Of(const Platform::Element& e);
        /// A box of that size centred at `position` from a single anchor point.
        static Placement At(Platform::Vec2 anchor, Platform::Vec2 position, Platform::Vec2 size);
        /// Stretched over the parent, inset by the offsets.
        static Placement Stretch(Platform::Vec2 offsetMin, Platform::Vec2 offsetMax);
        void ApplyTo(Platform::Element& e) const;
    };

    /// The element keeps its placement now for the portrait shape and takes `landscape` in
    /// the wide one.
    void Add(Platform::Element& element, const Placement& landscape);
    /// A part found by name under the screen (no part of that name: nothing happens).
    void Add(const char* childName, const Placement& landscape);

    bool Landscape() const { return landscape_; }
    /// Whether a box of that size is laid out in the landscape shape.
    static bool IsLandscape(Platform::Vec2 size) { return size.x > size.y; }
    /// Raised with the new shape (true: landscape) after the parts have moved.
    Platform::Event<bool>& OnShapeChanged() { return onShapeChanged_; }

protected:
    void Awake() override;
    void OnSizeChanged() override;

private:
    struct Entry {
        Platform::Ref<Platform::Element> element;
        Placement portrait, landscape;
    };
    void Apply(bool landscape);

    std::vector<Entry> entries_;
    bool landscape_ = false;
    Platform::Event<bool> onShapeChanged_;
};

/// Gives the grid on its element as many columns as its width holds (between a least and a
/// most), whenever the width changes: a wide window shows more of a list at once.
class ColumnsToWidth : public Platform::Component {
public:
    int leastColumns = 1;
    int mostColumns = 1;

    /// The columns of `cell` wide with `spacing` between that fit in `width`.
    static int ColumnsFor(float width, float cell, float spacing, int least, int most);

protected:
    void Start() override { OnSizeChanged(); }
    void OnSizeChanged() override;
};

}  // namespace Lexora
