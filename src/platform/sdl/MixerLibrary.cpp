// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/MixerLibrary.h"

#include "platform/SharedLibrary.h"

namespace Lexora::Platform::Sdl {

// Fills a table of function pointers from the SDL2_mixer shared library, so callers reach the
// mixer through the table instead of linking to it. OpenedOnce runs the lambda, which reports
// success only when every listed function was found.
const MixerLibrary* MixerLibrary::Get(std::string& error) {
    return OpenedOnce<MixerLibrary>(
        [](MixerLibrary& m, std::string& why) {
            // The run-time name of the SDL2_mixer this was built against.
            SharedLibrary so("libSDL2_mixer-2.0.so.0");
            // The chain stops at the first name that does not resolve. Each string must match the
            // member beside it: the type comes from the member alone, so a wrong name would still
            // compile and call another function.
            const bool ok =
                so.Resolve("Mix_Init", m.Init) && so.Resolve("Mix_Quit", m.Quit) &&
                so.Resolve("Mix_OpenAudio", m.OpenAudio) &&
                so.Resolve("Mix_CloseAudio", m.CloseAudio) &&
                so.Resolve("Mix_AllocateChannels", m.AllocateChannels) &&
                so.Resolve("Mix_LoadWAV", m.LoadWAV) && so.Resolve("Mix_FreeChunk", m.FreeChunk) &&
                so.Resolve("Mix_PlayChannel", m.PlayChannel) &&
                so.Resolve("Mix_HaltChannel", m.HaltChannel) &&
                so.Resolve("Mix_Playing", m.Playing) && so.Resolve("Mix_Volume", m.Volume) &&
                so.Resolve("Mix_LoadMUS", m.LoadMUS) && so.Resolve("Mix_FreeMusic", m.FreeMusic) &&
                so.Resolve("Mix_PlayMusic", m.PlayMusic) &&
                so.Resolve("Mix_HaltMusic", m.HaltMusic) &&
                so.Resolve("Mix_PlayingMusic", m.PlayingMusic) &&
                so.Resolve("Mix_VolumeMusic", m.VolumeMusic);
            why = so.Error();
            return ok;
        },
        error);
}

}  // namespace Lexora::Platform::Sdl
