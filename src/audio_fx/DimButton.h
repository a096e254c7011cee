#pragma once
// The dimmer on the game screen: a toggle that lays a dark overlay over the screen with a
// fade. Switching on activates the overlay and plays its "DimOn" state a moment later;
// switching off plays "DimOff" and deactivates the overlay 1.0 s (game time) later. A second
// switch-off inside that second finds the overlay still active and runs the switch-off
// again; the overlay goes 1.0 s after the first. The state is not stored: every scene load
// starts with the overlay as designed.

#include "platform/Component.h"
#include "platform/Object.h"

namespace Lexora::Platform {
class Image;
class Element;
struct Sprite;
}  // namespace Lexora::Platform

namespace Lexora {

class DimButton : public Platform::Component {
public:
    static constexpr double WaitForDim = 1.0;
    static constexpr double WaitForActivate = 0.025;
    static constexpr const char* kDimOn = "DimOn";
    static constexpr const char* kDimOff = "DimOff";

    // ---- design-time ----
    /// The toggle's picture, which shows the state (the icon on the toggle button rather
    /// than its face, which the button's press tints).
    Platform::Ref<Platform::Image> dimToggle;
    const Platform::Sprite* dimOn = nullptr;
    const Platform::Sprite* dimOff = nullptr;
    /// The overlay, with an animator holding "DimOn" and "DimOff".
    Platform::Ref<Platform::Element> DimmerOverlay;

    void ToggleDim();

private:
    void SetPicture(const Platform::Sprite* sprite);
    void Play(const char* state);
    Platform::Routine Deactivate();
    Platform::Routine Activate();
};

}  // namespace Lexora
