// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameAdapters.h"

#include "app/GameScreen.h"
#include "app/popups/PopupParts.h"
#include "audio_fx/CoinsAnimator.h"
#include "audio_fx/SoundManager.h"
#include "platform/AlphaGroup.h"
#include "platform/Animator.h"
#include "platform/Element.h"
#include "ui/menus/UIController.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {

// Passes the controller's calls on to the parts of the screen that carry them out, and keeps
// opacity, input and popup colours in step. References are looked up and tested at the moment of
// use, so a part that is gone makes its call do nothing. The opacity components instead run in
// every late update, on the alpha group of their own element.
void SceneUI::OnNewLevelStarted() {
    if (UIController* ui = menus.Get()) ui->OnNewLevelStarted();
    if (GameScreen* screen = game.Get()) screen->OnNewLevelStarted();
}

void SceneUI::UpdateUI() {
    if (UIController* ui = menus.Get()) ui->UpdateUI();
}

void SceneUI::UpdatePlayerSelectingHint() {
    if (UIController* ui = menus.Get()) ui->UpdatePlayerSelectingHint();
    if (GameScreen* screen = game.Get()) screen->UpdatePlayerSelectingHint();
}

void SoundCues::PlaySound(const std::string& id) {
    SoundManager::PlaySound(id);
}

void CoinMeter::CoinMeterAnimation() {
    if (CoinsAnimator* meter = coinsAnimator.Get()) meter->CoinMeterAnimation();
}

void InputFollowsOpacity::LateUpdate() {
    auto* group = GetElement()->GetComponent<Platform::AlphaGroup>();
    if (!group) return;
    // The switch is at half opacity: 0.5 still refuses presses, 0.51 takes them. Both flags are
    // overwritten each time, so values set elsewhere do not last.
    const bool shown = group->Alpha() > 0.5f;
    group->SetInteractable(shown);
    group->SetBlocksInput(shown);
}

void ThemeFromScreenBelow::OnEnable() {
    const ScreenController* screens = ScreenController::Instance();
    // The callback is tested last because calling an empty std::function throws; without it, or
    // without a screen controller, the menus' palette is used. The choice is made anew at each
    // enable.
    const bool overGame =
        screens && screens->CurrentScreenId() == ScreenController::GameScreenId && gameTheme;
    ApplyPopupTheme(*GetElement(), overGame ? gameTheme() : menuTheme);
}

void AlphaFollower::LateUpdate() {
    const Platform::AlphaGroup* from = source.Get();
    auto* group = GetElement()->GetComponent<Platform::AlphaGroup>();
    // With either group missing, the opacity stays as it was.
    if (from && group) group->SetAlpha(from->Alpha());
}

bool FlairAnimator::IsInState(int layer, const std::string& state) const {
    const Platform::Animator* a = animator.Get();
    // A missing animator also reads as not in the state.
    return layer == 0 && a && a->IsInState(state);
}

void FlairAnimator::Play(const std::string& state) {
    if (Platform::Animator* a = animator.Get()) a->Play(state);
}

}  // namespace Lexora
