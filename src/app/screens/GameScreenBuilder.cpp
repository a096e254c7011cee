// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screens/GameScreenBuilder.h"

#include "app/ElementHelpers.h"
#include "app/GameAdapters.h"
#include "app/GameScreen.h"
#include "app/GameTemplates.h"
#include "app/PillFitter.h"
#include "app/SceneNames.h"
#include "app/ShapeLayout.h"
#include "app/screens/ScreenParts.h"
#include "audio_fx/FlairTextContainer.h"
#include "audio_fx/ParticlesDisplayer.h"
#include "audio_fx/ParticlesPlayerCircle.h"
#include "platform/AlphaGroup.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "playfield/ExtraWords.h"
#include "playfield/HintSelectOverlay.h"
#include "playfield/LetterWheel.h"
#include "playfield/SelectedLetters.h"
#include "playfield/UILine.h"
#include "playfield/WordBoardGrid.h"
#include "playfield/WordBoardList.h"
#include "ui/screens/Screen.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {

using namespace Build;
using Platform::AlphaGroup;
using Platform::Animator;
using Platform::AnimatorState;
using Platform::Button;
using Platform::Color;
using Platform::Element;
using Platform::Image;
using Platform::ParticleSettings;
using Platform::Sprites;
using Platform::Text;
using Platform::Vec2;
namespace Names = GameSceneNames;
using P = Platform::AnimatedProperty;

namespace {

// Assembles the game screen's element tree in one pass and hands back pointers to the parts that
// other code drives. Build makes the screen and its GameScreen component first, because the later
// steps store images on that view and give it to the cell and tile templates. Each step hangs
// elements under root_ and records results in parts_, which later steps read: the shuffle button
// needs the wheel, the target icon needs the hint buttons. Callbacks that outlive the builder
// capture references and copies, not the builder itself.
class Builder {
public:
    // Theme and settings are kept by reference, and layout_ points into the settings, so both must
    // outlive the call to Build.
    Builder(const Theme& theme, const GameScreenSettings& settings)
        : theme_(theme), settings_(settings), layout_(settings.layout) {}

    GameScreenParts Build(Element& parent, const ScreenTimings& timings) {
        parts_.screen =
            AddScreen(parent, Names::kGameScreen, ScreenController::GameScreenId, timings);
        root_ = parts_.screen->RectT();
        view_ = root_->AddComponent<GameScreen>();
        view_->settings = settings_;
        parts_.view = view_;
        // The glow, the board and the play area must be made in these steps before
        // AddLandscapeLayout, which places them by name. Boards and play area also fill the parts_
        // fields that are copied to the view below.
        AddGlow();
        AddBoards();
        AddPlayArea();
        AddLandscapeLayout();
        view_->grid = parts_.grid;
        view_->list = parts_.list;
        view_->wheel = parts_.wheel;
        return parts_;
    }

private:
    /// A wide soft light behind the board lifts the middle of the screen.
    void AddGlow() {
        Element* glow = Child(*root_, "BackgroundGlow", {0, 260}, {1500, 1500});
        // The gradient itself is white and fades to clear; the theme's colour is applied as the
        // picture's tint.
        view_->backgroundGlow =
            Picture(*glow, Sprites::RadialGradient(Color::White(), Color::White().WithAlpha(0)),
                    theme_.backgroundGlow);
    }

    /// In a wide window the board takes the left and the play area stands on the right,
    /// centred in the height under the top bar.
    void AddLandscapeLayout() {
        using Placement = ShapeLayout::Placement;
        auto* shape = root_->AddComponent<ShapeLayout>();
        const float width = layout_.landscapePlayAreaWidth;
        // The right offset leaves room for the play area plus one margin: with a play area 900
        // wide and a margin of 20, the board stops 920 short of the right edge.
        shape->Add(Names::kBoard,
                   Placement::Stretch({layout_.boardMarginX, layout_.landscapeBoardBottom},
                                      {-(width + layout_.boardMarginX),
                                       -(layout_.topBarHeight + layout_.boardGapTop)}));
        // Half the width in from the right edge puts the area flush against it. Half the bar's
        // height down from the middle centres it in the space below the bar: a bar of 100 lowers
        // it by 50.
        shape->Add(Names::kPlayArea,
                   Placement::At({1, 0.5f}, {-width / 2, -layout_.topBarHeight / 2},
                                 {width, layout_.playAreaHeight}));
        shape->Add("BackgroundGlow", Placement::At({0, 0.5f}, {700, -100}, {1500, 1500}));
    }

