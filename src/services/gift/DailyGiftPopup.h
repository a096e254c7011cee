// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "daily_gift" popup: a row of closed gift boxes. The first box tapped is the choice:
// every box stops taking taps, the chosen one moves under the marker (keeping where it is on
// screen), the daily-gift manager picks and schedules the gift, and the box flies onto the
// marker, opens and shows the coins won. Two seconds later the popup closes (not cancelled)
// and the coin meter bounces. The coins themselves arrive from the manager 5 s after the tap,
// so closing the popup early does not lose them.

#include <vector>

#include "game/GameNeighbours.h"
#include "platform/Object.h"
#include "ui/AnimationCurve.h"
#include "ui/popups/Popup.h"

namespace Lexora::Platform {
class Element;
struct Sprite;
}  // namespace Lexora::Platform

namespace Lexora {

class GiftBox;

class DailyGiftPopup : public Popup {
public:
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr double kCloseAfterOpenSeconds = 2.0;

    // ---- design-time ----
    /// In the order of their buttons.
    std::vector<Platform::Ref<GiftBox>> giftBoxes;
    /// Where the chosen box flies to; the box takes on its scale.
    Platform::Ref<Platform::Element> giftAnimMarker;
    AnimationCurve giftAnimCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    /// The coin meter bounced when the popup closes.
    NeighbourRef<ICoinsAnimator> coinsAnimator;

    /// Bound to box i's button with i.
    void OnGiftSelected(int index);
    /// Whether a box has been chosen in this popup's life.
    bool Chosen() const { return chosen_; }

private:
    Platform::Routine AnimateGift(Platform::Ref<GiftBox> giftBox, const Platform::Sprite* giftImage,
                                  int giftAmount);

    bool chosen_ = false;
};

}  // namespace Lexora
