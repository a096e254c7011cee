// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One gift box of the daily-gift popup: its base, its lid and the hidden prize (picture and
// amount), with the button that chooses it and an animator whose "GiftBoxIdle" state holds
// it still. Opening lifts and fades the lid, raises and fades in the prize, then fades the
// base; the lid and the base are deactivated as their fades end.

#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Lexora::Platform {
class Animator;
class Button;
class Element;
class Image;
class Text;
struct Sprite;
}  // namespace Lexora::Platform

namespace Lexora {

class GiftBox : public Platform::Component {
public:
    static constexpr const char* kIdleState = "GiftBoxIdle";
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr double kBaseDelaySeconds = 0.15;

    // ---- design-time ----
    Platform::Ref<Platform::Element> giftBase;
    Platform::Ref<Platform::Element> giftTop;
    Platform::Ref<Platform::Element> giftContainer;
    Platform::Ref<Platform::Image> giftImage;
    Platform::Ref<Platform::Text> giftAmountText;
    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::Animator> animator;
    /// Where the lid and the prize rise to (y in the box's space).
    float lidLiftY = 100;
    float prizeLiftY = 300;

    /// The text the amount shows: "+" and the number, without separators ("+150").
    static std::string AmountText(int giftAmount);

    /// The opening; finishes when the box has opened. A null sprite keeps the picture the
    /// prize was designed with.
    Platform::Routine PlayOpenAnimation(const Platform::Sprite* giftSprite, int giftAmount);
    /// Starts PlayOpenAnimation on this box; 0 when it cannot run (an inactive box).
    Platform::RoutineId Open(const Platform::Sprite* giftSprite, int giftAmount);
};

}  // namespace Lexora
