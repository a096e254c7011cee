// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// IAudioDevice over SDL2_mixer (opened with the output, see MixerLibrary). Effects are Mix_Chunks
// (decoded once per file, kept until the device closes) on the mixer's channels; music is a
// Mix_Music streamed from its file, so long tracks never sit decoded in memory. WAV and Ogg Vorbis
// both play. Clip lengths come from the file headers, exactly as on the silent device.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace Lexora::Platform {
class Engine;
class Log;
class TextAssets;
}  // namespace Lexora::Platform

namespace Lexora::Platform::Sdl {

class SdlAudioDevice final : public IAudioDevice {
public:
    /// Opens the default sound output (starting SDL's audio subsystem on its own); null, with
    /// the reason logged, when there is none.
    static std::unique_ptr<SdlAudioDevice> Open(const TextAssets& assets, Log& log);
    /// The part of opening that talks to the sound system (and may take a while): starts
    /// SDL's audio and the mixer on the default output. Touches no log, so it may run on
    /// another thread; false with the reason when there is no output.
    static bool OpenOutput(std::string& error);
    /// The device over an output OpenOutput opened.
    static std::unique_ptr<SdlAudioDevice> OverOpenOutput(const TextAssets& assets, Log& log);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    ClipHandle LoadClip(const std::string& assetPath) override;
    VoiceId PlayEffect(const AudioClip& clip, float volume, bool loop) override;
    VoiceId PlayMusic(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    bool Audible() const override { return true; }

    /// Effect voices that can sound at once.
    static constexpr int kChannels = 24;

private:
    SdlAudioDevice(const TextAssets& assets, Log& log);
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(VoiceId voice) const;

    AudioClipCache clips_;
    Log& log_;
    std::map<std::string, Mix_Chunk*> chunks_;  // by file path
    std::vector<VoiceId> channelVoice_;         // the voice each channel plays last
    _Mix_Music* music_ = nullptr;
    VoiceId musicVoice_ = 0;
    VoiceId next_ = 1;
};

/// The device the game plays through: SDL2_mixer when a sound output opens, otherwise a
/// silent device, so the game carries on without sound. The output is opened on a thread
/// (see OpeningAudioDevice), so a slow or failing open does not hold up the first frame.
std::unique_ptr<IAudioDevice> OpenAudioDevice(Engine& engine);

}  // namespace Lexora::Platform::Sdl
