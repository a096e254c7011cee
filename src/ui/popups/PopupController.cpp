// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/popups/PopupController.h"

#include <cstdint>
#include <utility>

#include "platform/Engine.h"
#include "ui/popups/Popup.h"

namespace Lexora {

// Finds popups by id and works out which one is in front. No list of open popups is kept: Top asks
// the listed popups afresh, so its answer follows Show, Hide and deactivation by itself.
void PopupController::Show(const std::string& id, std::optional<PopupData> inData,
                           PopupClosed popupClosed) {
    if (Popup* popup = GetPopup(id)) {
        popup->Show(std::move(inData), std::move(popupClosed));
        return;
    }
    if (Platform::Engine* engine = GetEngine())
        engine->GetLog().Error("[PopupController] Popup with id " + id + " does not exist");
}

Popup* PopupController::GetPopup(const std::string& id) const {
    // The first matching entry decides even if its reference is empty: the result is then null,
    // and a later duplicate is not tried.
    for (const PopupInfo& info : popupInfos)
        if (info.popupId == id) return info.popup.Get();
    return nullptr;
}

const PopupController::PopupInfo* PopupController::Top() const {
    const PopupInfo* top = nullptr;
    std::uint64_t topOrder = 0;
    for (const PopupInfo& info : popupInfos) {
        const Popup* popup = info.popup.Get();
        // With orders 3 and 5 showing, 5 wins. A popup fading out no longer counts.
        if (popup && popup->IsShowing() && (!top || popup->ShowOrder() > topOrder)) {
            top = &info;
            topOrder = popup->ShowOrder();
        }
    }
    return top;
}

std::optional<std::string> PopupController::TopPopupId() const {
    if (const PopupInfo* top = Top()) return top->popupId;
    return std::nullopt;
}

bool PopupController::CloseTopPopup() {
    const PopupInfo* top = Top();
    if (!top) return false;
    // For level_complete nothing is hidden, yet the result is still true, so the press goes no
    // further.
    if (Popup* popup = top->popup.Get(); popup && top->popupId != kLevelComplete) popup->Hide(true);
    return true;
}

}  // namespace Lexora