    // ---- the boards ----

    void AddBoards() {
        Element* board = Stretched(*root_, Names::kBoard);
        // In the upright arrangement the board fills what the play area below and the top bar
        // above leave free, less the gaps. Changing playAreaHeight therefore moves the board's
        // lower edge too.
        board->SetOffsetMin(
            {layout_.boardMarginX, layout_.playAreaHeight + layout_.boardGapBottom});
        board->SetOffsetMax({-layout_.boardMarginX, -(layout_.topBarHeight + layout_.boardGapTop)});
        const auto& boards = settings_.boards;
        Platform::Ref<GameScreen> screen(view_);
        // A copy, because the templates below run after this builder is gone and its layout_
        // reference can no longer be relied on. They ask the screen for its current theme on each
        // call, so a cell made after a theme change gets the new colours. They use the screen
        // unchecked, so cells must be built while it exists.
        const GameScreenLayout layout = layout_;

        parts_.grid = Stretched(*board, Names::kGridBoard)->AddComponent<WordBoardGrid>();
        parts_.grid->Configure(boards.board);
        parts_.grid->Configure(boards.grid);
        parts_.grid->wordBoardCellTemplate = [screen, layout](Element& parent) {
            return BuildBoardCell(parent, layout.gridCellTemplateSize, layout,
                                  screen->CurrentTheme());
        };
        parts_.list = Stretched(*board, Names::kListBoard)->AddComponent<WordBoardList>();
        parts_.list->Configure(boards.board);
        parts_.list->Configure(boards.list);
        // The same listCellSize goes to the list and to its cell template, so the spacing and the
        // cells built for it agree.
        parts_.list->cellEdge = layout_.listCellSize;
        parts_.list->wordBoardCellTemplate = [screen, layout](Element& parent) {
            return BuildBoardCell(parent, layout.listCellSize, layout, screen->CurrentTheme());
        };
        AddFlair(*board);
    }

    /// A word of praise over the finished board: pops up, holds, floats off.
    void AddFlair(Element& board) {
        Element* flair = Child(board, Names::kFlair, {0, 0}, {680, 180});
        // A dark pill keeps the word readable over the lit tiles.
        Picture(*flair, Sprites::Get("pill"), Color::Hex(0x11132A, 0.84f));
        parts_.flairShadow = Label(*Child(*flair, "Shadow", {0, -6}, {680, 180}), "", 100,
                                   Color::Black().WithAlpha(0.35f));
        parts_.flairText = Label(*Stretched(*flair, "Text"), "", 100, theme_.coinGold);
        auto* group = flair->AddComponent<AlphaGroup>();
        // Starts invisible and lets presses through, since the flair lies over the middle of the
        // board and remains there between words.
        group->SetAlpha(0);
        group->SetBlocksInput(false);
        auto* sfx = flair->AddComponent<FlairTextContainer>();
        sfx->flairTextContainer = flair;
        auto* animator = flair->AddComponent<Animator>();
        // A resting state that holds alpha at 0; it is both the default state and the one the show
        // returns to.
        AnimatorState idle = Timeline("Flair-Idle", 0, {Track(P::Alpha, {{0, 0}})});
        // The word jumps from 0.3 to 1.15 of its size in 0.2 s, settles at full size by 0.35 s and
        // holds. It starts fading at 1.1 s, and from 1.2 s it also swells to 1.1 and rises 60
        // units, so it is gone when the timeline ends at 1.5 s.
        AnimatorState show = Timeline(
            GameScreen::kFlairState, 1.5f,
            {Track(P::Scale, {{0, 0.3f}, {0.2f, 1.15f}, {0.35f, 1}, {1.2f, 1}, {1.5f, 1.1f}}),
             Track(P::Alpha, {{0, 0}, {0.15f, 1}, {1.1f, 1}, {1.5f, 0}}),
             Track(P::PositionY, {{0, 0}, {1.2f, 0}, {1.5f, 60}})});
        Platform::Ref<FlairTextContainer> fx(sfx);
        // The event keeps a reference and tests it when it fires, because the container may have
        // gone by then. Sound and particles start at 0.05 s, while the word is still growing.
        show.events.push_back({0.05f, [fx] {
                                   if (fx) {
                                       fx->PlaySFX();
                                       fx->PlayFlairParticles();
                                   }
                               }});
        // Going back to the idle state leaves the flair hidden and ready to be shown again.
        show.next = "Flair-Idle";
        animator->AddState(std::move(idle));
        animator->AddState(std::move(show));
        animator->SetDefaultState("Flair-Idle");
        parts_.flair = flair->AddComponent<FlairAnimator>();
        parts_.flair->animator = animator;
    }

