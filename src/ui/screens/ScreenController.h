// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single owner of the game's screens ("main", "pack", "level", "game"): shows one at a
// time, switches between them with a horizontal swipe, and keeps a back stack of the ids
// left by forward moves so that going back returns along the path the player came. Other
// parts navigate only through Show, Back and Home, and hear about switches through
// OnSwitchingScreens and OnShowingScreen.
//
// Configure it before it wakes (create its element inactive, add the component, set the
// screens and the home id, then activate): waking hides every screen at once and shows the
// home screen without a slide.
//
// On a desktop, Escape is the phone's back button: it first closes the top popup (through
// popupCloser), else cancels what is in progress on the screen (cancelInProgress: a
// selection on the wheel), else goes back; on the home screen it does nothing. Keys reach
// the controller before the screens below it in the tree.

#include <functional>
#include <string>
#include <vector>

#include "foundation/SingletonComponent.h"
#include "game/GameNeighbours.h"
#include "platform/Event.h"
#include "platform/Object.h"
#include "ui/screens/IPopupCloser.h"

namespace Lexora {

class Screen;

class ScreenController : public SingletonComponent<ScreenController>, public IScreenController {
public:
    static constexpr const char* MainScreenId = "main";
    static constexpr const char* PackScreenId = "pack";
    static constexpr const char* LevelScreenId = "level";
    static constexpr const char* GameScreenId = "game";

    // ---- design-time ----
    /// Shown at start-up and by Home.
    std::string homeScreenId;
    /// Every screen, in design-time order.
    std::vector<Platform::Ref<Screen>> screens;
    NeighbourRef<IPopupCloser> popupCloser;
    /// Cancels what is in progress on the current screen; true when there was something.
    std::function<bool()> cancelInProgress;

    /// Forward move to the screen, animated.
    void Show(const std::string& screenId);
    /// Pops the back stack and moves back to that screen.
    void Back() override;
    /// Moves back to the home screen and empties the back stack.
    void Home() override;

    /// The current screen's id, or "" while there is none.
    std::string CurrentScreenId() const;
    Screen* CurrentScreen() const { return currentScreen.Get(); }
    /// Ids left by forward moves; the last is the top.
    const std::vector<std::string>& BackStack() const { return backStack; }

    /// (fromScreenId, toScreenId), when one screen replaces another.
    Platform::Event<const std::string&, const std::string&>& OnSwitchingScreens() {
        return onSwitchingScreens;
    }
    /// (screenId), after a screen has been told to show.
    Platform::Event<const std::string&>& OnShowingScreen() { return onShowingScreen; }

    /// The phone's back button: popup, then what is in progress, then Back (not on home).
    void OnBackPressed();
    bool OnKey(const Platform::KeyEvent& event) override;

protected:
    void OnAwake() override;

private:
    void Show(const std::string& screenId, bool back, bool immediate);
    Screen* FindScreen(const std::string& screenId) const;

    std::vector<std::string> backStack;
    Platform::Ref<Screen> currentScreen;
    Platform::Event<const std::string&, const std::string&> onSwitchingScreens;
    Platform::Event<const std::string&> onShowingScreen;
};

}  // namespace Lexora
