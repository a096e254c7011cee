// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/Engine.h"
#include "platform/SilentAudioDevice.h"
#include "platform/TextAssets.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlFontEngine.h"

namespace Lexora::Platform::Sdl {

namespace {
// Works out the default folders and the safe area and installs fonts and audio on the engine, with
// TakeSdlString copying and freeing the strings SDL allocates and turning null into an empty one.
std::string TakeSdlString(char* text) {
    if (!text) return {};
    std::string out = text;
    SDL_free(text);
    return out;
}

// Keeps a lone "/", which is the root folder.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}
}  // namespace

std::string DefaultDataDirectory() {
    return WithoutTrailingSlash(TakeSdlString(SDL_GetPrefPath("Lexora", "lexora")));
}

std::string DefaultAssetsDirectory() {
    const std::string base = TakeSdlString(SDL_GetBasePath());
    // SDL's base path ends in a separator, so the name is appended directly.
    return (base.empty() ? std::string("./") : base) + "assets";
}

Rect SafeAreaWithNotch(Vec2 screenPixels, int notchTop) {
    // Y runs up, so taking from the height cuts the top: 1080 by 2400 with a notch of 80 leaves a
    // height of 2320. A notch taller than the screen leaves 0.
    const float inset = std::clamp(static_cast<float>(notchTop), 0.f, screenPixels.y);
    return {0, 0, screenPixels.x, screenPixels.y - inset};
}

void InstallFonts(Engine& engine) {
    engine.SetFonts(std::make_unique<SdlFontEngine>(
        FontFinder::ForAssets(engine.Assets().PathOf("fonts")), engine.GetLog()));
}

void InstallAudio(Engine& engine, AudioOutput audio) {
    if (audio == AudioOutput::Device)
        engine.SetAudio(OpenAudioDevice(engine));
    else
        engine.SetAudio(
            std::make_unique<SilentAudioDevice>(engine.Assets(), engine.Time(), engine.GetLog()));
}

}  // namespace Lexora::Platform::Sdl
