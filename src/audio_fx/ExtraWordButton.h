// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The button that opens the "extra_words" popup, at most once per half second (real time):
// a second tap within that time is ignored. Its own button's click is connected while the
// component is enabled.

#include <functional>
#include <optional>

#include "game/GameNeighbours.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Button;
}

namespace Lexora {

class ExtraWordButton : public Platform::Component {
public:
    explicit ExtraWordButton(Platform::Button* button = nullptr) : button_(button) {}

    static constexpr const char* kPopupId = "extra_words";
    static constexpr double kHoldSeconds = 0.5;

    NeighbourRef<IPopupController> popupController;
    /// The cue of the tap (none: silent).
    NeighbourRef<ISoundManager> sound;
    /// The values the popup opens with (the level's extra words). Set and answering none:
    /// there is nothing to list, and the tap does nothing.
    std::function<std::optional<PopupData>()> popupData;
    /// True while further requests are held back.
    bool m_runiing = false;

    void _OpenExtraWordPopup();

protected:
    void OnEnable() override;
    /// The hold's routine ends with the element: the hold ends with it, or the button would
    /// never open the popup again.
    void OnDisable() override;

private:
    Platform::Routine Release();

    Platform::Ref<Platform::Button> button_;
    Platform::Connection clicked_;
};

}  // namespace Lexora