    // ---- banner, wheel and the buttons round it ----

    void AddPlayArea() {
        Element* area = root_->CreateChild(Names::kPlayArea);
        // Anchored across the whole bottom edge with a bottom pivot: a width delta of 0 means full
        // screen width, and the height is measured upward from the edge.
        area->SetAnchors({0, 0}, {1, 0});
        area->SetPivot({0.5f, 0});
        area->SetAnchoredPosition({0, 0});
        area->SetSizeDelta({0, layout_.playAreaHeight});
        // The wheel comes first because AddButtons takes parts_.wheel for the shuffle button.
        AddWheel(*area);
        AddBanner(*area);
        AddExtraWords(*area);
        AddButtons(*area);
        AddHintOverlay(*area);
    }

    void AddWheel(Element& area) {
        const auto& wheelSettings = settings_.playfield.wheel;
        // The first scale entry gives the wheel's size. The empty check matters, since front() on
        // an empty list is undefined; 400 is used in that case.
        const float size =
            wheelSettings.scaleInfos.empty() ? 400 : wheelSettings.scaleInfos.front().elementSize;
        Element* wheelElement =
            FromBottom(area, Names::kWheel, {0, layout_.wheelCentreY}, {size, size});
        const float pad = layout_.wheelDiscPadding;

        Image* glow = Picture(
            *Stretched(*wheelElement, "glow", pad + 150),
            Sprites::RadialGradient(Color::White().WithAlpha(0.55f), Color::White().WithAlpha(0)),
            theme_.pack);
        Element* circles = Stretched(*wheelElement, "circle_particles");
        ParticleSettings rim = Burst(48, 140, 260, 12, 26, 0.6f, 1.1f, theme_.pack);
        // Sparks start 20 units inside the disc's edge: with a wheel of 400 and padding of 30 the
        // disc's radius is 230 and they start at 210. Without gravity they do not drift downward.
        rim.emitRadius = size / 2 + pad - 20;
        rim.gravity = {0, 0};
        rim.drag = 1.2f;
        ParticleSettings probes = Burst(14, 320, 560, 18, 30, 0.5f, 0.9f, Color::Hex(0xFFF3C4),
                                        Platform::ParticleShape::Star);
        // The stars start at the wheel's own radius, without the disc's padding, so their circle
        // differs from that of the rim sparks.
        probes.emitRadius = size / 2;
        probes.gravity = {0, 0};
        auto* circlePlayer = wheelElement->AddComponent<ParticlesPlayerCircle>();
        circlePlayer->particlesCircles = Emitter(*circles, "circles", rim);
        circlePlayer->particlesCirclesProbes = Emitter(*circles, "probes", probes);
        wheelElement->AddComponent<ParticlesDisplayerCircle>()->imageTransform = circles;

        // The soft shadow and the disc the player presses on.
        Picture(*Stretched(*wheelElement, "disc_shadow", pad + 18, {0, -16}),
                Sprites::SoftShadow(1e4f, 40), theme_.buttonShadow);
        // The last argument makes the disc take presses. It reaches past the letters by the
        // padding on each side, so touches just outside the wheel's square still count.
        Image* disc = Picture(*Stretched(*wheelElement, Names::kWheelDisc, pad),
                              Sprites::Get("disc"), theme_.wheelDisc, true);
        view_->wheelDisc = disc;
        Image* ring =
            Picture(*Stretched(*wheelElement, "rim", pad), Sprites::Ring(10), theme_.pack);

        auto* line = Stretched(*wheelElement, "line")->AddComponent<UILine>();
        line->Configure(settings_.playfield.line);
        // The line is drawn above the disc, so it must not catch the pointer itself, or it would
        // block presses meant for the disc.
        line->SetRaycastTarget(false);

        LetterWheel* wheel = wheelElement->AddComponent<LetterWheel>();
        wheel->Configure(wheelSettings);
        wheel->circle = disc;
        wheel->glow = glow;
        wheel->alreadyFound = ring;
        wheel->particles = circlePlayer->particlesCircles;
        wheel->uiLine = line;
        wheel->normalTextColor = theme_.wheelInk;
        wheel->selectedTextColor = Color::White();
        Platform::Ref<GameScreen> screen(view_);
        const GameScreenLayout layout = layout_;
        // Built like the board cells' templates: a copied layout, and the theme read from the
        // screen when each tile is made.
        wheel->letterUITemplate = [screen, layout](Element& parent) {
            return BuildLetterTile(parent, layout, screen->CurrentTheme());
        };
        parts_.wheel = wheel;
    }

