// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/ScreenController.h"

#include "audio_fx/MainMenuParticles.h"
#include "platform/Engine.h"
#include "ui/screens/Screen.h"

namespace Lexora {

// Switches between screens and remembers the way back. Every move ends in the private Show, which
// hides the current screen, then shows the next; forward moves push the id being left, while Back
// and Home pass back = true and push nothing.
void ScreenController::OnAwake() {
    backStack.clear();
    for (const auto& ref : screens) {
        Screen* screen = ref.Get();
        if (!screen) continue;
        screen->Initialize();
        screen->ScreenAlphaGroup();
        screen->RectT()->SetActive(true);
        screen->Hide(false, true);
    }
    // No screen is current yet on first waking, so this hides nothing, pushes nothing and raises
    // no switching event.
    Show(homeScreenId, false, true);
    MainMenuParticles::TriggerParticlesMainMenu();
}

std::string ScreenController::CurrentScreenId() const {
    const Screen* screen = currentScreen.Get();
    return screen ? screen->Id() : std::string();
}

Screen* ScreenController::FindScreen(const std::string& screenId) const {
    for (const auto& ref : screens)
        if (Screen* screen = ref.Get(); screen && screen->Id() == screenId) return screen;
    return nullptr;
}

void ScreenController::Show(const std::string& screenId) {
    Show(screenId, false, false);
}

void ScreenController::Show(const std::string& screenId, bool back, bool immediate) {
    Platform::Log& log = GetEngine()->GetLog();
    log.Info("[ScreenController] Showing screen " + screenId);
    Screen* next = FindScreen(screenId);
    // An unknown id returns before the current screen is touched, so the player stays where they
    // were.
    if (!next) {
        log.Error("[ScreenTransitionController] No Screen exists with the id " + screenId);
        log.Error("[ScreenController] Could not find screen with the given screenId: " + screenId);
        return;
    }
    if (Screen* current = currentScreen.Get()) {
        // Hide must precede next->Show: if both are the same screen, the show cancels the delayed
        // hide just started.
        current->Hide(back, immediate);
        // Going main, pack, level leaves [main, pack]; Back then shows pack and leaves [main].
        if (!back) backStack.push_back(current->Id());
        // The id is copied: a handler may navigate again.
        const std::string from = current->Id();
        onSwitchingScreens.Invoke(from, screenId);
    }
    next->Show(back, immediate);
    // Set after the switching event, whose handlers still see the old screen as current; showing
    // handlers see the new one.
    currentScreen = next;
    onShowingScreen.Invoke(screenId);
}

void ScreenController::Back() {
    if (backStack.empty()) {
        GetEngine()->GetLog().Warning(
            "[ScreenController] There is no screen on the back stack to go back to.");
        return;
    }
    // Copied, since pop_back destroys the string it came from.
    const std::string screenId = backStack.back();
    backStack.pop_back();
    Show(screenId, true, false);
}

void ScreenController::Home() {
    Show(homeScreenId, true, false);
    // Cleared last, which also drops ids pushed by handlers during the move.
    backStack.clear();
}

void ScreenController::OnBackPressed() {
    if (IPopupCloser* popups = popupCloser.Get(); popups && popups->CloseTopPopup()) return;
    if (cancelInProgress && cancelInProgress()) return;
    if (CurrentScreenId() == homeScreenId) return;
    Back();
}

bool ScreenController::OnKey(const Platform::KeyEvent& event) {
    if (event.key != Platform::Key::Escape) return false;
    OnBackPressed();
    // Escape counts as handled even when nothing moved, as on the home screen.
    return true;
}

}  // namespace Lexora
