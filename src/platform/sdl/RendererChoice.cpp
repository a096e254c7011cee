// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/RendererChoice.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>

namespace Lexora::Platform::Sdl {

namespace {

// The GL_RENDERER string of the context the renderer made current, or "" when it has none.
std::string OpenGlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    // The six-character prefix also accepts SDL's "opengles2" driver. glGetString needs a current
    // context, hence the second test.
    if (std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

// Matches case-sensitively anywhere in the string, as drivers add details after the name. An empty
// string gives false, so a renderer that is not OpenGL is kept.
bool IsSoftwareRasteriser(const std::string& glRenderer) {
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (glRenderer.find(software) != std::string::npos) return true;
    return false;
}

bool HasGpuDevice(const std::string& deviceFolder) {
    namespace fs = std::filesystem;
    // With an error code, a missing folder reads as absent or as an empty listing instead of
    // throwing.
    std::error_code error;
    const fs::path folder(deviceFolder);
    if (fs::exists(folder / "nvidia0", error) || fs::exists(folder / "dxg", error)) return true;
    for (const auto& entry : fs::directory_iterator(folder / "dri", error)) {
        const std::string name = entry.path().filename().string();
        // A prefix test: "card0" and "renderD128" count, "by-path" does not.
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
}

ChosenRenderer CreateWindowRenderer(SDL_Window* window) {
    ChosenRenderer chosen;
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool ourChoice = !(asked && *asked);
    // Checked before any accelerated renderer is tried, because creating one is what loads the
    // OpenGL libraries. If the software renderer fails here, the accelerated attempt below still
    // runs.
    if (ourChoice && !HasGpuDevice()) {
        chosen.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (chosen.renderer) {
            chosen.note = "no GPU device: drawing with SDL's software renderer";
            return chosen;
        }
    }
    chosen.renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (chosen.renderer && ourChoice) {
        const std::string gl = OpenGlRendererName(chosen.renderer);
        if (IsSoftwareRasteriser(gl)) {
            // The first renderer has to go before the second is made: SDL allows a window only one
            // at a time.
            SDL_DestroyRenderer(chosen.renderer);
            chosen.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
            chosen.note = "OpenGL here is a software rasteriser (" + gl +
                          "): drawing with SDL's software renderer";
        }
    }
    // Last resort when the attempts above left no renderer; the result may still be null.
    if (!chosen.renderer) chosen.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return chosen;
}

}  // namespace Lexora::Platform::Sdl
