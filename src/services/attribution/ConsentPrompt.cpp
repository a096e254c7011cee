// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/attribution/ConsentPrompt.h"

#include <memory>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/ModalScope.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"

namespace Lexora {

namespace {

using Platform::Color;
using Platform::Element;
using Platform::Vec2;

// Builds a modal yes/no overlay out of platform elements and reports the player's choice through a
// callback. A full-size blocker holds the panel, and the panel holds the question and two buttons.
// Both buttons and the key handler end in the same click handlers, which share one flag, so
// whichever comes first decides. A small component keeps the overlay in front of its siblings for
// as long as it exists.
constexpr Color kBlocker{0.02f, 0.03f, 0.08f, 0.72f};
constexpr Color kPanelTop{0.17f, 0.20f, 0.36f, 1};
constexpr Color kPanelBottom{0.10f, 0.12f, 0.24f, 1};
constexpr Color kQuestionColor{1, 1, 1, 1};
constexpr Color kAllowTop{0.36f, 0.78f, 0.45f, 1};
constexpr Color kAllowBottom{0.22f, 0.60f, 0.32f, 1};
constexpr Color kDenyColor{0.30f, 0.33f, 0.48f, 1};
constexpr Vec2 kPanelSize{900, 620};
constexpr Vec2 kButtonSize{380, 140};
constexpr float kButtonY = -170;
// Used as minus and plus x for the two buttons: their centres lie 410 apart, and at a width of 380
// that leaves a gap of 30.
constexpr float kButtonX = 205;
constexpr int kQuestionSize = 58;
constexpr int kButtonTextSize = 50;

/// The question must stay answerable: whatever is shown after it under the same parent (a
/// full-screen advert card) goes behind it.
class StayInFront : public Platform::Component {
protected:
    void LateUpdate() override {
        Element* self = GetElement();
        Element* parent = self->Parent();
        // Moves only when a sibling follows. Of 3 children, index 1 gives 2 < 3 and moves to the
        // end; index 2 gives 3 < 3 and stays, so the order isn't touched every frame.
        if (parent && self->GetSiblingIndex() + 1 < static_cast<int>(parent->ChildCount()))
            self->SetAsLastSibling();
    }
};

Element* Child(Element& parent, const std::string& name, Vec2 position, Vec2 size) {
    Element* e = parent.CreateChild(name);
    e->SetAnchoredPosition(position);
    e->SetSizeDelta(size);
    return e;
}

Platform::Text* Label(Element& parent, const std::string& text, int size) {
    Element* e = parent.CreateChild("Label");
    e->StretchToParent();
    auto* label = e->AddComponent<Platform::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(kQuestionColor);
    label->SetAlignment(Platform::TextAnchor::MiddleCenter);
    label->SetWrapLines(true);
    // The text covers its whole parent, so as a raycast target it would lie over the button image
    // that is meant to take the tap.
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

ConsentPromptView BuildConsentPrompt(Element& parent, std::function<void(bool allowed)> onAnswer) {
    ConsentPromptView view;
    Element* root = parent.CreateChild(ConsentPromptNames::kRoot);
    root->StretchToParent();
    auto* blocker = root->AddComponent<Platform::Image>();
    blocker->SetColor(kBlocker);
    blocker->SetRaycastTarget(true);  // the game behind the prompt takes no input
    root->AddComponent<StayInFront>();
    view.root = root;

    Element* panel = Child(*root, "ConsentPanel", {0, 0}, kPanelSize);
    panel->AddComponent<Platform::Image>()->SetSprite(
        Platform::Sprites::RoundedGradient(48, kPanelTop, kPanelBottom));
    Element* question = Child(*panel, "ConsentQuestion", {0, 110}, {780, 280});
    view.question = Label(*question, Tr(ConsentPromptTexts::kQuestion), kQuestionSize);

    // Shared by both click handlers. A bool captured by value would give each its own copy, and
    // "Allow" after "Don't allow" would count as a second answer.
    auto answered = std::make_shared<bool>(false);
    // One callback object for both buttons, so that neither handler holds a separate copy of its
    // state.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(onAnswer));
    // The handler checks this reference before use, because the overlay may already have been
    // destroyed by something else, such as the removal of its parent.
    Platform::Ref<Element> rootRef = root;
    auto makeButton = [&](const char* name, const char* text, float x,
                          const Platform::Sprite* sprite, Color color, bool allowed) {
        Element* e = Child(*panel, name, {x, kButtonY}, kButtonSize);
        auto* image = e->AddComponent<Platform::Image>();
        image->SetSprite(sprite);
        image->SetColor(color);
        image->SetRaycastTarget(true);
        Platform::Text* label = Label(*e, Tr(text), kButtonTextSize);
        // A longer translation shrinks to keep to the button.
        label->SetBestFit(true);
        // Integer arithmetic: 50 * 2 / 3 gives 33, so the label may shrink from 50 down to 33.
        // Multiplying first matters, as 2 / 3 alone would be 0.
        label->SetBestFitRange(kButtonTextSize * 2 / 3, kButtonTextSize);
        auto* button = e->AddComponent<Platform::Button>();
        button->OnClick().Add([answered, answer, rootRef, allowed] {
            if (*answered) return;
            *answered = true;
            // Removal comes before the callback, so the answer is reported with the overlay
            // already on its way out. A callback that shows something new doesn't have to deal
            // with this prompt.
            if (Element* r = rootRef.Get()) r->Destroy();
            if (*answer) (*answer)(allowed);
        });
        return button;
    };
    // The deny button is a plain shape coloured through its image; "Allow" carries its colours in
    // the gradient and is given white.
    view.deny = makeButton(ConsentPromptNames::kDeny, ConsentPromptTexts::kDeny, -kButtonX,
                           Platform::Sprites::RoundedRect(40), kDenyColor, false);
    view.allow = makeButton(ConsentPromptNames::kAllow, ConsentPromptTexts::kAllow, kButtonX,
                            Platform::Sprites::RoundedGradient(40, kAllowTop, kAllowBottom),
                            Color::White(), true);
    // The prompt owns the keys. Enter and Escape answer it with the choice that shares
    // nothing; "Allow" by keyboard is a focused button's press.
    auto* scope = root->AddComponent<Platform::ModalScope>();
    Platform::Ref<Platform::Button> deny(view.deny.Get());
    scope->onKey = [deny](const Platform::KeyEvent& event) {
        if (event.key != Platform::Key::Enter && event.key != Platform::Key::Escape) return false;
        // Goes through the button's own click event, so the shared flag guards keys as well: Enter
        // after a tap has no further effect.
        if (Platform::Button* b = deny.Get()) b->OnClick().Invoke();
        return true;
    };
    return view;
}

}  // namespace Lexora
