// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound cues, played by text id from anywhere through the static PlaySound, and the
// sound-effects switch. One manager lives for the whole app: the first one survives scene
// loads, a copy brought by a later scene removes itself. All cues play as overlapping
// one-shots on the manager's audio source, which is muted while the switch is off (the cues
// then still play, unheard) and plays at the stored volume. The source is the manager's own:
// the music has another, so neither switch nor volume reaches the other. The switch and the
// volume are followed live from the preferences, whoever changes them.

#include <string>

#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Button;
struct Sprite;
}  // namespace Lexora::Platform

namespace Lexora {

class SoundManager : public Platform::Component {
public:
    /// Plays the cue of this id once. Ids are matched exactly; a null id, an id not in the
    /// table and a cue whose clip is missing play nothing.
    static void PlaySound(const char* clip);
    static void PlaySound(const std::string& clip) { PlaySound(clip.c_str()); }

    /// Flips the stored switch, mutes or unmutes the cues, clicks, and shows the new picture.
    void ToggleSFX();
    /// Shows the switch picture for the stored value.
    void UpdateButtons();
    /// Stores the cue volume (0-100, kept in range) and applies it at once.
    void SetVolume(int percent);

    // ---- the cue clips, loaded on the manager's first frame ----
    inline static Platform::ClipHandle buttonSound, shakeSound, successSound, shakeAltSound,
        extraFoundSound, buttonLowSound, flairTextSound, coinSound, iapSound, hintSound;

    inline static Platform::Ref<SoundManager> instance;
    inline static Platform::Ref<Platform::AudioSource> audioSrc;

    // ---- design-time ----
    /// The switch button; its image shows sfxOn or sfxOff.
    Platform::Ref<Platform::Button> sfxToggle;
    const Platform::Sprite* sfxOn = nullptr;
    const Platform::Sprite* sfxOff = nullptr;

    static constexpr const char* kPreferenceKey = "sound_enabled";
    static constexpr const char* kVolumeKey = "sound_volume";
    /// Asset folder of the cue clips.
    static constexpr const char* kSoundsFolder = "sounds";

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ApplyPreferences();
    Platform::AudioSource* OwnSource();
    bool IsCopy() const { return instance.Get() != this; }
};

}  // namespace Lexora
