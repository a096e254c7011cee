// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/FreeGamesButton.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "services/ServiceSettings.h"

namespace Lexora {

// Checks the address on each press and only then hands it to the engine. A false result covers a
// missing engine, a rejected address and a browser that did not open; the last two are also
// logged, which matters because the click handler drops the result.
bool FreeGamesButton::PressFreeGamesButton() {
    Platform::Engine* engine = GetEngine();
    if (!engine) return false;
    if (!IsHttpAddress(url)) {
        // The address is not echoed: it could carry anything.
        engine->GetLog().Error(
            "[FreeGamesButton] The free-games address is not an http or https address");
        return false;
    }
    if (engine->OpenUrl(url)) return true;
    engine->GetLog().Warning("[FreeGamesButton] The browser could not be opened");
    return false;
}

void FreeGamesButton::OnEnable() {
    if (Platform::Button* button = button_.Get()) {
        // Captured in place of this, so a click cannot reach a component that has gone.
        Platform::Ref<FreeGamesButton> self(this);
        clicked_ = button->OnClick().Connect([self] {
            if (FreeGamesButton* b = self.Get()) b->PressFreeGamesButton();
        });
    }
}

void FreeGamesButton::OnDisable() {
    clicked_.Disconnect();
}

}  // namespace Lexora
