// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/ScreenButton.h"

#include "audio_fx/MainMenuParticles.h"
#include "audio_fx/SoundManager.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {

// Turns clicks on the button beside it into navigation through the ScreenController. Without a
// button no handler is added; without a controller the click still plays its sound.
void ScreenButton::Start() {
    auto* button = GetElement()->GetComponent<Platform::Button>();
    if (!button) return;
    // The handler looks the component up at each click and does nothing once it is gone.
    Platform::Ref<ScreenButton> self(this);
    button->OnClick().Add([self] {
        if (ScreenButton* live = self.Get()) live->OnClicked();
    });
}

void ScreenButton::OnClicked() {
    ScreenController* screens = ScreenController::Instance();
    if (isBackButton) {
        if (screens) screens->Back();
        SoundManager::PlaySound("button-low");
        return;
    }
    if (screens) screens->Show(screenIdToShow);
    SoundManager::PlaySound("button-low");
    // Only the forward path stops the menu particles.
    MainMenuParticles::StopParticlesMainMenu();
}

}  // namespace Lexora
