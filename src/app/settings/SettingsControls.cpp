// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/SettingsControls.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Translation.h"

namespace Lexora {

// Keeps the volume and on/off controls in step with the values behind them. The slider and the
// step buttons both end in SetVolume, which clamps, stores and then shows the volume; without an
// engine, full volume is read and nothing is stored. A switch keeps no state: Toggle writes the
// opposite and reads it back, so a refused change shows as refused.
int VolumeControl::Volume() const {
    Platform::Engine* engine = GetEngine();
    if (!engine) return SettingsPreferences::kFullVolume;
    return std::clamp(engine->Prefs().GetInt(key, SettingsPreferences::kFullVolume), 0,
                      SettingsPreferences::kFullVolume);
}

void VolumeControl::SetVolume(int volume) {
    volume = std::clamp(volume, 0, SettingsPreferences::kFullVolume);
    if (Platform::Engine* engine = GetEngine()) engine->Prefs().SetInt(key, volume);
    Show(volume);
}

void VolumeControl::Step(int direction) {
    // From a value between steps, a step lands on the next multiple of the step.
    const int volume = Volume();
    // Whole-number division rounds down. With a step of 10, 37 gives 30, so up lands on 40 and
    // down on 30; from 40, down goes to 30.
    const int below = volume / step * step;
    SetVolume(direction > 0 ? below + step : (below == volume ? volume - step : below));
}

void VolumeControl::Start() {
    Platform::Slider* s = slider.Get();
    // Guards against a second listener if Start runs again.
    if (!s || listening_) return;
    listening_ = true;
    Platform::Ref<VolumeControl> self(this);
    s->OnValueChanged().Add([self](float value) {
        if (VolumeControl* control = self.Get())
            control->SetVolume(static_cast<int>(std::lround(value)));
    });
    Show(Volume());
}

void VolumeControl::OnEnable() {
    Show(Volume());
}

void VolumeControl::Show(int volume) {
    // Set without notifying, or the slider's listener would call SetVolume again.
    if (Platform::Slider* s = slider.Get()) s->SetValueWithoutNotify(static_cast<float>(volume));
    if (Platform::Text* text = valueText.Get()) text->SetText(std::to_string(volume) + "%");
}

void SwitchControl::Toggle() {
    if (write) write(!IsOn());
    Refresh();
}

void SwitchControl::Refresh() {
    const bool on = IsOn();
    if (Platform::Text* text = stateText.Get()) {
        text->SetText(on ? Tr("On") : Tr("Off"));
        text->SetColor(on ? onInk : offInk);
    }
    if (Platform::Image* image = face.Get()) image->SetColor(on ? onFace : offFace);
}

}  // namespace Lexora
