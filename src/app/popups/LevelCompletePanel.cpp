// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/popups/LevelCompletePanel.h"

#include <string>
#include <utility>
#include <vector>

#include "app/popups/Fireworks.h"
#include "content/Catalogue.h"
#include "platform/AlphaGroup.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "ui/popups/LevelCompletePopup.h"

namespace Lexora {

using namespace Build;

using Platform::Color;
using Platform::Element;
using Platform::Image;
using Platform::Sprites;
using Platform::Text;
using Platform::TextAnchor;
using Platform::Vec2;
using Role = PopupThemeRole::Role;

namespace {

// Builds the level-complete popup as a hidden element tree. BuildLevelCompletePopup makes the
// frame first, then hands its card to one builder per section, and each builder stores the texts,
// images, slider and animator it makes in the popup's own fields, so the popup can drive them
// later without searching the tree. Children made later under the same parent are drawn over
// earlier ones, so the order of calls is also the order of layers. Graphics given a Tag are
// re-coloured by ApplyPopupTheme when the theme changes; the untagged ones keep what is set here.
constexpr const char* kPrizeIdleState = "CoinsLevelCompleteIdle";

/// The header's picture when the pack's background is not a registered picture: a band of
/// the pack colour, lit from the top.
const Platform::Sprite* PackBand(Color pack, float radius) {
    // The pack colour's own alpha is dropped, so the band is opaque even for a translucent colour.
    const Color c = pack.WithAlpha(1);
    return Sprites::RoundedGradient(radius, Palette::Lighter(c, 0.18f), Palette::Darker(c, 0.22f));
}

// Positions on the card are measured from its centre, so `top` is half its height. With a card
// 1000 high, an inset of 10 and a header 300 high, the header's centre is at 500 - 10 - 150 = 340
// and its upper edge at 490, just inside the card.
void BuildHeader(Element& card, LevelCompletePopup& popup, const Theme& theme,
                 const LevelCompleteSettings& s) {
    const float top = s.cardSize.y / 2;
    const Vec2 size{s.cardSize.x - 2 * s.headerInset, s.headerHeight};
    Element* header = Child(card, "Header", {0, top - s.headerInset - s.headerHeight / 2}, size);
    // The pack's picture is drawn for a whole screen, whose edges hide what its shapes (the
    // hills) and their soft rims spill past; here the header's edges must.
    header->AddComponent<Platform::RectClip>();
    // The band of the theme's pack colour is only the first picture; packBackground, set below,
    // chooses one for a given pack.
    popup.backgroundImage =
        Picture(*header, PackBand(theme.pack, s.headerCornerRadius), Color::White());
    const float radius = s.headerCornerRadius;
    // Kept by the popup after this function returns, so it copies the radius and holds no
    // reference to the settings. A background name that Sprites::Get does not know yields null,
    // and the band in that pack's own colour is used instead.
    popup.packBackground = [radius](const PackInfo& pack) {
        const Platform::Sprite* picture = Sprites::Get(pack.background);
        return picture ? picture : PackBand(pack.color, radius);
    };
    // Soft sparkles in the header's corners.
    Picture(*Child(*header, "sparkles_left", {-size.x / 2 + 80, 80}, {110, 110}),
            Shapes::Sparkles(), Color::White().WithAlpha(0.35f));
    Picture(*Child(*header, "sparkles_right", {size.x / 2 - 80, 80}, {110, 110}),
            Shapes::Sparkles(), Color::White().WithAlpha(0.35f));

    popup.packNameText = Label(*Child(card, "PackName", {0, s.packNameY}, {size.x, 60}), "",
                               s.packNameFontSize, Color::White().WithAlpha(0.88f));
    Text* level = Label(*Child(card, "LevelText", {0, s.levelY}, {size.x - 60, 90}), "",
                        s.levelFontSize, Color::White());
    // "Level 320 Completed" still fits.
    level->SetBestFit(true);
    // The font size is multiplied before it is divided, because 2 / 3 on its own is zero in whole
    // numbers. A size of 60 may shrink to 40.
    level->SetBestFitRange(s.levelFontSize * 2 / 3, s.levelFontSize);
    popup.levelText = level;

    // Centred on the card's top edge, so half of the star stands above the card. It is a child of
    // the card and not of the header, whose RectClip would cut it off.
    Element* star = Child(card, "Star", {0, top}, {s.starSize, s.starSize});
    Picture(*Stretched(*star, "shadow", 6, {0, -10}), Sprites::Get("star"),
            Color::Black().WithAlpha(0.25f));
    Picture(*Stretched(*star, "face"), Sprites::Get("star"), theme.coinGold);
    // A negative grow shrinks the copy on each side: a star of 200 loses 44 per side, which leaves
    // a lighter star of 112 inside the gold one.
    Picture(*Stretched(*star, "shine", -s.starSize * 0.22f, {0, 4}), Sprites::Get("star"),
            Color::Hex(0xFFE58A));
}

// Both texts are tagged because they lie on the card, whose colours follow the theme. The header's
// white texts lie on the pack's picture and carry no tag.
void BuildPoints(Element& card, LevelCompletePopup& popup, const Theme& theme,
                 const LevelCompleteSettings& s) {
    popup.gamePointsLabel =
        Tag(Label(*Child(card, "PointsLabel", {0, s.pointsLabelY}, {600, 50}),
                  Tr(LevelCompletePopup::kPointsLabel), s.pointsLabelFontSize, theme.cardSubtleInk),
            Role::CardSubtleInk);
    popup.gamePointsText = Tag(Label(*Child(card, "Points", {0, s.pointsY}, {800, 140}), "0",
                                     s.pointsFontSize, theme.pack),
                               Role::PackInk);
}

void BuildProgress(Element& card, LevelCompletePopup& popup, const Theme& theme,
                   const LevelCompleteSettings& s) {
    const Vec2 rowSize{s.barSize.x, 60};
    // The category and the meter share one rectangle and are aligned to opposite ends of it, so
    // the two lengths together have to fit the bar's width.
    popup.categoryText = Tag(Label(*Child(card, "CategoryText", {s.barX, s.categoryRowY}, rowSize),
                                   "", s.categoryFontSize, theme.cardInk, TextAnchor::MiddleLeft),
                             Role::CardInk);
    popup.meterText = Tag(Label(*Child(card, "MeterText", {s.barX, s.categoryRowY}, rowSize), "",
                                s.categoryFontSize, theme.cardSubtleInk, TextAnchor::MiddleRight),
                          Role::CardSubtleInk);

    Element* bar = Child(card, "ProgressBar", {s.barX, s.barY}, s.barSize);
    Picture(*bar, Sprites::Get("pill"), s.barTrack);
    // The fill lives in an area inset from the bar, so a rim of the track stays visible around it
    // even when the bar is full.
    Element* area = Stretched(*bar, "FillArea", -s.barFillInset);
    Element* fill = area->CreateChild("Fill");
    // The slider writes the fill's anchors; its offsets stay zero.
    fill->StretchToParent();
    popup.categoryProgressBar = Picture(*fill, Sprites::Get("pill"), theme.pack);
    // A light streak along the fill's top gives the bar some depth.
    Picture(*Stretched(*fill, "gloss"),
            Sprites::RoundedGradient(1e4f, Color::White().WithAlpha(0.35f),
                                     Color::White().WithAlpha(0)),
            Color::White());
    auto* slider = bar->AddComponent<Platform::Slider>();
    slider->SetFillRect(fill);
    // The bar only displays progress; without this the player could drag it.
    slider->SetInteractable(false);
    popup.categoryProgressSlider = slider;

    // The prize coin stands at the bar's end; its burst is a copy that grows and fades.
    const Vec2 coinAt{s.barSize.x / 2 + 12, 0};
    // The coin, its sparkles and its burst share this place and size, so the burst starts exactly
    // over the coin. For a bar 600 wide the centre is at x = 312, 12 past the bar's right end.
    const Vec2 coinSize{s.prizeCoinSize, s.prizeCoinSize};
    Element* prize = Child(*bar, "PrizeCoin", coinAt, coinSize);
    Picture(*Stretched(*prize, "shadow", 8, {0, -8}), Sprites::SoftShadow(1e4f, 16),
            Color::Black().WithAlpha(0.25f));
    Picture(*Stretched(*prize, "coin"), Sprites::Get("coin"), theme.coinGold);
    popup.categoryCoinPrizeIcon = prize;

    auto* sparkles =
        Child(*bar, "PrizeSparkles", coinAt, coinSize)->AddComponent<Platform::ParticleEmitter>();
    sparkles->SetSettings(s.prizeSparkles);

    Element* burst = Child(*bar, "PrizeBurst", coinAt, coinSize);
    Picture(*burst, Sprites::Get("coin"), theme.coinGold);
    // The burst lies over the coin. It starts transparent and lets presses through, so it is
    // unnoticed until its animation plays.
    auto* group = burst->AddComponent<Platform::AlphaGroup>();
    group->SetAlpha(0);
    group->SetBlocksInput(false);
    auto* animator = burst->AddComponent<Platform::Animator>();
    using P = Platform::AnimatedProperty;
    Platform::AnimatorState idle;
    idle.name = kPrizeIdleState;
    // A key is a time and a value. One key at time 0 holds the burst invisible and at its natural
    // size for as long as the state lasts.
    idle.tracks = {{P::Alpha, {{0, 0}}}, {P::Scale, {{0, 1}}}};
    Platform::AnimatorState play;
    play.name = LevelCompletePopup::kPrizeAnimationState;
    play.duration = s.prizeBurstSeconds;
    // With 0.5 seconds and a scale of 2, the copy starts opaque at its natural size and has faded
    // out at double size when the 0.5 seconds are over.
    play.tracks = {{P::Alpha, {{0, 1}, {s.prizeBurstSeconds, 0}}},
                   {P::Scale, {{0, 1}, {s.prizeBurstSeconds, s.prizeBurstScale}}}};
    // The event is stored in the animator, so it holds a checked reference to the emitter and a
    // copy of the count, not references to this function's locals.
    Platform::Ref<Platform::ParticleEmitter> emitter(sparkles);
    const int sparkleCount = s.prizeSparkleCount;
    play.events.push_back({0, [emitter, sparkleCount] {
                               if (emitter) emitter->Emit(sparkleCount);
                           }});
    // Returning to idle puts the scale back to 1 after the burst has grown.
    play.next = kPrizeIdleState;
    animator->AddState(std::move(idle));
    animator->AddState(std::move(play));
    // Without this default the burst could play before a prize is won.
    animator->SetDefaultState(kPrizeIdleState);
    popup.categoryCoinPrizeIconAnim = animator;
}

void BuildBonusWords(Element& card, LevelCompletePopup& popup, const LevelCompleteSettings& s) {
    // The pill and the text share one element, so hiding the text hides the line.
    Element* line = Child(card, "BonusWords", {0, s.bonusY}, s.bonusSize);
    Picture(*line, Sprites::Get("pill"), s.bonusPill);
    popup.extraWordsText = Label(*line, "", s.bonusFontSize, s.bonusInk);
    // Sits in the pill's rounded left end: for a pill of 600 by 60, x is -300 + 30 + 4 = -266.
    Element* marker = Child(*line, "CoinMarker", {-s.bonusSize.x / 2 + s.bonusSize.y / 2 + 4, 0},
                            {s.bonusCoinSize, s.bonusCoinSize});
    popup.extraWordsCoinMarker = marker;
    Picture(*marker, Sprites::Get("coin"), Color::Hex(0xFFC83D));
}

// Makes one emitter per spot, all with the same particle settings, and lists them in the Fireworks
// component. Sibling index 1 comes right after the dimmer, the root's first child, and pushes the
// card above the bursts.
Fireworks& BuildFireworks(Element& root, const LevelCompleteSettings& s) {
    Element* show = Stretched(root, "Fireworks");
    // Behind the card, over the dimmed game: the bursts frame the panel.
    show->SetSiblingIndex(1);
    auto* fireworks = show->AddComponent<Fireworks>();
    fireworks->interval = s.fireworksInterval;
    fireworks->burstCount = s.fireworksBurst;
    fireworks->colours = s.fireworksColours;
    int i = 0;
    for (Vec2 at : s.fireworksSpots) {
        const std::string name = "spot" + std::to_string(i++);
        auto* emitter =
            Child(*show, name.c_str(), at, {10, 10})->AddComponent<Platform::ParticleEmitter>();
        emitter->SetSettings(s.fireworksParticles);
        fireworks->spots.emplace_back(emitter);
    }
    return *fireworks;
}

}  // namespace

// The empty title and closable = false leave the frame without ribbon and close button, so
// frame.close must not be used here; the two buttons below are the ways out. The returned struct
// holds plain references into the element tree and is valid only while that tree exists.
LevelCompletePanel BuildLevelCompletePopup(Element& layer, const Theme& theme,
                                           const PopupSettings& settings,
                                           const PopupServices& services) {
    const LevelCompleteSettings& s = settings.levelComplete;
    PopupFrame frame;
    auto* popup =
        BuildPopupFrame<LevelCompletePopup>(layer, PopupNames::kLevelComplete, "", s.cardSize,
                                            /*closable=*/false, theme, settings, services, frame);
    popup->coinController = services.coins;
    popup->soundManager = services.sound;
    Element& card = *frame.card;
    BuildHeader(card, *popup, theme, s);
    BuildPoints(card, *popup, theme, s);
    BuildProgress(card, *popup, theme, s);
    BuildBonusWords(card, *popup, s);

    PopupButton back =
        BuildSecondaryButton(card, PopupNames::kBackButton, {s.backButtonX, s.buttonsY},
                             s.backButtonSize, Tr("Back"), theme, settings);
    PopupButton next =
        BuildPrimaryButton(card, PopupNames::kNextButton, {s.nextButtonX, s.buttonsY},
                           s.nextButtonSize, TrFormat("Play Level {0}", {"2"}), theme, settings);
    // "Play Level 2049" is longer than the button was drawn for: the label keeps clear of
    // the rounded ends and shrinks to fit.
    next.label->GetElement()->SetSizeDelta({-s.nextButtonSize.y / 2, 0});
    next.label->SetBestFit(true);
    // Same rule as the level text: the label may shrink to two thirds of the button font size.
    next.label->SetBestFitRange(settings.frame.buttonFontSize * 2 / 3,
                                settings.frame.buttonFontSize);
    popup->nextLevelButtonText = next.label;
    // The click handlers call the popup's own methods instead of using AnswerWith, which would
    // merely hide it. They hold a checked reference and do nothing once the popup is destroyed.
    Platform::Ref<LevelCompletePopup> target(popup);
    next.button->OnClick().Add([target] {
        if (target) target->OnPlayNextClicked();
    });
    back.button->OnClick().Add([target] {
        if (target) target->OnBackClicked();
    });

    Fireworks& fireworks = BuildFireworks(*frame.root, s);
    popup->fireworks = fireworks.GetElement();
    // Switched off separately from the root, so activating the popup does not start the fireworks
    // by itself.
    fireworks.GetElement()->SetActive(false);
    frame.root->SetActive(false);
    return {*popup, card, *next.button, *back.button, fireworks};
}

}  // namespace Lexora
