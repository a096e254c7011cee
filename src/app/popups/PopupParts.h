// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the popup builders share beside the app's element helpers (ElementHelpers.h): the
// frame every popup has (dimmed screen, rounded card with its shadow, title ribbon, close
// button), the two kinds of buttons, and the roles by which one walk re-colours the popups
// for a new theme.

#include <string>

#include "app/ElementHelpers.h"
#include "app/Theme.h"
#include "app/popups/PopupSettings.h"
#include "game/GameNeighbours.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "ui/CoinController.h"

namespace Lexora::Platform {
class Button;
class Element;
class Graphic;
class Image;
class Text;
struct Sprite;
}  // namespace Lexora::Platform

namespace Lexora {

class Popup;

/// Names of the popups' elements that tests and tools look up.
namespace PopupNames {
inline constexpr const char* kLayer = "Popups";
inline constexpr const char* kDimmer = "Dimmer";
inline constexpr const char* kCard = "Card";
inline constexpr const char* kTitle = "Title";
inline constexpr const char* kCloseButton = "CloseButton";
inline constexpr const char* kOkButton = "OkButton";
inline constexpr const char* kNextButton = "NextButton";
inline constexpr const char* kBackButton = "BackButton";
inline constexpr const char* kMessage = "Message";
inline constexpr const char* kLevelComplete = "LevelCompletePopup";
inline constexpr const char* kNotEnoughCoins = "NotEnoughCoinsPopup";
inline constexpr const char* kRewardSuccess = "RewardSuccessPopup";
inline constexpr const char* kRewardFail = "RewardFailPopup";
inline constexpr const char* kDailyGift = "DailyGiftPopup";
inline constexpr const char* kGiftBox = "GiftBox";
inline constexpr const char* kExtraWords = "ExtraWordsPopup";
inline constexpr const char* kWordList = "WordList";
}  // namespace PopupNames

/// What the popups' buttons and sequences reach outside the layer.
struct PopupServices {
    /// The cue of every popup button ("button-low").
    NeighbourRef<ISoundManager> sound;
    /// The coin counter the level-complete popup shows its prizes arriving at.
    Platform::Ref<CoinController> coins;
};

// ---- theme roles ----

/// Tags a graphic with the part of the theme it shows; ApplyPopupTheme re-colours by role.
class PopupThemeRole : public Platform::Component {
public:
    enum class Role {
        Dimmer,         // colour: the dimmer
        Card,           // sprite: the card's gradient, rounded by `radius`
        PackFace,       // sprite: the pack's button gradient (a pill or a disc)
        PackInk,        // colour: the pack colour as ink on the card
        CardSurface,    // colour: the card's own surface (a secondary button's face)
        Edge,           // colour: the outline of the high-contrast style (clear otherwise)
        CardInk,        // colour: the card's ink
        CardSubtleInk,  // colour: the card's quieter ink
    };
    Role role = Role::CardInk;
    float radius = 0;
    /// The graphic re-coloured (an element may carry a picture and a text).
    Platform::Ref<Platform::Graphic> graphic;
};

Platform::Image* Tag(Platform::Image* image, PopupThemeRole::Role role, float radius = 0);
Platform::Text* Tag(Platform::Text* text, PopupThemeRole::Role role);
/// Re-colours every tagged graphic under the root (inactive ones too).
void ApplyPopupTheme(Platform::Element& root, const Theme& theme);

// ---- the frame ----

struct PopupFrame {
    /// The popup's element: it carries the popup and covers the layer.
    Platform::Element* root = nullptr;
    Platform::Element* card = nullptr;
    Platform::Text* title = nullptr;
    /// Null on a popup without one.
    Platform::Button* close = nullptr;
};

/// Builds the frame under the layer on a fresh element of that name and adds the popup
/// component P to it. A title is carried by the ribbon (none without a title). A closable
/// popup gets the close button, answering Hide(true).
template <typename P>
P* BuildPopupFrame(Platform::Element& layer, const char* name, const std::string& title,
                   Platform::Vec2 cardSize, bool closable, const Theme& theme,
                   const PopupSettings& settings, const PopupServices& services, PopupFrame& frame);

/// The shared part of BuildPopupFrame, once the popup component is on the root.
void BuildFrameParts(Popup& popup, const std::string& title, Platform::Vec2 cardSize, bool closable,
                     const Theme& theme, const PopupSettings& settings,
                     const PopupServices& services, PopupFrame& frame);
Platform::Element* CreatePopupRoot(Platform::Element& layer, const char* name);

// ---- buttons ----

struct PopupButton {
    Platform::Element* root = nullptr;
    Platform::Button* button = nullptr;
    Platform::Text* label = nullptr;
};

/// A pill in the pack's gradient with a white label.
PopupButton BuildPrimaryButton(Platform::Element& parent, const char* name, Platform::Vec2 position,
                               Platform::Vec2 size, const std::string& label, const Theme& theme,
                               const PopupSettings& settings);
/// A white pill with a label in the card's ink.
PopupButton BuildSecondaryButton(Platform::Element& parent, const char* name,
                                 Platform::Vec2 position, Platform::Vec2 size,
                                 const std::string& label, const Theme& theme,
                                 const PopupSettings& settings);
/// Plays "button-low" and hides the popup with the given flag.
void AnswerWith(Platform::Button& button, Popup& popup, bool cancelled,
                const PopupServices& services);

template <typename P>
P* BuildPopupFrame(Platform::Element& layer, const char* name, const std::string& title,
                   Platform::Vec2 cardSize, bool closable, const Theme& theme,
                   const PopupSettings& settings, const PopupServices& services,
                   PopupFrame& frame) {
    Platform::Element* root = CreatePopupRoot(layer, name);
    P* popup = root->AddComponent<P>();
    BuildFrameParts(*popup, title, cardSize, closable, theme, settings, services, frame);
    return popup;
}

}  // namespace Lexora
