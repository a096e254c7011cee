// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AudioSource.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/SilentAudioDevice.h"

namespace Lexora::Platform {

// Drives the platform's audio device through voice ids: Play keeps the id for the source's own
// clip in voice_, where 0 means none, and PlayOneShot collects further ids in oneShots_. SetMute
// and SetVolume both end in ApplyVolume, which pushes the new loudness to the voices held.
IAudioDevice* AudioSource::Device() const {
    Engine* engine = GetEngine();
    return engine ? &AudioDeviceOf(*engine) : nullptr;
}

void AudioSource::Play() {
    IAudioDevice* device = Device();
    if (!device || !clip_) return;
    // The id is overwritten next, so a voice left running could no longer be stopped or adjusted
    // from here.
    if (voice_) device->Stop(voice_);
    voice_ = music_ ? device->PlayMusic(*clip_, EffectiveVolume(), loop_)
                    : device->PlayEffect(*clip_, EffectiveVolume(), loop_);
}

void AudioSource::Stop() {
    if (IAudioDevice* device = Device(); device && voice_) device->Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    IAudioDevice* device = voice_ ? Device() : nullptr;
    return device && device->IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const ClipHandle& clip, float volumeScale) {
    IAudioDevice* device = Device();
    if (!device || !clip) return;
    // Ended voices are swept out at each new one-shot, so the list does not keep growing.
    std::erase_if(oneShots_, [device](const OneShot& s) { return !device->IsPlaying(s.voice); });
    // The scale is stored for later volume changes: scale 0.5 at volume 0.5 plays at 0.25, and
    // SetVolume(1) then raises it to 0.5.
    oneShots_.push_back(
        {device->PlayEffect(*clip, EffectiveVolume(volumeScale), false), volumeScale});
}

void AudioSource::SetMute(bool mute) {
    if (mute_ == mute) return;
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    IAudioDevice* device = Device();
    if (!device) return;
    if (voice_) device->SetVolume(voice_, EffectiveVolume());
    for (const OneShot& s : oneShots_) device->SetVolume(s.voice, EffectiveVolume(s.scale));
}

void AudioSource::StopEverything() {
    if (IAudioDevice* device = voice_ || !oneShots_.empty() ? Device() : nullptr) {
        if (voice_) device->Stop(voice_);
        for (const OneShot& s : oneShots_) device->Stop(s.voice);
    }
    voice_ = 0;
    oneShots_.clear();
}

}  // namespace Lexora::Platform
