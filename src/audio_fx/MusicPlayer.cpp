// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/MusicPlayer.h"

#include <algorithm>

#include "audio_fx/AudioVolume.h"
#include "audio_fx/SoundManager.h"
#include "audio_fx/SwitchPicture.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/SilentAudioDevice.h"
#include "platform/TextAssets.h"

namespace Lexora {

namespace {
// Keeps one surviving player supplied with tracks: Awake claims the shared instance, Start fills
// clips and starts a periodic check, and that check draws a new clip once the source has stopped.
// Update copies the stored switch and volume to the source each frame, so a change lasts only if
// it is written to the preferences. Clips are compared by asset path, so two handles to one file
// count as the same track, and a null handle matches nothing.
bool SameClip(const Platform::ClipHandle& a, const Platform::ClipHandle& b) {
    return a && b && a->AssetPath() == b->AssetPath();
}
}  // namespace

// Reuses a source already on the element and adds one only when there is none, so the call in
// Start gets the source that Awake set up.
Platform::AudioSource* MusicPlayer::OwnSource() {
    Platform::Element* e = GetElement();
    if (auto* source = e->GetComponent<Platform::AudioSource>()) return source;
    return e->AddComponent<Platform::AudioSource>();
}

void MusicPlayer::Awake() {
    // IsCopy is also true while instance is still empty, so without the first test the first
    // player would destroy itself.
    if (instance && IsCopy()) {
        GetElement()->Destroy();
        return;
    }
    instance = this;
    GetEngine()->DontDestroyOnLoad(GetElement());
    audioSource = OwnSource();
    UpdateButtons();
}

void MusicPlayer::Start() {
    // Keeps a rejected copy from loading clips or starting a second check, should its Start still
    // run.
    if (IsCopy()) return;
    Platform::Engine& engine = *GetEngine();
    Platform::IAudioDevice& device = Platform::AudioDeviceOf(engine);
    clips.clear();
    for (const char* extension : Platform::AudioClipCache::kExtensions)
        for (const auto& path : engine.Assets().List(kMusicFolder, extension))
            if (auto clip = device.LoadClip(path)) clips.push_back(std::move(clip));
    Platform::AudioSource* source = OwnSource();
    audioSource = source;
    source->SetMusic(true);
    // Without looping, IsPlaying turns false at the end of a track, which is what CheckForMusic
    // waits for.
    source->SetLoop(false);
    ApplyPreferences();
    source->Play();
    StartRoutine(CheckPeriodically());
}

void MusicPlayer::Update() {
    if (!IsCopy()) ApplyPreferences();
}

void MusicPlayer::ApplyPreferences() {
    Platform::AudioSource* source = audioSource.Get();
    if (!source) return;
    const Platform::Preferences& prefs = GetEngine()->Prefs();
    source->SetMute(prefs.GetInt(kPreferenceKey) == 0);
    // A missing value counts as 100, a gain of 1; a stored 40 gives 0.4.
    source->SetVolume(VolumeFromPercent(prefs.GetInt(kVolumeKey, kFullVolume)));
}

void MusicPlayer::SetVolume(int percent) {
    GetEngine()->Prefs().SetInt(kVolumeKey, std::clamp(percent, 0, kFullVolume));
    ApplyPreferences();
}

// Checks fall about 2, 7 and 12 s after Start, and so on, so the gap between two tracks can last
// up to one interval.
Platform::Routine MusicPlayer::CheckPeriodically() {
    co_await Platform::WaitSeconds(kFirstCheck);
    for (;;) {
        CheckForMusic();
        co_await Platform::WaitSeconds(kCheckInterval);
    }
}

void MusicPlayer::CheckForMusic() {
    Platform::AudioSource* source = audioSource.Get();
    if (!source || source->IsPlaying()) return;
    auto clip = GetRandomClip();
    if (!clip) return;
    source->SetClip(std::move(clip));
    source->Play();
}

Platform::ClipHandle MusicPlayer::GetRandomClip() {
    // Picking among the other tracks is the same uniform choice as drawing until a different
    // track comes up, and it cannot spin for ever when there is no other track.
    const Platform::AudioSource* source = audioSource.Get();
    const Platform::ClipHandle current = source ? source->Clip() : nullptr;
    // Holds pointers into clips to avoid copying handles; they stay valid because clips is not
    // changed before the return. With tracks A, B and C and B current, it holds A and C.
    std::vector<const Platform::ClipHandle*> others;
    for (const auto& clip : clips)
        if (clip && !SameClip(clip, current)) others.push_back(&clip);
    if (others.empty()) return clips.empty() ? nullptr : current;
    const int pick = GetEngine()->Rng().Range(0, static_cast<int>(others.size()));
    return *others[static_cast<std::size_t>(pick)];
}

// Acts at once instead of waiting for the next periodic check, which then finds the source playing
// and leaves it alone.
void MusicPlayer::ChangeMusic() {
    Platform::AudioSource* source = audioSource.Get();
    if (!source) return;
    source->Stop();
    source->SetClip(GetRandomClip());
    source->Play();
}

void MusicPlayer::ToggleMusic() {
    Platform::Preferences& prefs = GetEngine()->Prefs();
    const int v = prefs.GetInt(kPreferenceKey);
    // Relies on the stored value being 0 or 1. The mute below tests the old value: v == 1 means
    // the switch has just gone off.
    prefs.SetInt(kPreferenceKey, 1 - v);
    if (Platform::AudioSource* source = audioSource.Get()) source->SetMute(v == 1);
    SoundManager::PlaySound("button-low");
    // Must come after SetInt, because the picture is chosen from the stored value.
    UpdateButtons();
}

void MusicPlayer::UpdateButtons() {
    ShowSwitchPicture(musicToggle.Get(), musicOn, musicOff,
                      GetEngine()->Prefs().GetInt(kPreferenceKey));
}

}  // namespace Lexora
