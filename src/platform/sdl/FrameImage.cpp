// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/FrameImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace Lexora::Platform::Sdl {

namespace {
// Reads single pixels of an RGBA image and moves whole images to and from PNG files through SDL
// surfaces. The bytes in rgba run from the top row down, four to a pixel with no gap between rows;
// At turns its y-up point into such a row for AtRow.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}
}  // namespace

Rgba8 FrameImage::AtRow(int x, int rowFromTop) const {
    if (x < 0 || rowFromTop < 0 || x >= width || rowFromTop >= height) return {};
    // Widened before multiplying so large images do not overflow int. At width 10, x 3 in row 2
    // starts at byte (20 + 3) * 4 = 92.
    const std::size_t i = (static_cast<std::size_t>(rowFromTop) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Rgba8 FrameImage::At(Vec2 screenPoint) const {
    const int x = static_cast<int>(std::floor(screenPoint.x));
    // At height 100, y 0.5 is row 99 and y 99.5 is row 0. Rounding down sends -0.5 to -1, outside
    // the image, where a plain cast would give 0.
    const int rowFromTop = height - 1 - static_cast<int>(std::floor(screenPoint.y));
    return AtRow(x, rowFromTop);
}

bool FrameImage::SavePng(const std::string& path, std::string* error) const {
    if (Empty()) {
        SetError(error, "empty image");
        return false;
    }
    // The surface borrows the pixels of rgba without copying them, so it must not outlive this
    // image.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()),
                                                          width, height, 32, width * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        SetError(error, SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        SetError(error, std::string("cannot write ") + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

FrameImage FrameImage::LoadPng(const std::string& path, std::string* error) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        SetError(error, std::string("cannot read ") + path + ": " + IMG_GetError());
        return {};
    }
    // A PNG may load as palette, grey or RGB; converting gives the byte order rgba needs.
    SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
        SetError(error, SDL_GetError());
        return {};
    }
    FrameImage image;
    image.width = converted->w;
    image.height = converted->h;
    image.rgba.resize(static_cast<std::size_t>(image.width) *
                      static_cast<std::size_t>(image.height) * 4);
    const auto* src = static_cast<const std::uint8_t*>(converted->pixels);
    // Copied row by row because a surface's pitch may be larger than width * 4.
    for (int row = 0; row < image.height; ++row)
        std::memcpy(
            image.rgba.data() +
                static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width) * 4,
            src + static_cast<std::size_t>(row) * static_cast<std::size_t>(converted->pitch),
            static_cast<std::size_t>(image.width) * 4);
    return image;
}

}  // namespace Lexora::Platform::Sdl
