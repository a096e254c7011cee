// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/popups/Popup.h"

#include <string>
#include <utility>

#include "platform/AlphaGroup.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "ui/UIAnimation.h"

namespace Lexora {

namespace {

void LogShowing(Platform::Component& popup, const char* operation, bool showing) {
    if (Platform::Engine* engine = popup.GetEngine())
        engine->GetLog().Info(std::string("[Popup] ") + operation + " " +
                              popup.GetElement()->Name() +
                              ", isShowing: " + (showing ? "true" : "false"));
}

}  // namespace

void Popup::Show(std::optional<PopupData> inData, PopupClosed newCallback) {
    LogShowing(*this, "Show", isShowing);
    callback = std::move(newCallback);
    if (isShowing) return;
    isShowing = true;
    showOrder = ++lastShowOrder;
    Platform::Element* element = GetElement();
    // In front of the popups already up. Done before activating, so no activation walk
    // sees the siblings move.
    element->SetAsLastSibling();
    Platform::AlphaGroup& group = Group();
    group.SetInteractable(true);
    group.SetBlocksInput(true);
    element->SetActive(true);
    Fade(0, 1, false);
    GrowPanel();
    OnShowing(inData);
}

void Popup::Hide(bool cancelled, std::optional<PopupData> outData) {
    LogShowing(*this, "Hide", isShowing);
    if (!isShowing) return;
    isShowing = false;
    if (callback) callback(cancelled, outData);
    // The callback may have shown this popup again.
    if (isShowing) return;
    Platform::AlphaGroup& group = Group();
    group.SetInteractable(false);
    group.SetBlocksInput(false);
    Fade(1, 0, true);
}

void Popup::OnShowing(const std::optional<PopupData>&) {}

void Popup::OnDisable() {
    isShowing = false;
}

Platform::AlphaGroup& Popup::Group() {
    Platform::Element* element = GetElement();
    if (auto* group = element->GetComponent<Platform::AlphaGroup>()) return *group;
    return *element->AddComponent<Platform::AlphaGroup>();
}

void Popup::GrowPanel() {
    Platform::Element* card = panel.Get();
    if (!card || panelScaleFrom == 1) return;
    for (UIAnimation* grow :
         {UIAnimation::ScaleX(card, panelScaleFrom, 1, fadeAnimationDuration),
          UIAnimation::ScaleY(card, panelScaleFrom, 1, fadeAnimationDuration)}) {
        grow->style = UIAnimation::Style::EaseOut;
        grow->startOnFirstFrame = true;
        grow->Play();
    }
}

void Popup::Fade(float from, float to, bool deactivateAtEnd) {
    UIAnimation* fade = UIAnimation::Alpha(GetElement(), from, to, fadeAnimationDuration);
    fade->startOnFirstFrame = true;
    if (deactivateAtEnd) {
        // The fade instance is reused when the popup is shown again before it ends, and its
        // handlers stay with it: only a popup that is still hidden goes away.
        Platform::Ref<Popup> self(this);
        fade->OnAnimationFinished().Add([self](Platform::Element* element) {
            Popup* popup = self.Get();
            if (popup && !popup->isShowing && element) element->SetActive(false);
        });
    }
    fade->Play();
}

}  // namespace Lexora
