// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "daily_gift" popup's panel: "Pick a gift!" over a row of wrapped gift boxes that sway
// gently, and the marker a chosen box flies to. Each box is built with the parts its opening
// needs (base, lid, and the hidden prize with its picture and amount) and a button.
//
// The popup is a DailyGiftPopup: box i's button chooses box i, and the chosen box flies to
// the marker and opens (its GiftBox). The close button answers Hide(true); the coin meter
// the popup bounces as it closes is the scene's to set (`giftPopup.coinsAnimator`).

#include <vector>

#include "app/Theme.h"
#include "app/popups/PopupParts.h"
#include "app/popups/PopupSettings.h"

namespace Lexora::Platform {
class Animator;
class Button;
class Element;
class Image;
class Text;
}  // namespace Lexora::Platform

namespace Lexora {

class DailyGiftPopup;
class GiftBox;
class Popup;

struct GiftBoxParts {
    /// The box's own element: the one a choice moves to the marker.
    Platform::Element& box;
    Platform::Button& button;
    Platform::Animator& animator;
    /// The bottom of the box and its lid.
    Platform::Element& giftBase;
    Platform::Element& giftTop;
    /// Holds the prize picture and amount; fully transparent until the box opens.
    Platform::Element& giftContainer;
    Platform::Image& giftImage;
    Platform::Text& giftAmountText;
    GiftBox& gift;
};

struct DailyGiftPanel {
    static constexpr const char* kGiftBoxIdle = "GiftBoxIdle";
    static constexpr const char* kGiftBoxSway = "GiftBoxSway";

    Popup& popup;
    /// The same popup, as the gift's behaviour.
    DailyGiftPopup& giftPopup;
    Platform::Element& card;
    /// Where the chosen box flies to (its scale is the one the box takes on).
    Platform::Element& giftAnimMarker;
    /// In the order of their buttons, left to right.
    std::vector<GiftBoxParts> giftBoxes;
    Platform::Button& closeButton;
};

DailyGiftPanel BuildDailyGiftPopup(Platform::Element& layer, const Theme& theme,
                                   const PopupSettings& settings, const PopupServices& services);

}  // namespace Lexora
