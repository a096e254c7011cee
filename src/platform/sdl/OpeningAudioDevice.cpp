// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/OpeningAudioDevice.h"

#include "platform/Log.h"

namespace Lexora::Platform::Sdl {

OpeningAudioDevice::OpeningAudioDevice(const TextAssets& assets, const GameTime& time, Log& log,
                                       Opener open)
    : assets_(assets),
      log_(log),
      clips_(assets, log),
      silent_(std::make_unique<SilentAudioDevice>(assets, time, log)) {
    open_ = std::move(open);
    opener_ = SDL_CreateThread(RunOpener, "audio-open", this);
    if (!opener_) RunOpener(this);  // no thread to be had: open here, as before
}

int OpeningAudioDevice::RunOpener(void* device) {
    auto& self = *static_cast<OpeningAudioDevice*>(device);
    self.opened_ = self.open_(self.error_);
    self.finished_.store(true, std::memory_order_release);
    return 0;
}

void OpeningAudioDevice::Join() {
    if (opener_) SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
}

OpeningAudioDevice::~OpeningAudioDevice() {
    Join();
    // An output opened but never taken is closed as a device closes it, by going.
    if (opened_ && !output_) SdlAudioDevice::OverOpenOutput(assets_, log_).reset();
}

void OpeningAudioDevice::WaitUntilOpened() {
    Join();
    Settle();
}

void OpeningAudioDevice::Settle() const {
    if (settled_ || !finished_.load(std::memory_order_acquire)) return;
    settled_ = true;
    if (!opened_) {
        log_.Warning("No sound: " + error_);
        return;
    }
    output_ = SdlAudioDevice::OverOpenOutput(assets_, log_);
    // The music moves over; the silent device's voices run out on their own.
    if (const auto it = voices_.find(music_); it != voices_.end() && !it->second.audible &&
                                              silent_->IsPlaying(it->second.inner) && musicClip_) {
        silent_->Stop(it->second.inner);
        it->second = {true, output_->PlayMusic(*musicClip_, musicVolume_, musicLoop_)};
    }
}

IAudioDevice& OpeningAudioDevice::Current() const {
    Settle();
    if (output_) return *output_;
    return *silent_;
}

bool OpeningAudioDevice::Audible() const {
    Settle();
    return output_ != nullptr;
}

ClipHandle OpeningAudioDevice::LoadClip(const std::string& assetPath) {
    // Clips are the same for both devices: a name, a file and a length from its headers.
    return clips_.Load(assetPath);
}

VoiceId OpeningAudioDevice::Track(VoiceId inner) {
    if (inner == 0) return 0;
    // Voices that ended are dropped now and then, so a long game keeps few.
    for (auto it = voices_.begin(); it != voices_.end();)
        it = it->first != music_ && !IsPlaying(it->first) ? voices_.erase(it) : std::next(it);
    const VoiceId id = next_++;
    voices_[id] = {output_ != nullptr, inner};
    return id;
}

VoiceId OpeningAudioDevice::PlayEffect(const AudioClip& clip, float volume, bool loop) {
    return Track(Current().PlayEffect(clip, volume, loop));
}

VoiceId OpeningAudioDevice::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    IAudioDevice& device = Current();
    // One music channel: whatever played there stops, on either device.
    if (const auto it = voices_.find(music_); it != voices_.end()) {
        (it->second.audible ? static_cast<IAudioDevice&>(*output_) : *silent_)
            .Stop(it->second.inner);
        voices_.erase(it);
    }
    music_ = 0;
    const VoiceId id = Track(device.PlayMusic(clip, volume, loop));
    if (id == 0) return 0;
    music_ = id;
    musicClip_ = clips_.Load(clip.AssetPath());
    musicVolume_ = volume;
    musicLoop_ = loop;
    return id;
}

void OpeningAudioDevice::Stop(VoiceId voice) {
    Settle();
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    (it->second.audible ? static_cast<IAudioDevice&>(*output_) : *silent_).Stop(it->second.inner);
    voices_.erase(it);
    if (voice == music_) music_ = 0;
}

bool OpeningAudioDevice::IsPlaying(VoiceId voice) const {
    Settle();
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    return (it->second.audible ? static_cast<IAudioDevice&>(*output_) : *silent_)
        .IsPlaying(it->second.inner);
}

void OpeningAudioDevice::SetVolume(VoiceId voice, float volume) {
    Settle();
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (voice == music_) musicVolume_ = volume;
    (it->second.audible ? static_cast<IAudioDevice&>(*output_) : *silent_)
        .SetVolume(it->second.inner, volume);
}

}  // namespace Lexora::Platform::Sdl
