// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays clips on its element: one clip of its own (Play / Stop / IsPlaying) and any number of
// overlapping one-shots. Mute and volume apply to everything it plays, including what is
// already playing; a muted source still plays, silently, so timing stays the same. A music
// source plays its clip on the device's music channel instead of an effect voice.
// Disabling or destroying the source stops what it plays.

#include <vector>

#include "platform/AudioDevice.h"
#include "platform/Component.h"

namespace Lexora::Platform {

class AudioSource : public Component {
public:
    void SetClip(ClipHandle clip) { clip_ = std::move(clip); }
    const ClipHandle& Clip() const { return clip_; }

    /// Starts the clip from its beginning (stopping it first if it plays); nothing without one.
    void Play();
    void Stop();
    /// Whether the source's own clip is playing (one-shots do not count).
    bool IsPlaying() const;
    /// Plays a clip once over whatever plays; volumeScale multiplies the source's volume.
    void PlayOneShot(const ClipHandle& clip, float volumeScale = 1);

    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    /// Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool IsMusic() const { return music_; }
    /// Takes effect at the next Play.
    void SetMusic(bool music) { music_ = music; }

protected:
    void OnDisable() override { StopEverything(); }
    void OnDestroy() override { StopEverything(); }

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    IAudioDevice* Device() const;
    float EffectiveVolume(float scale = 1) const { return mute_ ? 0.f : volume_ * scale; }
    void ApplyVolume();
    void StopEverything();

    ClipHandle clip_;
    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
    bool mute_ = false;
    bool loop_ = false;
    bool music_ = false;
    float volume_ = 1;
};

}  // namespace Lexora::Platform
