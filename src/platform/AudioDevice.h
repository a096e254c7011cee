// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound output as audio sources need it: clips loaded by asset name, one-shots that
// overlap, and music channels. The SDL backend implements it with SDL2_mixer; when no audio
// device can be opened a silent device keeps the same timing so the game carries on.
//
// Playback is by voice: every start gives a fresh id that reads as playing until the clip
// ends, is stopped or (on the music channel) is replaced. A muted source plays at volume 0:
// the clip still runs and takes its time, it is just not heard.

#include <cstdint>
#include <string>

#include "platform/AudioClip.h"

namespace Lexora::Platform {

/// One playing clip; 0 is never a voice.
using VoiceId = std::uint64_t;

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    /// The clip at an asset path ("sounds/coin.wav", or "sounds/coin" for the .wav or .ogg
    /// file of that name), loaded once. Null, with one log line, when it cannot be read.
    virtual ClipHandle LoadClip(const std::string& assetPath) = 0;

    /// Starts a clip on a free effect voice. Effects overlap: a new one never cuts another
    /// off (when every voice is busy the oldest one gives way). Volume in [0, 1].
    virtual VoiceId PlayEffect(const AudioClip& clip, float volume, bool loop) = 0;
    /// Starts a clip on the music channel, which plays one clip at a time: whatever played
    /// there stops. Music is streamed from its file rather than held decoded in memory.
    virtual VoiceId PlayMusic(const AudioClip& clip, float volume, bool loop) = 0;

    virtual void Stop(VoiceId voice) = 0;
    /// False once the voice has ended, been stopped or been replaced.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;

    /// Whether sound reaches a speaker (false for the silent device).
    virtual bool Audible() const = 0;
};

}  // namespace Lexora::Platform
