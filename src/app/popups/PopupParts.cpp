// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popups/PopupParts.h"

#include <vector>

#include "platform/AlphaGroup.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "ui/popups/Popup.h"

namespace Lexora {

using namespace Build;

using Platform::Color;
using Platform::Element;
using Platform::Image;
using Platform::Sprites;
using Platform::Text;
using Platform::Vec2;
using Role = PopupThemeRole::Role;

namespace {

/// A pill of the pack's button gradient (a disc on a square element).
const Platform::Sprite* PackFace(const Theme& theme) {
    return Shapes::GradientDisc(theme.buttonTop, theme.buttonBottom);
}

// The gradient is part of the sprite, so a new theme needs a new sprite, made with the same corner
// radius.
const Platform::Sprite* CardFace(const Theme& theme, float radius) {
    return Sprites::RoundedGradient(radius, theme.cardTop, theme.cardBottom);
}

// Call this before adding the face, since the shadow has to be the earlier sibling to lie behind
// it.
void Shadow(Element& under, const PopupFrameSettings& frame) {
    Picture(*Stretched(under, "shadow", frame.buttonShadowGrow, {0, frame.buttonShadowOffsetY}),
            Sprites::SoftShadow(1e4f, frame.buttonShadowBlur), Color::Black().WithAlpha(0.28f));
}

/// A button: its shadow, an optional outline, the face that takes the presses (inset by
/// `faceInset`) and the label.
PopupButton BuildButton(Element& parent, const char* name, Vec2 position, Vec2 size,
                        const std::string& label, const PopupSettings& settings,
                        const Platform::Sprite* faceSprite, Image** outline = nullptr,
                        float faceInset = 0) {
    // The parts are made from back to front: shadow, outline, face, label. The Button component
    // sits on the face, so made.root is the element to move or search, while made.button's element
    // is the face.
    PopupButton made;
    made.root = Child(parent, name, position, size);
    Shadow(*made.root, settings.frame);
    if (outline)
        *outline = Picture(*Stretched(*made.root, "outline"), Sprites::Get("pill"), Color::White());
    // The inset uncovers the outline below: with an inset of 6, a rim 6 wide shows all round.
    Image* face =
        Picture(*Stretched(*made.root, "face", -faceInset), faceSprite, Color::White(), true);
    made.button = face->GetElement()->AddComponent<Platform::Button>();
    made.button->SetTargetGraphic(face);
    made.label = Label(*Stretched(*made.root, "label"), label, settings.frame.buttonFontSize,
                       Color::White());
    // A longer translation shrinks to stay clear of the rounded ends.
    made.label->GetElement()->SetSizeDelta({-size.y / 2, 0});
    // For a button 100 high the line above makes the label 50 narrower than the button; within
    // that width the font may drop to two thirds of its size.
    ShrinkToFit(*made.label, settings.frame.buttonFontSize * 2 / 3, settings.frame.buttonFontSize);
    return made;
}

}  // namespace

// Records which theme colour the image follows and returns the image, so calls can be chained. It
// changes no colour itself: the caller sets the first one, and ApplyPopupTheme sets the later
// ones. The radius matters only for Role::Card, whose sprite is made anew.
Image* Tag(Image* image, Role role, float radius) {
    auto* tag = image->GetElement()->AddComponent<PopupThemeRole>();
    tag->role = role;
    tag->radius = radius;
    tag->graphic = image;
    return image;
}

Text* Tag(Text* text, Role role) {
    auto* tag = text->GetElement()->AddComponent<PopupThemeRole>();
    tag->role = role;
    tag->graphic = text;
    return text;
}

// Walks all the tags below `root` and gives each graphic the new theme's colour or sprite. A new
// role needs a case here, or its graphics keep their old look.
void ApplyPopupTheme(Element& root, const Theme& theme) {
    std::vector<PopupThemeRole*> tags;
    // Popups are hidden most of the time, so without the inactive ones a theme change would miss
    // them.
    root.GetComponentsInChildren(tags, /*includeInactive=*/true);
    for (PopupThemeRole* tag : tags) {
        Platform::Graphic* graphic = tag->graphic.Get();
        // The tag holds a checked reference, which is empty once the graphic has been destroyed.
        if (!graphic) continue;
        // Null for a text, so the roles that swap a sprite act on images only.
        auto* image = dynamic_cast<Image*>(graphic);
        switch (tag->role) {
            case Role::Dimmer:
                graphic->SetColor(theme.dimmer);
                break;
            case Role::Card:
                // The radius stored by Tag is used again here, so the card keeps its corners.
                if (image) image->SetSprite(CardFace(theme, tag->radius));
                break;
            case Role::PackFace:
                if (image) image->SetSprite(PackFace(theme));
                break;
            case Role::PackInk:
                // Keeps the graphic's present alpha, so one that was made or faded translucent
                // stays so.
                graphic->SetColor(theme.packInk.WithAlpha(graphic->GetColor().a));
                break;
            case Role::Edge:
                graphic->SetColor(theme.edge);
                break;
            case Role::CardSurface:
                graphic->SetColor(theme.cardTop);
                break;
            case Role::CardInk:
                graphic->SetColor(theme.cardInk);
                break;
            case Role::CardSubtleInk:
                graphic->SetColor(theme.cardSubtleInk);
                break;
        }
    }
}

Element* CreatePopupRoot(Element& layer, const char* name) {
    Element* root = layer.CreateChild(name);
    root->StretchToParent();
    return root;
}

void BuildFrameParts(Popup& popup, const std::string& title, Vec2 cardSize, bool closable,
                     const Theme& theme, const PopupSettings& settings,
                     const PopupServices& services, PopupFrame& frame) {
    const PopupFrameSettings& f = settings.frame;
    Element* root = popup.GetElement();
    popup.fadeAnimationDuration = f.fadeAnimationDuration;
    root->AddComponent<Platform::AlphaGroup>();
    frame.root = root;

    // Takes every press meant for what lies below while the popup is up.
    Tag(Picture(*Stretched(*root, PopupNames::kDimmer, f.dimmerOverreach), nullptr, theme.dimmer,
                true),
        Role::Dimmer);

    Element* card = Child(*root, PopupNames::kCard, {0, 0}, cardSize);
    Picture(*Stretched(*card, "shadow", f.shadowGrow, {0, f.shadowOffsetY}),
            Sprites::SoftShadow(f.cardCornerRadius + f.shadowGrow, f.shadowBlur), f.shadowColor);
    // The face takes presses too, so a press on a bare part of the card stops there.
    Tag(Picture(*Stretched(*card, "face"), CardFace(theme, f.cardCornerRadius), Color::White(),
                true),
        Role::Card, f.cardCornerRadius);
    // Drawn in the high-contrast style only: a black card needs its edge on the dimmed screen.
    Tag(Picture(*Stretched(*card, "edge"), Shapes::Frame(f.cardCornerRadius, 6), theme.edge),
        Role::Edge);
    frame.card = card;
    popup.panel = card;
    popup.panelScaleFrom = f.showScaleFrom;

    if (!title.empty()) {
        // Held to the card's top edge, so a card that changes height keeps its title on top.
        Element* ribbon = Child(*card, "Ribbon", {0, -f.ribbonDrop},
                                {cardSize.x * f.ribbonWidthRatio, f.ribbonHeight});
        // From here on the ribbon's position counts from the middle of the card's top edge, not
        // from its centre.
        ribbon->SetAnchors({0.5f, 1}, {0.5f, 1});
        Shadow(*ribbon, f);
        Tag(Picture(*Stretched(*ribbon, "face"), PackFace(theme), Color::White()), Role::PackFace);
        Element* text = Stretched(*ribbon, PopupNames::kTitle);
        // The text is held in from both ends of the ribbon by the same inset, and the best fit
        // below shrinks a long title into what remains.
        text->SetOffsetMin({f.ribbonTextInset, 0});
        text->SetOffsetMax({-f.ribbonTextInset, 0});
        frame.title = Label(*text, title, f.titleFontSize, Color::White());
        frame.title->SetBestFit(true);
        frame.title->SetBestFitRange(f.titleFontSize * 2 / 3, f.titleFontSize);
    }

    if (closable) {
        Element* close = Child(*card, PopupNames::kCloseButton, Vec2{0, 0} - f.closeButtonInset,
                               {f.closeButtonSize, f.closeButtonSize});
        // Anchored to the card's top-right corner. The negated inset leads inwards: an inset of
        // (40, 30) puts the button at (-40, -30), left of and below the corner.
        close->SetAnchors({1, 1}, {1, 1});
        Shadow(*close, f);
        Image* face = Tag(Picture(*Stretched(*close, "face"),
                                  Shapes::GradientDisc(theme.buttonTop, theme.buttonBottom),
                                  Color::White(), true),
                          Role::PackFace);
        // A white ring keeps the button apart from the ribbon it overlaps.
        Picture(*Stretched(*close, "ring"), Sprites::Ring(f.closeButtonSize * 0.06f),
                Color::White());
        // A negative grow is an inset per side: a button of 100 with an icon ratio of 0.4 gives
        // -30, which leaves a cross of 40.
        const float icon = -f.closeButtonSize * (1 - f.closeIconRatio) / 2;
        Picture(*Stretched(*close, "icon", icon), Shapes::Cross(), Color::White());
        frame.close = face->GetElement()->AddComponent<Platform::Button>();
        frame.close->SetTargetGraphic(face);
        // The close button answers with cancelled = true, which tells a dismissal from the main
        // button's answer.
        AnswerWith(*frame.close, popup, /*cancelled=*/true, services);
    }
}

PopupButton BuildPrimaryButton(Element& parent, const char* name, Vec2 position, Vec2 size,
                               const std::string& label, const Theme& theme,
                               const PopupSettings& settings) {
    PopupButton made = BuildButton(parent, name, position, size, label, settings, PackFace(theme));
    // The Button shares its element with the face image, so this finds the face. It already wears
    // the current theme's sprite, and the tag lets later themes replace it.
    Tag(made.button->GetElement()->GetComponent<Image>(), Role::PackFace);
    return made;
}

PopupButton BuildSecondaryButton(Element& parent, const char* name, Vec2 position, Vec2 size,
                                 const std::string& label, const Theme& theme,
                                 const PopupSettings& settings) {
    // A white pill outlined in the pack colour, so it reads as a button on the white card.
    Image* outline = nullptr;
    // The white face is inset by the outline's width over a full-size pill, which leaves the
    // coloured rim.
    PopupButton made = BuildButton(parent, name, position, size, label, settings,
                                   Sprites::Get("pill"), &outline, settings.frame.buttonOutline);
    // BuildButton makes the outline, the face and the label white, and Tag does not colour, so the
    // first colours are set here. Without them the label would be white on a white face.
    Tag(outline, Role::PackInk)->SetColor(theme.packInk);
    Tag(made.button->GetElement()->GetComponent<Image>(), Role::CardSurface)
        ->SetColor(theme.cardTop);
    Tag(made.label, Role::CardInk)->SetColor(theme.cardInk);
    return made;
}

// Makes the button play its cue and then hide the popup with the given answer. The handler copies
// the sound reference instead of keeping `services`, which may be gone by the time of a click.
// With no sound manager the click is silent, and once the popup is destroyed it hides nothing.
// Handlers added to the button afterwards run after this one, when the popup has been answered.
void AnswerWith(Platform::Button& button, Popup& popup, bool cancelled,
                const PopupServices& services) {
    Platform::Ref<Popup> target(&popup);
    NeighbourRef<ISoundManager> sound = services.sound;
    button.OnClick().Add([target, cancelled, sound] {
        if (ISoundManager* cue = sound.Get()) cue->PlaySound("button-low");
        if (Popup* p = target.Get()) p->Hide(cancelled);
    });
}

}  // namespace Lexora