    void AddBanner(Element& area) {
        Element* bannerElement =
            FromBottom(area, Names::kBanner, {0, layout_.bannerY}, {1000, layout_.bannerHeight});
        Element* container = Stretched(*bannerElement, "container");
        auto* group = container->AddComponent<AlphaGroup>();
        // The group covers pill and letters together, so one alpha hides both. The banner starts
        // hidden and does not catch presses.
        group->SetAlpha(0);
        group->SetBlocksInput(false);
        Element* pill =
            Child(*container, "pill", {}, {layout_.bannerHeight * 2, layout_.bannerHeight});
        Image* background = Picture(*pill, Sprites::Get("pill"), theme_.accent);
        Text* text =
            Label(*Stretched(*container, "letters"), "", layout_.bannerFontSize, Color::White());
        // The text is a sibling of the pill rather than its child, so the fitter is given the
        // label to measure. The minimum width keeps the pill longer than it is high for short
        // words: a height of 100 gives at least 160.
        auto* fitter = pill->AddComponent<PillFitter>();
        fitter->text = text;
        fitter->minWidth = layout_.bannerHeight * 1.6f;
        auto* banner = bannerElement->AddComponent<SelectedLetters>();
        banner->container = container;
        banner->backgroundImage = background;
        banner->selectedLettersText = text;
        parts_.banner = banner;
    }

    void AddExtraWords(Element& area) {
        const float size = layout_.sideButtonSize;
        Element* counter =
            FromBottom(area, Names::kExtraWords, {-layout_.sideColumnX, layout_.wheelCentreY + 120},
                       {size, size});
        // A ring 10 units wider than the badge on each side, invisible until its animation plays.
        // It lights up in 0.1 s, then fades while growing to 1.2 of its size by 0.45 s.
        Element* found = Stretched(*counter, "already_found", 10);
        Picture(*found, Sprites::Ring(8), Color::White());
        auto* flash = found->AddComponent<AlphaGroup>();
        flash->SetAlpha(0);
        flash->SetBlocksInput(false);
        auto* flashAnimator = found->AddComponent<Animator>();
        flashAnimator->AddState(Timeline(ExtraWords::kAlreadyFoundState, 0.45f,
                                         {Track(P::Alpha, {{0, 0}, {0.1f, 1}, {0.45f, 0}}),
                                          Track(P::Scale, {{0, 1}, {0.45f, 1.2f}})}));

        Element* badge = Stretched(*counter, "badge");
        // The badge is the extra-words button: a tap lists the words found so far.
        Image* face = Picture(*badge, Sprites::Get("disc"), theme_.pill, true);
        parts_.extraWordsButton = badge->AddComponent<Button>();
        parts_.extraWordsButton->SetTargetGraphic(face);
        // As with other edges, a theme colour with zero alpha means none was chosen, and a faint
        // white takes its place.
        Picture(*Stretched(*badge, "rim"), Sprites::Ring(5),
                theme_.edge.a > 0 ? theme_.edge : Color::White().WithAlpha(0.35f));
        Picture(*Child(*badge, "star", {0, 22}, {62, 62}), Sprites::Get("star"), theme_.coinGold);
        Text* count =
            Label(*Child(*badge, "count", {0, -36}, {size, 56}), "0", 42, theme_.pillText);
        auto* extra = counter->AddComponent<ExtraWords>();
        // The animator sits on the badge, not on the counter, so the pulse leaves the caption and
        // the already-found ring at their size.
        auto* pulse = badge->AddComponent<Animator>();
        AnimatorState grow = Timeline(ExtraWords::kCountChangedState, 0.4f,
                                      {Track(P::Scale, {{0, 1}, {0.12f, 1.22f}, {0.4f, 1}})});
        Platform::Ref<ExtraWords> self(extra);
        // Fires at 0.12 s, the moment the badge is at its largest (1.22), so the particles burst
        // at the peak of the pulse. The reference is checked in case the component has gone.
        grow.events.push_back({0.12f, [self] {
                                   if (self) self->PlayExtraWordsParticles();
                               }});
        pulse->AddState(std::move(grow));
        extra->extraWordsText = count;
        extra->alreadyFound = found;
        extra->extraWordsContainer = badge;
        // The caption hangs below the badge: its centre is 30 units under the lower edge and its
        // box is 44 high, which leaves a gap of 8.
        Label(*Child(*counter, "caption", {0, -size / 2 - 30}, {220, 44}), Tr("EXTRA"), 30,
              theme_.subtitle);
        parts_.extra = extra;
    }

