// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdl/MixerLibrary.h"
#include "platform/sdl/OpeningAudioDevice.h"

namespace Lexora::Platform::Sdl {

namespace {
// Plays effects and music through SDL2_mixer. OpenOutput brings up the library, SDL audio and the
// mixer, and a device built over that output closes it again when destroyed. Voice ids from one
// counter tie callers to sounds: channelVoice_ holds the id last started on each effect channel
// and musicVoice_ the id of the music, and Stop, IsPlaying and SetVolume look a voice up in both.
constexpr int kRate = 44100;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency at 44.1 kHz

// Loaded by OpenOutput, which every device is made after.
const MixerLibrary& Mixer() {
    // The reason can be dropped and the pointer dereferenced because OpenOutput has already had a
    // non-null result from Get.
    std::string unused;
    return *MixerLibrary::Get(unused);
}

int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

bool SdlAudioDevice::OpenOutput(std::string& error) {
    if (!MixerLibrary::Get(error)) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio could not start (") + SDL_GetError() + ")";
        return false;
    }
    Mixer().Init(MIX_INIT_OGG);
    if (Mixer().OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
        error = std::string("the audio device could not be opened (") + SDL_GetError() + ")";
        // Undoes the steps already taken, in reverse, so a failed opening leaves nothing for a
        // device to close.
        Mixer().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mixer().AllocateChannels(kChannels);
    return true;
}

// Call it once for each successful OpenOutput: the device's destructor shuts that output down.
std::unique_ptr<SdlAudioDevice> SdlAudioDevice::OverOpenOutput(const TextAssets& assets, Log& log) {
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(assets, log));
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(const TextAssets& assets, Log& log) {
    std::string error;
    if (!OpenOutput(error)) {
        log.Warning("No sound: " + error);
        return nullptr;
    }
    return OverOpenOutput(assets, log);
}

SdlAudioDevice::SdlAudioDevice(const TextAssets& assets, Log& log)
    : clips_(assets, log), log_(log), channelVoice_(kChannels, 0) {}

SdlAudioDevice::~SdlAudioDevice() {
    // Playback is halted before the music and chunks are freed, and those are freed before the
    // mixer that loaded them closes.
    Mixer().HaltChannel(-1);
    Mixer().HaltMusic();
    if (music_) Mixer().FreeMusic(music_);
    for (auto& [path, chunk] : chunks_) Mixer().FreeChunk(chunk);
    Mixer().CloseAudio();
    Mixer().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ClipHandle SdlAudioDevice::LoadClip(const std::string& assetPath) {
    return clips_.Load(assetPath);
}

// Decodes each file once and keeps the chunk, under its file path, until the device goes; callers
// must not free it. Null means it could not be decoded.
Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip) {
    if (const auto it = chunks_.find(clip.FilePath()); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mixer().LoadWAV(clip.FilePath().c_str());
    if (!chunk)
        log_.Warning("Audio clip '" + clip.AssetPath() + "' cannot be decoded: " + SDL_GetError());
    chunks_[clip.FilePath()] = chunk;  // a failure is remembered too, and logged once
    return chunk;
}

VoiceId SdlAudioDevice::PlayEffect(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    // Effects count repeats after the first play, so 0 plays once; PlayMusic below counts plays,
    // so there 1 plays once.
    const int loops = loop ? -1 : 0;
    int channel = Mixer().PlayChannel(-1, chunk, loops);
    if (channel < 0) {
        // Every voice is busy: the oldest cue is nearly over and gives way. Voice ids grow
        // with every start, so the smallest is the oldest (the mixer's own clock ties for
        // cues started within one millisecond).
        const auto oldest = std::min_element(channelVoice_.begin(), channelVoice_.end());
        // The position in the table is the channel number: ids 7, 3, 9 give channel 1.
        channel = static_cast<int>(oldest - channelVoice_.begin());
        Mixer().HaltChannel(channel);
        channel = Mixer().PlayChannel(channel, chunk, loops);
        if (channel < 0) return 0;
    }
    // Set on every start, since a channel keeps the volume of its previous cue.
    Mixer().Volume(channel, MixerVolume(volume));
    const VoiceId id = next_++;
    // Overwriting the entry retires the previous id: it is no longer found, so a late Stop for it
    // cannot cut off the new cue.
    channelVoice_[static_cast<std::size_t>(channel)] = id;
    return id;
}

VoiceId SdlAudioDevice::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    Mixer().HaltMusic();
    if (music_) Mixer().FreeMusic(music_);
    // Cleared before loading, so the old id is dead even when the new music fails.
    musicVoice_ = 0;
    music_ = Mixer().LoadMUS(clip.FilePath().c_str());
    if (!music_) {
        log_.Warning("Music '" + clip.AssetPath() + "' cannot be decoded: " + SDL_GetError());
        return 0;
    }
    Mixer().VolumeMusic(MixerVolume(volume));
    if (Mixer().PlayMusic(music_, loop ? -1 : 1) != 0) {
        log_.Warning("Music '" + clip.AssetPath() + "' cannot be played: " + SDL_GetError());
        return 0;
    }
    musicVoice_ = next_++;
    return musicVoice_;
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    // Zero marks an unused channel, so searching for it would match one.
    if (voice == 0) return -1;
    const auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void SdlAudioDevice::Stop(VoiceId voice) {
    if (voice != 0 && voice == musicVoice_) {
        Mixer().HaltMusic();
        musicVoice_ = 0;
    } else if (const int channel = ChannelOf(voice); channel >= 0) {
        Mixer().HaltChannel(channel);
        channelVoice_[static_cast<std::size_t>(channel)] = 0;
    }
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    // An ended voice keeps its id in the table, so the mixer is asked whether it still sounds.
    if (voice != 0 && voice == musicVoice_) return Mixer().PlayingMusic() != 0;
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mixer().Playing(channel) != 0;
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (voice != 0 && voice == musicVoice_)
        Mixer().VolumeMusic(MixerVolume(volume));
    else if (const int channel = ChannelOf(voice); channel >= 0)
        Mixer().Volume(channel, MixerVolume(volume));
}

// Returns a device without waiting for the output, which opens on its own thread.
std::unique_ptr<IAudioDevice> OpenAudioDevice(Engine& engine) {
    return std::make_unique<OpeningAudioDevice>(engine.Assets(), engine.Time(), engine.GetLog());
}

}  // namespace Lexora::Platform::Sdl
