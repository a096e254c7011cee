/*
 * Builds the level-complete panel and the coin message element by element and hands the parts to
 * one GamePopups component, which fills in their texts later. Both hang from a layer stretched
 * over the parent and are left inactive until GamePopups shows them. Parts that follow the pack's
 * colours also go into the game screen's lists. At the end the two sides are joined: the popups
 * receive the flair parts, and the screen receives the popups.
 */
#include "app/GamePopupsBuilder.h"

#include "app/ElementHelpers.h"
#include "app/GameAdapters.h"
#include "app/GamePopups.h"
#include "app/GameScreen.h"
#include "app/SceneNames.h"
#include "app/screens/GameScreenBuilder.h"
#include "audio_fx/ParticlesPlayerLevelComplete.h"
#include "platform/AlphaGroup.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "playfield/LevelPreviewText.h"

namespace Lexora {

using namespace Build;
using Platform::Button;
using Platform::Color;
using Platform::Element;
using Platform::Image;
using Platform::Sprites;
using Platform::TextAnchor;
namespace Names = GameSceneNames;

GamePopups* BuildStandInPopups(Element& parent, const Theme& theme,
                               const GameScreenSettings& settings, const GameScreenParts& game) {
    GameScreen& screen = *game.view;
    Element* layer = Stretched(parent, Names::kPopups);
    auto* popups = layer->AddComponent<GamePopups>();
    // This is a copy, so later changes to the settings do not reach the popups.
    popups->timings = settings.timings;

    // Reaches far past the safe area, so the whole screen dims.
    Element* dimmer = Stretched(*layer, "Dimmer", 2000);
    // The last argument makes the dimmer take presses, which keeps them from the game behind it.
    Picture(*dimmer, nullptr, theme.dimmer, true);
    // GamePopups fades this one group, and the card fades along with it as a child of the dimmer.
    dimmer->AddComponent<Platform::AlphaGroup>();
    Element* card = Child(*dimmer, Names::kLevelCompletePanel, {0, 40}, {860, 1000});
    // Growing by 30 on every side makes the shadow 920 by 1060 behind the 860 by 1000 card, and
    // the offset drops it by 24.
    Picture(*Stretched(*card, "shadow", 30, {0, -24}), Sprites::SoftShadow(90, 60),
            Color::Black().WithAlpha(0.45f));
    Picture(*Stretched(*card, "card"),
            Sprites::RoundedGradient(60, theme.cardTop, theme.cardBottom), Color::White());
    // The card reaches 500 above its centre, so the badge sits centred on the top edge, with 105
    // of its height above it.
    Element* badge = Child(*card, "badge", {0, 500}, {210, 210});
    Image* badgeFace =
        Picture(*badge, Shapes::GradientDisc(theme.buttonTop, theme.buttonBottom), Color::White());
    screen.packFaces.emplace_back(badgeFace);
    // A negative grow shrinks: 40 off every side leaves a star of 130 by 130 in the 210 badge.
    Picture(*Stretched(*badge, "star", -40), Sprites::Get("star"), theme.coinGold);
    auto* confetti = badge->AddComponent<ParticlesPlayerLevelComplete>();
    Platform::ParticleSettings bits =
        Burst(70, 500, 1100, 16, 30, 0.9f, 1.6f, theme.coinGold, Platform::ParticleShape::Star);
    // Even the fastest piece, at 1100, loses its upward speed after about 1100 / 1400 = 0.79 s.
    // That is less than the shortest life of 0.9 s, so the pieces are falling before they vanish.
    bits.gravity = {0, -1400};
    bits.direction = 90;
    bits.spread = 140;
    confetti->particlesLevelComplete = Emitter(*badge, "confetti", bits);
    popups->confetti = confetti;

    popups->panelTitle = Label(*Child(*card, "title", {0, 330}, {800, 90}), "", 66, theme.cardInk);
    popups->panelSubtitle =
        Label(*Child(*card, "subtitle", {0, 258}, {800, 56}), "", 36, theme.cardSubtleInk);
    popups->pointsText = Label(*Child(*card, "points", {0, 130}, {800, 170}), "", 140, theme.pack);
    screen.packTinted.emplace_back(popups->pointsText.Get());
    popups->pointsLabel =
        Label(*Child(*card, "points_label", {0, 28}, {800, 56}), "", 40, theme.cardSubtleInk);
    popups->totalText = Label(*Child(*card, "total", {0, -44}, {800, 56}), "", 40, theme.cardInk);
    Element* rewards = Child(*card, "rewards", {0, -128}, {760, 84});
    screen.pills.emplace_back(Picture(*rewards, Sprites::Get("pill"), theme.pill));
    // The coin covers x from -350 to -290 and the text box starts at 30 - 320 = -290, so the two
    // meet without overlapping.
    Element* coin = Child(*rewards, "coin", {-320, 0}, {60, 60});
    Picture(*coin, Sprites::Get("coin"), theme.coinGold);
    popups->rewardCoin = coin;
    popups->rewardText =
        Label(*Child(*rewards, "text", {30, 0}, {640, 84}), "", 38, Color::White());
    popups->rewardRow = rewards;

    Element* upNext = Child(*card, "next_level", {0, -238}, {760, 130});
    // Right alignment ends the caption at x = 110 whatever its length, 25 short of the preview
    // disc, whose left edge is at 200 - 65 = 135.
    popups->nextCaption = Label(*Child(*upNext, "caption", {-110, 0}, {440, 70}), "", 42,
                                theme.cardInk, TextAnchor::MiddleRight);
    Element* preview = Child(*upNext, "preview", {200, 0}, {130, 130});
    Picture(*preview, Sprites::Get("disc"), theme.pack);
    screen.packTinted.emplace_back(preview->GetComponent<Image>());
    auto* letters = Stretched(*preview, "letters")->AddComponent<LevelPreviewText>();
    letters->SetFontSize(30);
    letters->SetColor(Color::White());
    letters->SetRaycastTarget(false);
    popups->nextLetters = letters;
    popups->nextRow = upNext;

    Element* next = Child(*card, Names::kNextButton, {0, -388}, {560, 150});
    Picture(*Stretched(*next, "shadow", 10, {0, -10}), Sprites::SoftShadow(75, 24),
            theme.buttonShadow);
    Image* face =
        Picture(*Stretched(*next, "face"),
                Shapes::GradientDisc(theme.buttonTop, theme.buttonBottom), Color::White(), true);
    screen.packFaces.emplace_back(face);
    popups->nextButtonLabel = Label(*Stretched(*next, "label"), "Next level", 60, Color::White());
    // The button goes on the face because that is the one part here that takes presses; the shadow
    // and the label let them through.
    auto* button = face->GetElement()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    // The handler captures a reference rather than the bare pointer, so a press after the popups
    // are gone does nothing.
    Platform::Ref<GamePopups> ref(popups);
    button->OnClick().Add([ref] {
        if (ref) ref->AnswerPanel();
    });
    popups->nextButton = button;
    popups->dimmer = dimmer;
    popups->panel = card;
    dimmer->SetActive(false);

    const GameScreenLayout& layout = settings.layout;
    Element* toast = FromBottom(*layer, Names::kToast, {0, layout.bannerY}, {720, 116});
    Picture(*toast, Sprites::Get("pill"), Color::Hex(0x11132A, 0.9f));
    Picture(*Child(*toast, "coin", {-290, 0}, {64, 64}), Sprites::Get("coin"), theme.coinGold);
    popups->toastText = Label(*Child(*toast, "text", {30, 0}, {600, 116}), "", 46, Color::White());
    auto* toastGroup = toast->AddComponent<Platform::AlphaGroup>();
    // The message does not block input, so the board under it stays playable while it shows.
    toastGroup->SetBlocksInput(false);
    toast->SetActive(false);
    popups->toast = toast;

    // The flair belongs to the game screen's parts; PlayFlair needs the animator, and writes the
    // same word to the text and its shadow.
    popups->flair = game.flair;
    popups->flairText = game.flairText;
    popups->flairShadow = game.flairShadow;
    screen.popups = popups;
    return popups;
}

}  // namespace Lexora
