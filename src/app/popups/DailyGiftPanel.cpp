// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popups/DailyGiftPanel.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/popups/PopupShapes.h"
#include "platform/AlphaGroup.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "services/gift/DailyGiftPopup.h"
#include "services/gift/GiftBox.h"

namespace Lexora {

using namespace Build;

using Platform::Color;
using Platform::Element;
using Platform::Image;
using Platform::Sprites;
using Platform::Vec2;

namespace {

// Builds the gift popup as a tree of elements and wires it for play. BuildDailyGiftPopup makes the
// frame, then has BuildGiftBox assemble each box: its drawn parts, a button, an animator whose
// states come from AddSway, and a GiftBox that is given all of them. A box's index runs through
// everything: it sets the box's place in the row, the moment it sways, its slot in the popup's
// list and the number its button reports. The popup is handed back hidden, together with
// references to its parts.
constexpr int kBoxCount = 3;
/// How far the opening lifts the lid and raises the prize, in the box's own units: the
/// prize comes to rest on the card under the title, the lid clears the box as it fades.
constexpr float kLidLiftY = 100;
constexpr float kPrizeLiftY = 20;

Platform::AlphaGroup* SeeThrough(Element& element, float alpha) {
    auto* group = element.AddComponent<Platform::AlphaGroup>();
    group->SetAlpha(alpha);
    // The lid, base and prize lie over the box's tap area, so their groups must not take input
    // away from it.
    group->SetBlocksInput(false);
    return group;
}

/// The box sways now and then, each box at its own moment; idle holds it still.
void AddSway(Platform::Animator& animator, int index, const DailyGiftSettings& s) {
    using P = Platform::AnimatedProperty;
    // The boxes start their sway at 0, 0.35 and 0.7 seconds. The last key comes half a second
    // after the start, so the third box needs a wobbleSeconds of at least 1.2 to finish its sway
    // within the loop.
    const float start = 0.35f * static_cast<float>(index);
    const float w = s.wobbleDegrees;
    Platform::AnimatorState sway;
    sway.name = DailyGiftPanel::kGiftBoxSway;
    sway.duration = s.wobbleSeconds;
    sway.loop = true;
    // Both tracks end on the values they begin with, rotation 0 and scale 1, so the loop starts
    // over without a jump.
    sway.tracks = {{P::Rotation,
                    {{start, 0},
                     {start + 0.12f, w},
                     {start + 0.26f, -w},
                     {start + 0.38f, w * 0.5f},
                     {start + 0.5f, 0}}},
                   {P::Scale, {{start, 1}, {start + 0.12f, 1.05f}, {start + 0.5f, 1}}}};
    // Idle stands the box upright once and then leaves it alone: a chosen box's scale and
    // place belong to its flight.
    Platform::AnimatorState idle;
    idle.name = DailyGiftPanel::kGiftBoxIdle;
    // The callback holds a Ref and checks it, so entering idle does nothing once the box is gone.
    Platform::Ref<Element> box(animator.GetElement());
    idle.onEnter = [box] {
        if (Element* e = box.Get()) e->SetLocalEulerAngles({0, 0, 0});
    };
    animator.AddState(std::move(sway));
    animator.AddState(std::move(idle));
    animator.SetDefaultState(DailyGiftPanel::kGiftBoxSway);
}

GiftBoxParts BuildGiftBox(Element& row, int index, const Theme& theme, const DailyGiftSettings& s) {
    const float side = s.boxSize;
    // Centres the row on x = 0: with three boxes the middle index is 1, so a spacing of 200 puts
    // them at -200, 0 and 200.
    const float x = (static_cast<float>(index) - (kBoxCount - 1) / 2.f) * s.boxSpacing;
    const std::string name = std::string(PopupNames::kGiftBox) + std::to_string(index);
    Element* box = Child(row, name.c_str(), {x, 0}, {side, side});
    // Takes the taps over the whole box.
    Picture(*box, nullptr, Color::Clear(), true);

    Picture(*Child(*box, "shadow", {0, -side * 0.47f}, {side * 0.95f, side * 0.18f}),
            Sprites::SoftShadow(1e4f, side * 0.08f), Color::Black().WithAlpha(0.22f));

    Element* base = Child(*box, "GiftBase", {0, -side * 0.17f}, {side * 0.82f, side * 0.6f});
    SeeThrough(*base, 1);
    Image* baseFace = Picture(
        *base, Sprites::RoundedGradient(side * 0.07f, s.boxBase, Palette::Darker(s.boxBase, 0.18f)),
        Color::White());
    Picture(*Child(*base, "ribbon", {0, 0}, {side * 0.17f, side * 0.6f}), nullptr, s.boxRibbon);

    // The lid overlaps the base so that no gap shows between them: for a side of 100 the base
    // reaches from -47 to 13 and the lid from 9 to 31.
    Element* lid = Child(*box, "GiftTop", {0, side * 0.2f}, {side * 0.96f, side * 0.22f});
    SeeThrough(*lid, 1);
    Picture(*lid,
            Sprites::RoundedGradient(side * 0.06f, Palette::Lighter(s.boxLid, 0.12f), s.boxLid),
            Color::White());
    Picture(*Child(*lid, "ribbon", {0, 0}, {side * 0.17f, side * 0.22f}), nullptr, s.boxRibbon);
    Picture(*Child(*lid, "bow", {0, side * 0.2f}, {side * 0.55f, side * 0.55f}), PopupShapes::Bow(),
            s.boxRibbon);

    // As large as the box and centred on it, so the picture and the amount inside can be placed in
    // the box's own measures.
    Element* prize = Child(*box, "GiftContainer", {0, 0}, {side, side});
    SeeThrough(*prize, 0);
    Image* picture =
        Picture(*Child(*prize, "GiftImage", {0, side * 0.12f}, {side * 0.55f, side * 0.55f}),
                Sprites::Get("coin"), theme.coinGold);
    Platform::Text* amount =
        Tag(Label(*Child(*prize, "GiftAmount", {0, -side * 0.32f}, {side * 1.2f, side * 0.3f}),
                  "+0", static_cast<int>(side * 0.24f), theme.cardInk),
            PopupThemeRole::Role::CardInk);

    auto* button = box->AddComponent<Platform::Button>();
    // The box's own picture is clear, so the button's target graphic is the base's face, which can
    // be seen.
    button->SetTargetGraphic(baseFace);
    auto* animator = box->AddComponent<Platform::Animator>();
    AddSway(*animator, index, s);
    // The GiftBox finds none of its parts by itself: a part added to the box for the opening must
    // be handed over here too.
    auto* gift = box->AddComponent<GiftBox>();
    gift->giftBase = base;
    gift->giftTop = lid;
    gift->giftContainer = prize;
    gift->giftImage = picture;
    gift->giftAmountText = amount;
    gift->button = button;
    gift->animator = animator;
    gift->lidLiftY = kLidLiftY;
    gift->prizeLiftY = kPrizeLiftY;
    // These are references into the element tree, so the parts can be used only while the box
    // exists.
    return {*box, *button, *animator, *base, *lid, *prize, *picture, *amount, *gift};
}

}  // namespace

DailyGiftPanel BuildDailyGiftPopup(Element& layer, const Theme& theme,
                                   const PopupSettings& settings, const PopupServices& services) {
    const DailyGiftSettings& s = settings.dailyGift;
    PopupFrame frame;
    // The frame is filled in by this call; the card, the root and the close button used below come
    // from it.
    DailyGiftPopup* popup =
        BuildPopupFrame<DailyGiftPopup>(layer, PopupNames::kDailyGift, Tr("Daily Gift"), s.cardSize,
                                        /*closable=*/true, theme, settings, services, frame);
    Element& card = *frame.card;
    Tag(Label(*Child(card, "Subtitle", {0, s.subtitleY}, {s.cardSize.x - 120, 70}),
              Tr("Pick a gift box!"), s.subtitleFontSize, theme.cardInk),
        PopupThemeRole::Role::CardInk);

    Element* row = Child(card, "GiftBoxes", {0, s.boxesY}, {s.cardSize.x, s.boxSize});
    std::vector<GiftBoxParts> boxes;
    // GiftBoxParts has reference members and so no default constructor: the vector has to grow by
    // push_back and can't be sized first and filled later.
    for (int i = 0; i < kBoxCount; ++i) boxes.push_back(BuildGiftBox(*row, i, theme, s));

    Element* marker = Child(card, "GiftAnimMarker", {0, s.markerY}, {s.boxSize, s.boxSize});
    // The chosen box flies under the marker and takes the marker's scale as its own, so it
    // ends at the square of the marker's: the marker carries the root of the designed growth.
    const float markerScale = std::sqrt(s.markerScale);
    marker->SetLocalScale({markerScale, markerScale, 1});
    popup->giftAnimMarker = marker;
    Platform::Ref<DailyGiftPopup> popupRef(popup);
    // Shared by the three buttons. It keeps its own copy of the sound reference, as the services
    // passed in may not outlive this call, and each target is checked on its own: a missing sound
    // manager doesn't stop the choice.
    const auto choose = [popupRef, sound = services.sound](int index) {
        if (ISoundManager* cue = sound.Get()) cue->PlaySound("button-low");
        if (DailyGiftPopup* p = popupRef.Get()) p->OnGiftSelected(index);
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The list slot and the number the button sends are the same i; adding the boxes in
        // another order would open a different box from the one tapped.
        popup->giftBoxes.emplace_back(&boxes[i].gift);
        // Both captures are by value, since choose and i are gone when the tap comes.
        boxes[i].button.OnClick().Add([choose, i] { choose(static_cast<int>(i)); });
    }

    Platform::Text* note =
        Tag(Label(*Child(card, "Note", {0, s.noteY}, {s.cardSize.x - 140, 110}),
                  Tr("A new gift waits for you every day."), s.noteFontSize, theme.cardSubtleInk),
            PopupThemeRole::Role::CardSubtleInk);
    note->SetWrapLines(true);

    // Hidden only once everything is built and wired; the root has to be activated for the popup
    // to show.
    frame.root->SetActive(false);
    return {*popup, *popup, card, *marker, std::move(boxes), *frame.close};
}

}  // namespace Lexora
