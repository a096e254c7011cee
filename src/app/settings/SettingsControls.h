// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings screen's controls, each bound to what it sets: a volume (an integer
// preference from 0 to 100, shown on a slider with a step down and a step up button, and as
// a percentage), and a switch (whatever reads and writes its state; its label says "On" or
// "Off", so the state never shows by colour alone). Both read their state again whenever
// they show, so a change made elsewhere (the top bar's sound switches) is never contradicted.

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Image;
class Slider;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

/// The preference keys the settings screen writes beyond the look's (Theme.h).
namespace SettingsPreferences {
inline constexpr const char* kSoundVolume = "sound_volume";
inline constexpr const char* kMusicVolume = "music_volume";
inline constexpr const char* kNotifications = "notifications_enabled";
inline constexpr const char* kAdverts = "ads_enabled";
inline constexpr int kFullVolume = 100;
}  // namespace SettingsPreferences

class VolumeControl : public Platform::Component {
public:
    std::string key;
    int step = 10;
    Platform::Ref<Platform::Slider> slider;
    Platform::Ref<Platform::Text> valueText;

    /// The stored volume (full when none is stored), clamped to 0..100.
    int Volume() const;
    /// Stores the volume (clamped) and shows it.
    void SetVolume(int volume);
    /// One step down (-1) or up (+1).
    void Step(int direction);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Show(int volume);
    bool listening_ = false;
};

class SwitchControl : public Platform::Component {
public:
    std::function<bool()> read;
    std::function<void(bool on)> write;
    Platform::Ref<Platform::Text> stateText;
    Platform::Ref<Platform::Image> face;
    Platform::Color onFace, offFace, onInk, offInk;

    bool IsOn() const { return read && read(); }
    void Toggle();
    /// Shows the state read now.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace Lexora
