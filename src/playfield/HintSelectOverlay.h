// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The overlay shown while the player picks a board cell for the target hint. The menus
// show `hintSelectOverlay` exactly while the choice runs; its close control plays the
// closing animation, whose end tells the game controller the choice is over (which hides
// the overlay again). Which taps the overlay lets through is the scene's business; it must
// let them reach the board cells.

#include "foundation/SingletonComponent.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Element;
}

namespace Lexora {

class HintSelectOverlay : public SingletonComponent<HintSelectOverlay> {
public:
    static constexpr const char* kCloseState = "HintSelectOverlayClose";

    /// The overlay itself, with an animator (design-time).
    Platform::Ref<Platform::Element> hintSelectOverlay;

    /// The close control: the overlay's animator plays kCloseState.
    void HintClosePlayAnimation();
    /// The end of the closing animation: the game controller ends the choice.
    void HintOverlayAnimationEnds();
};

}  // namespace Lexora
