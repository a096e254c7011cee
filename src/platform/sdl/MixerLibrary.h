// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL2_mixer, opened when the sound output is: linked, it and the forty libraries it brings
// (synthesisers, decoders, sound servers) load before the first frame of every run, headless
// ones that never play a sound included. Opening it on the audio thread keeps that off the
// start-up and out of runs without sound.

#include <SDL_mixer.h>

#include <string>

namespace Lexora::Platform::Sdl {

struct MixerLibrary {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;

    /// The library, opened once for the process (any thread); null when it cannot be opened,
    /// with the reason in `error`.
    static const MixerLibrary* Get(std::string& error);
};

}  // namespace Lexora::Platform::Sdl
