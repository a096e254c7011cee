// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One rendered frame as plain RGBA pixels, rows from the top of the screen down, as the
// renderer reads them back. Lookups take screen coordinates with y up, like the engine.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace Lexora::Platform::Sdl {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

struct FrameImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first

    bool Empty() const { return width <= 0 || height <= 0; }
    /// The pixel under a screen point (y up from the bottom-left); transparent black outside.
    Rgba8 At(Vec2 screenPoint) const;
    /// The pixel at column x, row y counted from the top.
    Rgba8 AtRow(int x, int rowFromTop) const;

    /// Writes the image as a PNG file; false (with the reason in error) when it cannot.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;
    /// Reads a PNG file (any format SDL2_image decodes) into an RGBA image; empty on failure.
    static FrameImage LoadPng(const std::string& path, std::string* error = nullptr);
};

}  // namespace Lexora::Platform::Sdl
