// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keyboard focus over the controls a player can use now (buttons and sliders): those of the
// overlay that owns the input (an advert card, a popup, a prompt), else those of the screens.
// A control counts when it is active, interactable, visibly drawn and on top at its own
// centre, so controls of screens swiped away, behind a popup or faded out are skipped
// without any list to keep.
//
// Tab and Shift+Tab step through them in reading order, the arrows move to the nearest one
// in their direction (Left and Right move a focused slider instead, a twentieth of its range
// a step), and Enter or Space presses a focused button; a ring is drawn around the focus.
// Typing a letter or pressing the pointer hides the ring, so Enter goes back to the word
// being typed. F1 or '?' asks for the keys' help. The ring sees every key first and takes
// only those it answers.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Button;
class Element;
class Slider;
}  // namespace Lexora::Platform

namespace Lexora {

class FocusRing : public Platform::Component {
public:
    /// Shows or hides the keys' help (F1 or '?').
    std::function<void()> toggleHelp;
    float ringThickness = 6;
    float ringMargin = 8;

    /// The controls that can take the focus now, in reading order (top row first).
    std::vector<Platform::Component*> Candidates() const;
    /// The focused button or slider, while the ring shows.
    Platform::Component* Focused() const;
    /// Answers the key when it is one of the ring's; false lets it go on.
    bool Navigate(const Platform::KeyEvent& event);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Step(int direction);
    void MoveTowards(Platform::Vec2 direction);
    bool PressFocused();
    void Place();
    Platform::Element* Ring();
    bool Usable(Platform::Component& control) const;
    bool MoveSlider(float direction);

    Platform::Ref<Platform::Component> focused_;
    Platform::Ref<Platform::Element> ring_;
    bool shown_ = false;
    std::uint64_t pressesSeen_ = 0;
    inline static Platform::Ref<FocusRing> active_;
};

}  // namespace Lexora
