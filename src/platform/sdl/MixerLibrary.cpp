#include "platform/sdl/MixerLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace Lexora::Platform::Sdl {

namespace {

struct Opened {
    MixerLibrary library;
    bool ok = false;
    std::string error;
};

template <typename Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function) error = std::string("SDL2_mixer has no ") + name;
    return function != nullptr;
}

Opened Open() {
    Opened opened;
    // The run-time name of the SDL2_mixer this was built against.
    void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        opened.error = std::string("SDL2_mixer could not be loaded: ") + (why ? why : "unknown");
        return opened;
    }
    auto& m = opened.library;
    std::string& e = opened.error;
    opened.ok = Resolve(handle, "Mix_Init", m.Init, e) && Resolve(handle, "Mix_Quit", m.Quit, e) &&
                Resolve(handle, "Mix_OpenAudio", m.OpenAudio, e) &&
                Resolve(handle, "Mix_CloseAudio", m.CloseAudio, e) &&
                Resolve(handle, "Mix_AllocateChannels", m.AllocateChannels, e) &&
                Resolve(handle, "Mix_LoadWAV", m.LoadWAV, e) &&
                Resolve(handle, "Mix_FreeChunk", m.FreeChunk, e) &&
                Resolve(handle, "Mix_PlayChannel", m.PlayChannel, e) &&
                Resolve(handle, "Mix_HaltChannel", m.HaltChannel, e) &&
                Resolve(handle, "Mix_Playing", m.Playing, e) &&
                Resolve(handle, "Mix_Volume", m.Volume, e) &&
                Resolve(handle, "Mix_LoadMUS", m.LoadMUS, e) &&
                Resolve(handle, "Mix_FreeMusic", m.FreeMusic, e) &&
                Resolve(handle, "Mix_PlayMusic", m.PlayMusic, e) &&
                Resolve(handle, "Mix_HaltMusic", m.HaltMusic, e) &&
                Resolve(handle, "Mix_PlayingMusic", m.PlayingMusic, e) &&
                Resolve(handle, "Mix_VolumeMusic", m.VolumeMusic, e);
    // The handle stays open for the process: chunks and music point into the library.
    return opened;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& error) {
    static std::once_flag once;
    static Opened opened;
    std::call_once(once, [] { opened = Open(); });
    if (!opened.ok) error = opened.error;
    return opened.ok ? &opened.library : nullptr;
}

}  // namespace Lexora::Platform::Sdl
