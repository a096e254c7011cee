// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_fx/ExtraWordButton.h"

#include "platform/Button.h"
#include "platform/Engine.h"

namespace Lexora {

// Turns a click into at most one popup request per hold: the handler tests m_runiing, asks
// popupData for the contents, sets the flag and starts Release, which clears it after
// kHoldSeconds.
void ExtraWordButton::_OpenExtraWordPopup() {
    if (m_runiing) return;
    std::optional<PopupData> data;
    if (popupData) {
        data = popupData();
        // Leaves before the hold is set, so a tap that finds nothing to list does not block the
        // next one.
        if (!data) return;
    }
    m_runiing = true;
    if (ISoundManager* cue = sound.Get()) cue->PlaySound("button-low");
    if (IPopupController* popups = popupController.Get())
        popups->Show(kPopupId, std::move(data), {});
    else if (Platform::Engine* engine = GetEngine())
        engine->GetLog().Error("[ExtraWordButton] No popup controller to open the extra words");
    StartRoutine(Release());
}

Platform::Routine ExtraWordButton::Release() {
    co_await Platform::WaitRealSeconds(kHoldSeconds);
    m_runiing = false;
}

void ExtraWordButton::OnEnable() {
    if (Platform::Button* button = button_.Get()) {
        // The handler holds a Ref instead of this, so a click arriving after the component has
        // gone does nothing.
        Platform::Ref<ExtraWordButton> self(this);
        clicked_ = button->OnClick().Connect([self] {
            if (ExtraWordButton* b = self.Get()) b->_OpenExtraWordPopup();
        });
    }
}

void ExtraWordButton::OnDisable() {
    clicked_.Disconnect();
    m_runiing = false;
}

}  // namespace Lexora
