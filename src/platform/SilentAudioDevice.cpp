// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SilentAudioDevice.h"

#include <memory>

#include "platform/Clock.h"
#include "platform/Engine.h"

namespace Lexora::Platform {

namespace {
// A frame that lands exactly on a clip's end finds it ended, despite float accumulation.
constexpr double kEndSlack = 1e-6;
}  // namespace

// The clock is held by reference and read at each query, so it must outlive the device.
SilentAudioDevice::SilentAudioDevice(const TextAssets& assets, const GameTime& time, Log& log)
    : clips_(assets, log), time_(time) {}

ClipHandle SilentAudioDevice::LoadClip(const std::string& assetPath) {
    return clips_.Load(assetPath);
}

bool SilentAudioDevice::Running(const Voice& voice) const {
    // A 0.5 s clip started at 10.0 has ended once the elapsed time reaches 0.499999 s; a looping
    // voice runs until it is erased.
    return voice.loop || time_.RealTime() - voice.start < voice.length - kEndSlack;
}

VoiceId SilentAudioDevice::Start(const AudioClip& clip, float volume, bool loop, bool music) {
    // Voices that ran out are swept only here, when another starts, so the query methods must test
    // Running as well as look up the id.
    std::erase_if(voices_, [this](const auto& entry) { return !Running(entry.second); });
    const VoiceId id = next_++;
    voices_[id] = {clip.AssetPath(), time_.RealTime(), clip.Length(), volume, loop, music};
    history_.emplace_back(clip.AssetPath(), volume);
    if (history_.size() > kHistoryLength) history_.pop_front();
    return id;
}

VoiceId SilentAudioDevice::PlayEffect(const AudioClip& clip, float volume, bool loop) {
    return Start(clip, volume, loop, false);
}

VoiceId SilentAudioDevice::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    // Erasing first keeps at most one music voice. Before the first call music_ is 0, an id Start
    // does not hand out because next_ begins at 1, so nothing is erased.
    voices_.erase(music_);
    music_ = Start(clip, volume, loop, true);
    return music_;
}

void SilentAudioDevice::Stop(VoiceId voice) {
    voices_.erase(voice);
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() && Running(it->second);
}

void SilentAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

std::vector<SilentAudioDevice::Voice> SilentAudioDevice::PlayingVoices() const {
    std::vector<Voice> out;
    for (const auto& [id, voice] : voices_)
        if (Running(voice)) out.push_back(voice);
    return out;
}

const SilentAudioDevice::Voice* SilentAudioDevice::CurrentMusic() const {
    // music_ may name a voice already stopped or swept; the lookup then fails and the result is
    // null. A returned pointer refers into voices_, so it dangles once that voice is erased.
    const auto it = voices_.find(music_);
    return it != voices_.end() && Running(it->second) ? &it->second : nullptr;
}

IAudioDevice& AudioDeviceOf(Engine& engine) {
    if (!engine.Audio())
        engine.SetAudio(
            std::make_unique<SilentAudioDevice>(engine.Assets(), engine.Time(), engine.GetLog()));
    return *engine.Audio();
}

}  // namespace Lexora::Platform
