// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One full-size screen of the game's UI. Screens lie on top of each other; a hidden screen
// is transparent and takes no input (its alpha group at opacity 0, not interactable, not
// blocking), it is never deactivated. Showing and hiding run the screen's transition
// records: a swipe by the screen's own width (entering from the right going forward, from
// the left going back) or an instant switch.
//
// A screen that slides out stays visible and takes input until its slide has run for the
// full duration. A screen shown again before that delayed hide has fired stays visible:
// the later show cancels the pending hide.

#include <string>

#include "foundation/SingletonComponent.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "ui/screens/TransitionInfo.h"

namespace Lexora::Platform {
class AlphaGroup;
}

namespace Lexora {

class Screen : public ElementComponent {
public:
    // ---- design-time ----
    /// The screen's id, compared exactly.
    std::string id;
    TransitionInfo showTransition;
    TransitionInfo hideTransition;

    const std::string& Id() const { return id; }
    /// The screen's alpha group, added when it has none.
    Platform::AlphaGroup* ScreenAlphaGroup();

    /// Called once per screen at the controller's start-up; the base does nothing.
    virtual void Initialize() {}
    /// Runs the show transition.
    void Show(bool back, bool immediate);
    /// Runs the hide transition.
    void Hide(bool back, bool immediate);

    /// Whether the screen is drawn and takes input now.
    bool IsVisible();
    /// A delayed hide is waiting for its slide to end.
    bool HidePending() const;

protected:
    /// Activates the screen's own object.
    void Start() override;

private:
    void Transition(const TransitionInfo& info, bool back, bool immediate, bool show);
    void Swipe(const TransitionInfo& info, float from, float to, float duration);
    void SetVisibility(bool isVisible);
    Platform::Routine HideAfter(float seconds);

    Platform::RoutineId pendingHide = 0;
};

}  // namespace Lexora
