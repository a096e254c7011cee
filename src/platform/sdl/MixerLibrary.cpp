#include "platform/sdl/MixerLibrary.h"

#include <mutex>

#include "platform/SharedLibrary.h"

namespace Lexora::Platform::Sdl {

namespace {

struct Opened {
    MixerLibrary library;
    bool ok = false;
    std::string error;
};

Opened Open() {
    // The run-time name of the SDL2_mixer this was built against.
    SharedLibrary so("libSDL2_mixer-2.0.so.0");
    Opened opened;
    auto& m = opened.library;
    opened.ok =
        so.Resolve("Mix_Init", m.Init) && so.Resolve("Mix_Quit", m.Quit) &&
        so.Resolve("Mix_OpenAudio", m.OpenAudio) && so.Resolve("Mix_CloseAudio", m.CloseAudio) &&
        so.Resolve("Mix_AllocateChannels", m.AllocateChannels) &&
        so.Resolve("Mix_LoadWAV", m.LoadWAV) && so.Resolve("Mix_FreeChunk", m.FreeChunk) &&
        so.Resolve("Mix_PlayChannel", m.PlayChannel) &&
        so.Resolve("Mix_HaltChannel", m.HaltChannel) && so.Resolve("Mix_Playing", m.Playing) &&
        so.Resolve("Mix_Volume", m.Volume) && so.Resolve("Mix_LoadMUS", m.LoadMUS) &&
        so.Resolve("Mix_FreeMusic", m.FreeMusic) && so.Resolve("Mix_PlayMusic", m.PlayMusic) &&
        so.Resolve("Mix_HaltMusic", m.HaltMusic) &&
        so.Resolve("Mix_PlayingMusic", m.PlayingMusic) &&
        so.Resolve("Mix_VolumeMusic", m.VolumeMusic);
    opened.error = so.Error();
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