    void AddButtons(Element& area) {
        const float x = layout_.sideColumnX, y = layout_.wheelCentreY,
                    size = layout_.sideButtonSize;
        // Shares the left column with the extra-words badge: that one is centred 120 above the
        // wheel's centre, this one 150 below, so their centres are 270 apart.
        Button* shuffle = RoundButton(area, Names::kShuffleButton, {-x, y - 150}, size * 0.86f,
                                      Shapes::Shuffle());
        Platform::Ref<LetterWheel> wheel(parts_.wheel);
        shuffle->OnClick().Add([wheel] {
            if (wheel) wheel->Scramble();
        });

        struct HintSpec {
            const char* name;
            float dy;
            const Platform::Sprite* icon;
        };
        // The order is a contract: the index here is also the index into parts_.prices and
        // parts_.hintButtons. The target hint must stay at 1, where its icon is looked up below,
        // and the count must match the loop's 3.
        const HintSpec specs[] = {
            {Names::kHintButton, layout_.hintButtonStep, Shapes::Bulb()},
            {Names::kTargetHintButton, 0, Shapes::Target()},
            {Names::kMultiHintButton, -layout_.hintButtonStep, Shapes::Sparkles()}};
        for (int i = 0; i < 3; ++i) {
            Button* button =
                RoundButton(area, specs[i].name, {x, y + specs[i].dy}, size, specs[i].icon);
            // RoundButton returns the button on the face, while the badge belongs to the root that
            // carries the position and size, hence the step up to the parent.
            parts_.prices[i] = PriceBadge(*button->GetElement()->Parent());
            parts_.hintButtons[i] = button;
        }
        // Finds the icon by the name RoundButton gives it. The lookup is not checked, so renaming
        // that child there means changing it here too.
        parts_.targetHintIcon =
            parts_.hintButtons[1]->GetElement()->FindChild("icon")->GetComponent<Image>();
    }

    /// The bar shown while a tile is chosen for the target hint, in the strip under the wheel.
    void AddHintOverlay(Element& area) {
        const float height = layout_.hintBarHeight;
        Element* holder =
            FromBottom(area, Names::kHintOverlay, {0, layout_.hintBarY}, {860, height});
        // The component sits on the holder, and only the inner overlay is switched off, so hiding
        // the bar does not deactivate the component that runs it.
        auto* overlayComponent = holder->AddComponent<HintSelectOverlay>();
        Element* overlay = Stretched(*holder, "overlay");
        view_->pills.emplace_back(Picture(*overlay, Sprites::Get("pill"), theme_.pill));
        ShrinkToFit(*Label(*Child(*overlay, "text", {-40, 0}, {700, height - 10}),
                           Tr("Tap a tile to reveal it"), 42, Color::White()),
                    kMinFontSize, 42);
        // The text box is centred at -40 and 700 wide, so it ends at 310. In a bar 84 high the
        // button is 70 wide and spans 340 to 410, clear of the text and within the bar's half
        // width of 430.
        Element* close =
            Child(*overlay, Names::kHintOverlayClose, {375, 0}, {height - 14, height - 14});
        Image* closeFace = Picture(*close, Sprites::Get("disc"), theme_.control, true);
        Picture(*Stretched(*close, "cross", -24), Shapes::Cross(), Color::White());
        auto* closeButton = close->AddComponent<Button>();
        closeButton->SetTargetGraphic(closeFace);
        Platform::Ref<HintSelectOverlay> ref(overlayComponent);
        // A tap only asks for the closing animation; the bar's end is reported by the event at the
        // close of that animation.
        closeButton->OnClick().Add([ref] {
            if (ref) ref->HintClosePlayAnimation();
        });

        auto* animator = overlay->AddComponent<Animator>();
        const float fade = settings_.timings.hintOverlayFade;
        animator->AddState(Timeline(
            GameScreen::kOverlayOpenState, fade,
            {Track(P::Alpha, {{0, 0}, {fade, 1}}), Track(P::Scale, {{0, 0.9f}, {fade, 1}})}));
        AnimatorState closing =
            Timeline(HintSelectOverlay::kCloseState, fade, {Track(P::Alpha, {{0, 1}, {fade, 0}})});
        // Placed at the full fade time, so the overlay is told the animation has ended only once
        // the bar has become transparent. Changing the fade setting moves both together.
        closing.events.push_back({fade, [ref] {
                                      if (ref) ref->HintOverlayAnimationEnds();
                                  }});
        animator->AddState(std::move(closing));
        overlayComponent->hintSelectOverlay = overlay;
        // Switched off last, after its animator and references are in place, so the bar is hidden
        // until something activates it.
        overlay->SetActive(false);
        view_->hintOverlay = overlay;
        parts_.hintOverlay = overlay;
    }

