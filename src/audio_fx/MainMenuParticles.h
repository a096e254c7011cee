// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu's ambient particles, called from the screens. Holder and drawing element
// are found on first use and again after a scene load.

#include "audio_fx/ParticlesDisplayer.h"
#include "audio_fx/ParticlesPlayerMainMenu.h"
#include "platform/Object.h"

namespace Lexora {

class MainMenuParticles {
public:
    MainMenuParticles() = delete;

    static void ShowParticlesMainMenu();
    /// The same as ShowParticlesMainMenu.
    static void TriggerParticlesMainMenu();
    /// Puts the drawing element back at its resting place, then stops the ambience.
    static void StopParticlesMainMenu();
    static void ShowParticlesMainMenuRain();

    inline static Platform::Ref<ParticlesPlayerMainMenu> playerMain;
    inline static Platform::Ref<ParticlesDisplayerMainMenu> displayerMain;

private:
    static bool IntializeCheck();
};

}  // namespace Lexora
