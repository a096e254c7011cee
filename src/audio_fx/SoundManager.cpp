// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/SoundManager.h"

#include <algorithm>
#include <cstring>

#include "audio_fx/AudioVolume.h"
#include "audio_fx/SwitchPicture.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/SilentAudioDevice.h"

namespace Lexora {

namespace {

// Plays clips by text id from one table, whose slots Start fills. Awake settles which manager is
// the shared instance, and a copy then skips Start and Update. The preferences hold the switch and
// volume; ApplyPreferences copies them to the source each frame, so a change has to be stored
// there to last.
struct Cue {
    const char* id;
    Platform::ClipHandle* slot;
    const char* asset;
};

// Two ids play a clip of another name: "success" and "flair-text".
const Cue kCues[] = {
    {"button", &SoundManager::buttonSound, "button"},
    {"shake", &SoundManager::shakeSound, "shake"},
    {"success", &SoundManager::successSound, "success2"},
    {"shake-alt", &SoundManager::shakeAltSound, "shake-alt"},
    {"extraFound", &SoundManager::extraFoundSound, "extraFound"},
    {"button-low", &SoundManager::buttonLowSound, "button-low"},
    {"flair-text", &SoundManager::flairTextSound, "flair-text2"},
    {"coin", &SoundManager::coinSound, "coin"},
    {"iap", &SoundManager::iapSound, "iap"},
    {"hint", &SoundManager::hintSound, "hint"},
};

}  // namespace

// Reuses a source already on the element, so the repeated calls do not pile up new ones.
Platform::AudioSource* SoundManager::OwnSource() {
    Platform::Element* e = GetElement();
    if (auto* source = e->GetComponent<Platform::AudioSource>()) return source;
    return e->AddComponent<Platform::AudioSource>();
}

void SoundManager::Awake() {
    // An instance whose object is gone counts as empty, so a new manager can take its place.
    if (instance && IsCopy()) {
        GetElement()->Destroy();
        return;
    }
    instance = this;
    GetEngine()->DontDestroyOnLoad(GetElement());
    audioSrc = OwnSource();
    UpdateButtons();
}

void SoundManager::Start() {
    // A copy must not load the shared clip slots again or take over audioSrc.
    if (IsCopy()) return;
    Platform::Engine& engine = *GetEngine();
    Platform::IAudioDevice& device = Platform::AudioDeviceOf(engine);
    for (const Cue& cue : kCues)
        *cue.slot = device.LoadClip(std::string(kSoundsFolder) + "/" + cue.asset);
    audioSrc = OwnSource();
    ApplyPreferences();
    UpdateButtons();
}

void SoundManager::Update() {
    if (!IsCopy()) ApplyPreferences();
}

void SoundManager::ApplyPreferences() {
    const Platform::Preferences& prefs = GetEngine()->Prefs();
    Platform::AudioSource* source = OwnSource();
    source->SetMute(prefs.GetInt(kPreferenceKey) == 0);
    source->SetVolume(VolumeFromPercent(prefs.GetInt(kVolumeKey, kFullVolume)));
}

void SoundManager::SetVolume(int percent) {
    // Clamped before storing, so 130 is kept as 100 and -5 as 0.
    GetEngine()->Prefs().SetInt(kVolumeKey, std::clamp(percent, 0, kFullVolume));
    ApplyPreferences();
}

void SoundManager::PlaySound(const char* clip) {
    if (!clip) return;
    for (const Cue& cue : kCues) {
        if (std::strcmp(cue.id, clip) != 0) continue;
        if (auto* source = audioSrc.Get(); source && *cue.slot) source->PlayOneShot(*cue.slot);
        return;
    }
}

void SoundManager::ToggleSFX() {
    Platform::Preferences& prefs = GetEngine()->Prefs();
    const int v = prefs.GetInt(kPreferenceKey);
    prefs.SetInt(kPreferenceKey, 1 - v);
    // Here v is the old value: 1 means the switch has just gone off. Muting comes before the
    // click, so the click is heard when switching on and silent when switching off.
    OwnSource()->SetMute(v == 1);
    PlaySound("button-low");
    UpdateButtons();
}

void SoundManager::UpdateButtons() {
    ShowSwitchPicture(sfxToggle.Get(), sfxOn, sfxOff, GetEngine()->Prefs().GetInt(kPreferenceKey));
}

}  // namespace Lexora