    /// A round button in the pack's colour with a white icon and a soft shadow.
    Button* RoundButton(Element& parent, const char* name, Vec2 position, float size,
                        const Platform::Sprite* icon) {
        // The root holds position and size; shadow and face are its children, and the button with
        // its icon lives on the face. Callers that need the root go through the face's parent.
        Element* root = FromBottom(parent, name, position, {size, size});
        Picture(*Stretched(*root, "shadow", 12, {0, -10}), Sprites::SoftShadow(1e4f, 22),
                theme_.buttonShadow);
        Element* faceElement = Stretched(*root, "face");
        // The disc already carries the theme's two colours, so the white tint leaves them
        // unchanged.
        Image* face =
            Picture(*faceElement, Shapes::GradientDisc(theme_.buttonTop, theme_.buttonBottom),
                    Color::White(), true);
        // Each round button's face is listed on the view, the shuffle button's as well as the
        // hints'.
        view_->packFaces.emplace_back(face);
        // An inset of 24% on each side leaves an icon of 52% of the button, raised by 4%: on a
        // button of 100 it is 52 wide and sits 4 above the centre.
        Picture(*Stretched(*faceElement, "icon", -size * 0.24f, {0, size * 0.04f}), icon,
                theme_.buttonIcon);
        auto* button = faceElement->AddComponent<Button>();
        button->SetTargetGraphic(face);
        return button;
    }

    /// The price of a hint, in a dark pill with a coin, hanging under the button.
    Text* PriceBadge(Element& buttonRoot) {
        // The root has a fixed square size, so its size delta is the button's diameter. For 120
        // the badge is centred at -52 and spans -26 to -78, straddling the button's lower edge at
        // -60.
        const float size = buttonRoot.SizeDelta().x;
        Element* badge = Child(buttonRoot, Names::kPrice, {0, -size / 2 + 8}, {118, 52});
        view_->pills.emplace_back(Picture(*badge, Sprites::Get("pill"), theme_.pill));
        Picture(*Child(*badge, "coin", {-32, 0}, {36, 36}), Sprites::Get("coin"), theme_.coinGold);
        // The amount starts empty; the returned label is kept in parts_.prices so that the price
        // can be filled in later.
        return Label(*Child(*badge, "amount", {16, 0}, {70, 52}), "", 34, theme_.pillText);
    }

    const Theme& theme_;
    const GameScreenSettings& settings_;
    const GameScreenLayout& layout_;
    GameScreenParts parts_;
    // Both pointers are null until Build sets them, and the steps use them unchecked, so no step
    // may run before the opening lines of Build.
    Element* root_ = nullptr;
    GameScreen* view_ = nullptr;
};

}  // namespace

GameScreenParts BuildGameScreen(Element& parent, const Theme& theme,
                                const GameScreenSettings& settings, const ScreenTimings& timings) {
    // The builder is a temporary that lives for this one expression; the parts are returned by
    // value and point to elements and components in the tree under parent.
    return Builder(theme, settings).Build(parent, timings);
}

}  // namespace Lexora
