// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus/ClickableListItem.h"

#include "audio_fx/SoundManager.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Engine.h"

namespace Lexora {

// Turns a click on the item's own button into a call of its receiver. Start subscribes a handler
// that leads to OnButtonClicked, where the receiver, Index and Data are read at click time, so
// they can be reassigned after Start.
Platform::Button* ClickableListItem::UIButton() {
    if (!lookedUp) {
        uiButton = RectT()->GetComponent<Platform::Button>();
        // Set even when no button was found: the lookup runs once, and a button added later goes
        // unnoticed.
        lookedUp = true;
    }
    return uiButton.Get();
}

void ClickableListItem::Start() {
    Platform::Button* button = UIButton();
    if (!button) {
        GetEngine()->GetLog().Error("[ClickableListItem] The object " + RectT()->Name() +
                                    " has no Button component");
        return;
    }
    Platform::Ref<ClickableListItem> self(this);
    button->OnClick().Add([self] {
        if (ClickableListItem* item = self.Get()) item->OnButtonClicked();
    });
}

void ClickableListItem::OnButtonClicked() {
    if (!OnListItemClicked) {
        GetEngine()->GetLog().Warning(
            "[ClickableListItem] OnListItemClicked has not been set on object " + RectT()->Name());
        return;
    }
    // The receiver may rebuild the list this item belongs to: call a copy.
    const Receiver receiver = OnListItemClicked;
    receiver(Index, Data);
    SoundManager::PlaySound("button-low");
}

}  // namespace Lexora
