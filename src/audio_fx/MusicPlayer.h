// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Background music: the tracks of the asset folder "music" in random order, a track never
// following itself, and the music switch. One player lives for the whole app (the first one
// survives scene loads, later copies remove themselves). 2 s after its first frame and then
// every 5 s it checks whether a track plays and starts another if not. While the switch is
// off the source is muted but the sequence runs on. The music plays on a source of its own
// (the cues have another) at the stored volume; switch and volume are followed live from
// the preferences.
//
// With a single track, that track repeats; with none, nothing plays.

#include <vector>

#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Lexora::Platform {
class Button;
struct Sprite;
}  // namespace Lexora::Platform

namespace Lexora {

class MusicPlayer : public Platform::Component {
public:
    /// Starts a random track when none plays.
    void CheckForMusic();
    /// A track picked uniformly among those other than the current one; the current one
    /// when it is the only track; null when there are none.
    Platform::ClipHandle GetRandomClip();
    /// Skips to another random track.
    void ChangeMusic();
    /// Flips the stored switch, mutes or unmutes the music, clicks, and shows the new picture.
    void ToggleMusic();
    /// Shows the switch picture for the stored value.
    void UpdateButtons();
    /// Stores the music volume (0-100, kept in range) and applies it at once.
    void SetVolume(int percent);

    inline static Platform::Ref<MusicPlayer> instance;

    // ---- design-time ----
    /// The switch button; its image shows musicOn or musicOff.
    Platform::Ref<Platform::Button> musicToggle;
    const Platform::Sprite* musicOn = nullptr;
    const Platform::Sprite* musicOff = nullptr;

    /// Every track of the music folder, filled on the first frame.
    std::vector<Platform::ClipHandle> clips;
    Platform::Ref<Platform::AudioSource> audioSource;

    static constexpr const char* kPreferenceKey = "music_enabled";
    static constexpr const char* kVolumeKey = "music_volume";
    static constexpr const char* kMusicFolder = "music";
    static constexpr double kFirstCheck = 2.0;     // seconds after the first frame
    static constexpr double kCheckInterval = 5.0;  // seconds between checks

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ApplyPreferences();
    Platform::AudioSource* OwnSource();
    Platform::Routine CheckPeriodically();
    bool IsCopy() const { return instance.Get() != this; }
};

}  // namespace Lexora
