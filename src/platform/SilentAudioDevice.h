// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio device of tests and of machines without sound: clips load and have their real
// lengths, and every voice "plays" for exactly its clip's length on the engine's frame clock
// (real time, so a paused game's sounds still end), which makes sound timing deterministic.

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/AudioDevice.h"

namespace Lexora::Platform {

class Engine;
class GameTime;
class Log;
class TextAssets;

class SilentAudioDevice final : public IAudioDevice {
public:
    SilentAudioDevice(const TextAssets& assets, const GameTime& time, Log& log);

    ClipHandle LoadClip(const std::string& assetPath) override;
    VoiceId PlayEffect(const AudioClip& clip, float volume, bool loop) override;
    VoiceId PlayMusic(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    bool Audible() const override { return false; }

    // ---- what tests read ----
    struct Voice {
        std::string clip;  // asset path
        double start = 0;
        double length = 0;
        float volume = 1;
        bool loop = false;
        bool music = false;
    };
    /// The voices still playing.
    std::vector<Voice> PlayingVoices() const;
    /// The clips started so far, in order (asset paths), with the volume each started at;
    /// only the latest kHistoryLength are kept, as a game without sound runs for hours.
    const std::deque<std::pair<std::string, float>>& History() const { return history_; }
    static constexpr std::size_t kHistoryLength = 4096;
    /// The voice on the music channel, if one is playing.
    const Voice* CurrentMusic() const;

private:
    VoiceId Start(const AudioClip& clip, float volume, bool loop, bool music);
    bool Running(const Voice& voice) const;

    AudioClipCache clips_;
    const GameTime& time_;
    std::map<VoiceId, Voice> voices_;
    VoiceId music_ = 0;
    VoiceId next_ = 1;
    std::deque<std::pair<std::string, float>> history_;
};

/// The engine's audio device; a silent one is installed first when the backend gave none,
/// so audio sources always have somewhere to play.
IAudioDevice& AudioDeviceOf(Engine& engine);

}  // namespace Lexora::Platform
