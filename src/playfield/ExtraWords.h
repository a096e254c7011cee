// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The extra-words counter of the game screen: the number of extra (bonus) words found in
// the current level, a pulse of its badge when the count changes, and a shake when an extra
// word found before is entered again. Its element is also where the banner's text flies to
// for a new extra word.
//
// The shake swings the counter's own element (not the badge) 10 units either side of its
// rest position and back. A shake started while another runs restarts from the rest
// position of the first one, so quick repeats never walk the counter away from its place.

#include <optional>

#include "foundation/SingletonComponent.h"
#include "game/GameNeighbours.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Lexora::Platform {
class Element;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class ExtraWords : public ElementComponent, public IExtraWords {
public:
    static constexpr const char* kCountChangedState = "ExtraWordsAnim";
    static constexpr const char* kAlreadyFoundState = "AlreadyFoundAnim";

    // ---- design-time ----
    /// The count.
    Platform::Ref<Platform::Text> extraWordsText;
    /// The "found before" indication; its animator plays kAlreadyFoundState.
    Platform::Ref<Platform::Element> alreadyFound;
    /// The counter's badge; its animator plays kCountChangedState.
    Platform::Ref<Platform::Element> extraWordsContainer;

    /// Shows the count; any count but 0 pulses the badge (at level start too).
    void SetNumExtraWordsFound(int value) override;
    /// Shakes the counter and plays the "found before" indication.
    void Shake() override;
    Platform::Element* FlightTarget() override { return RectT(); }
    /// The extra-words burst at the badge; called from the badge's animation.
    void PlayExtraWordsParticles();

protected:
    /// A shake cut short by deactivation leaves the counter at its rest position.
    void OnDisable() override;

private:
    Platform::Routine ShakeRoutine(float restX);

    Platform::RoutineId shakeRoutine = 0;
    /// The anchored x the running shake returns to; empty while no shake runs.
    std::optional<float> shakeRestX;
};

}  // namespace Lexora
