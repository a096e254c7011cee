// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of SDL's renderers draws the window. An accelerated one where the machine has a GPU;
// where its OpenGL is itself a software rasteriser (Mesa's llvmpipe, softpipe, swrast: a
// machine or virtual display without a GPU), SDL's software renderer instead: for this
// game's frames it draws a drag in the same time with about a tenth of the CPU, since the
// rasteriser's threads copy the whole cached background every frame. A machine with no GPU
// device at all goes straight to the software renderer, so the OpenGL libraries (60 MB
// resident once loaded) are never loaded. SDL_RENDER_DRIVER, when set, is obeyed as it is.

#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace Lexora::Platform::Sdl {

struct ChosenRenderer {
    SDL_Renderer* renderer = nullptr;
    /// Why this one, for the log ("" when SDL's own choice stood).
    std::string note;
};

/// Null renderer (SDL_GetError says why) when none can be made.
ChosenRenderer CreateWindowRenderer(SDL_Window* window);

/// Whether an OpenGL renderer string names a software rasteriser.
bool IsSoftwareRasteriser(const std::string& glRenderer);

/// Whether the device folder (/dev) holds a GPU: a DRM card or render node, NVIDIA's
/// devices, or WSL's GPU passthrough.
bool HasGpuDevice(const std::string& deviceFolder = "/dev");

}  // namespace Lexora::Platform::Sdl
