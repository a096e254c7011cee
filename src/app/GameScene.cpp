#include "app/GameScene.h"

#include <string>
#include <utility>

#include "app/GameAdapters.h"
#include "app/GamePopups.h"
#include "app/GameScreen.h"
#include "app/GameTemplates.h"
#include "app/PillFitter.h"
#include "app/Theme.h"
#include "audio_fx/CircleParticles.h"
#include "audio_fx/CoinsAnimator.h"
#include "audio_fx/FlairTextContainer.h"
#include "audio_fx/MusicPlayer.h"
#include "audio_fx/ParticlesDisplayer.h"
#include "audio_fx/ParticlesPlayer.h"
#include "audio_fx/ParticlesPlayerCircle.h"
#include "audio_fx/ParticlesPlayerLevelComplete.h"
#include "audio_fx/SoundManager.h"
#include "foundation/SaveManager.h"
#include "game/GameController.h"
#include "platform/AlphaGroup.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "playfield/ExtraWords.h"
#include "playfield/HintSelectOverlay.h"
#include "playfield/LetterWheel.h"
#include "playfield/LevelPreviewText.h"
#include "playfield/SelectedLetters.h"
#include "playfield/UILine.h"
#include "playfield/WordBoardGrid.h"
#include "playfield/WordBoardList.h"
#include "ui/CoinController.h"
#include "ui/SafeAreaResizer.h"

namespace Lexora {

using Platform::AlphaGroup;
using Platform::Animator;
using Platform::AnimatorState;
using Platform::Button;
using Platform::Color;
using Platform::Element;
using Platform::Image;
using Platform::ParticleEmitter;
using Platform::ParticleSettings;
using Platform::Sprites;
using Platform::Text;
using Platform::TextAnchor;
using Platform::Vec2;
namespace Names = GameSceneNames;

namespace {

// ---- small element helpers ----

Element* Child(Element& parent, const char* name, Vec2 position, Vec2 size) {
    Element* e = parent.CreateChild(name);
    e->SetAnchoredPosition(position);
    e->SetSizeDelta(size);
    return e;
}

/// A child anchored at the bottom centre of its parent, y measured from that edge.
Element* FromBottom(Element& parent, const char* name, Vec2 position, Vec2 size) {
    Element* e = Child(parent, name, position, size);
    e->SetAnchors({0.5f, 0}, {0.5f, 0});
    return e;
}

Element* Stretched(Element& parent, const char* name, float grow = 0, Vec2 offset = {}) {
    Element* e = parent.CreateChild(name);
    e->StretchToParent();
    e->SetOffsetMin(offset - Vec2{grow, grow});
    e->SetOffsetMax(offset + Vec2{grow, grow});
    return e;
}

Image* Picture(Element& e, const Platform::Sprite* sprite, Color color, bool takesPresses = false) {
    auto* image = e.AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    image->SetRaycastTarget(takesPresses);
    return image;
}

Text* Label(Element& e, const std::string& text, int size, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto* t = e.AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(alignment);
    t->SetRaycastTarget(false);
    return t;
}

/// A state that runs keyframed tracks once and holds its last frame.
AnimatorState Timeline(std::string name, float duration,
                       std::vector<Platform::PropertyTrack> tracks) {
    AnimatorState state;
    state.name = std::move(name);
    state.duration = duration;
    state.tracks = std::move(tracks);
    return state;
}

Platform::PropertyTrack Track(Platform::AnimatedProperty property,
                              std::vector<Platform::Keyframe> keys) {
    return {property, std::move(keys)};
}

ParticleEmitter* Emitter(Element& parent, const char* name, const ParticleSettings& settings) {
    auto* emitter = parent.CreateChild(name)->AddComponent<ParticleEmitter>();
    emitter->SetSettings(settings);
    return emitter;
}

ParticleSettings Burst(int count, float speedMin, float speedMax, float sizeMin, float sizeMax,
                       float lifeMin, float lifeMax, Color color,
                       Platform::ParticleShape shape = Platform::ParticleShape::Disc) {
    ParticleSettings s;
    s.burstCount = count;
    s.speedMin = speedMin;
    s.speedMax = speedMax;
    s.sizeMin = sizeMin;
    s.sizeMax = sizeMax;
    s.lifetimeMin = lifeMin;
    s.lifetimeMax = lifeMax;
    s.startColor = color;
    s.shape = shape;
    return s;
}

/// Composes the screen. Members keep what later steps wire together.
class Builder {
public:
    Builder(Element& canvas, GameSceneOptions options)
        : canvas_(canvas), options_(std::move(options)), layout_(options_.settings.layout) {
        if (options_.catalogue && !options_.catalogue->packInfos.empty())
            theme_ = Theme::ForPack(options_.catalogue->packInfos.front().color);
    }

    GameScreen& Build() {
        AddAudio();
        canvas_.CreateChild("SaveManager")->AddComponent<Quillfeather::SaveManager>();
        AddBackground();
        safe_ = Stretched(canvas_, Names::kSafeArea);
        safe_->AddComponent<Corvantis::SafeAreaResizer>(
            Corvantis::SafeAreaResizer::Options{.listenForChanges = true});
        screen_ = safe_->AddComponent<GameScreen>();
        screen_->settings = options_.settings;
        screen_->ApplyTheme(theme_);
        AddBoards();
        AddPlayArea();
        AddPopups();
        AddTopBar();
        AddCoinCounter();
        AddOverlayParticles();
        AddController();
        FinishScreen();
        return *screen_;
    }

private:
    // ---- app-wide pieces ----

    void AddAudio() {
        Element* audio = canvas_.CreateChild("Audio");
        audio->AddComponent<SoundManager>();
        audio->AddComponent<MusicPlayer>();
        sounds_ = canvas_.CreateChild("SoundCues")->AddComponent<SoundCues>();
    }

    void AddBackground() {
        Element* bg = Stretched(canvas_, Names::kBackground);
        screen_background_ = Picture(*bg, nullptr, Color::White());
        // A wide soft light behind the board lifts the middle of the screen.
        Element* glow = Child(*bg, "BackgroundGlow", {0, 260}, {1500, 1500});
        glow_ = Picture(*glow, Sprites::RadialGradient(Color::White(), Color::White().WithAlpha(0)),
                        theme_.backgroundGlow);
    }

    // ---- the boards ----

    void AddBoards() {
        Element* board = Stretched(*safe_, Names::kBoard);
        board->SetOffsetMin(
            {layout_.boardMarginX, layout_.playAreaHeight + layout_.boardGapBottom});
        board->SetOffsetMax({-layout_.boardMarginX, -(layout_.topBarHeight + layout_.boardGapTop)});
        const auto& boards = options_.settings.boards;
        Platform::Ref<GameScreen> screen(screen_);
        const GameScreenLayout layout = layout_;

        grid_ = Stretched(*board, Names::kGridBoard)->AddComponent<WordBoardGrid>();
        grid_->Configure(boards.board);
        grid_->Configure(boards.grid);
        grid_->wordBoardCellTemplate = [screen, layout](Element& parent) {
            return BuildBoardCell(parent, layout.gridCellTemplateSize, layout,
                                  screen->CurrentTheme());
        };
        list_ = Stretched(*board, Names::kListBoard)->AddComponent<WordBoardList>();
        list_->Configure(boards.board);
        list_->Configure(boards.list);
        list_->wordBoardCellTemplate = [screen, layout](Element& parent) {
            return BuildBoardCell(parent, layout.listCellSize, layout, screen->CurrentTheme());
        };
        AddFlair(*board);
    }

    /// A word of praise over the finished board: pops up, holds, floats off.
    void AddFlair(Element& board) {
        Element* flair = Child(board, Names::kFlair, {0, 0}, {680, 180});
        // A dark pill keeps the word readable over the lit tiles.
        Picture(*flair, Sprites::Get("pill"), Color::Hex(0x11132A, 0.84f));
        Text* shadow = Label(*Child(*flair, "Shadow", {0, -6}, {680, 180}), "", 100,
                             Color::Black().WithAlpha(0.35f));
        Text* text = Label(*Stretched(*flair, "Text"), "", 100, theme_.coinGold);
        auto* group = flair->AddComponent<AlphaGroup>();
        group->SetAlpha(0);
        group->SetBlocksInput(false);
        auto* sfx = flair->AddComponent<FlairTextContainer>();
        sfx->flairTextContainer = flair;
        auto* animator = flair->AddComponent<Animator>();
        using P = Platform::AnimatedProperty;
        AnimatorState idle = Timeline("Flair-Idle", 0, {Track(P::Alpha, {{0, 0}})});
        AnimatorState show = Timeline(
            GamePopups::kFlairState, 1.5f,
            {Track(P::Scale, {{0, 0.3f}, {0.2f, 1.15f}, {0.35f, 1}, {1.2f, 1}, {1.5f, 1.1f}}),
             Track(P::Alpha, {{0, 0}, {0.15f, 1}, {1.1f, 1}, {1.5f, 0}}),
             Track(P::PositionY, {{0, 0}, {1.2f, 0}, {1.5f, 60}})});
        Platform::Ref<FlairTextContainer> fx(sfx);
        show.events.push_back({0.05f, [fx] {
                                   if (fx) {
                                       fx->PlaySFX();
                                       fx->PlayFlairParticles();
                                   }
                               }});
        show.next = "Flair-Idle";
        animator->AddState(std::move(idle));
        animator->AddState(std::move(show));
        animator->SetDefaultState("Flair-Idle");
        flair_ = flair->AddComponent<FlairAnimator>();
        flair_->animator = animator;
        flairText_ = text;
        flairShadow_ = shadow;
    }

    // ---- banner, wheel and the buttons round it ----

    void AddPlayArea() {
        Element* area = safe_->CreateChild(Names::kPlayArea);
        area->SetAnchors({0, 0}, {1, 0});
        area->SetPivot({0.5f, 0});
        area->SetAnchoredPosition({0, 0});
        area->SetSizeDelta({0, layout_.playAreaHeight});
        AddWheel(*area);
        AddBanner(*area);
        AddExtraWords(*area);
        AddButtons(*area);
        AddHintOverlay(*area);
    }

    void AddWheel(Element& area) {
        const auto& wheelSettings = options_.settings.playfield.wheel;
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
        rim.emitRadius = size / 2 + pad - 20;
        rim.gravity = {0, 0};
        rim.drag = 1.2f;
        ParticleSettings probes = Burst(14, 320, 560, 18, 30, 0.5f, 0.9f, Color::Hex(0xFFF3C4),
                                        Platform::ParticleShape::Star);
        probes.emitRadius = size / 2;
        probes.gravity = {0, 0};
        auto* circlePlayer = wheelElement->AddComponent<ParticlesPlayerCircle>();
        circlePlayer->particlesCircles = Emitter(*circles, "circles", rim);
        circlePlayer->particlesCirclesProbes = Emitter(*circles, "probes", probes);
        wheelElement->AddComponent<ParticlesDisplayerCircle>()->imageTransform = circles;

        // The soft shadow and the disc the player presses on.
        Picture(*Stretched(*wheelElement, "disc_shadow", pad + 18, {0, -16}),
                Sprites::SoftShadow(1e4f, 40), theme_.buttonShadow);
        wheelDisc_ = Picture(*Stretched(*wheelElement, Names::kWheelDisc, pad),
                             Sprites::Get("disc"), theme_.wheelDisc, true);
        Image* ring =
            Picture(*Stretched(*wheelElement, "rim", pad), Sprites::Ring(10), theme_.pack);

        auto* line = Stretched(*wheelElement, "line")->AddComponent<UILine>();
        line->Configure(options_.settings.playfield.line);
        line->SetRaycastTarget(false);

        wheel_ = wheelElement->AddComponent<LetterWheel>();
        wheel_->Configure(wheelSettings);
        wheel_->circle = wheelDisc_;
        wheel_->glow = glow;
        wheel_->alreadyFound = ring;
        wheel_->particles = circlePlayer->particlesCircles;
        wheel_->uiLine = line;
        wheel_->normalTextColor = theme_.wheelInk;
        wheel_->selectedTextColor = Color::White();
        Platform::Ref<GameScreen> screen(screen_);
        const GameScreenLayout layout = layout_;
        wheel_->letterUITemplate = [screen, layout](Element& parent) {
            return BuildLetterTile(parent, layout, screen->CurrentTheme());
        };
    }

    void AddBanner(Element& area) {
        Element* bannerElement =
            FromBottom(area, Names::kBanner, {0, layout_.bannerY}, {1000, layout_.bannerHeight});
        Element* container = Stretched(*bannerElement, "container");
        auto* group = container->AddComponent<AlphaGroup>();
        group->SetAlpha(0);
        group->SetBlocksInput(false);
        Element* pill =
            Child(*container, "pill", {}, {layout_.bannerHeight * 2, layout_.bannerHeight});
        Image* background = Picture(*pill, Sprites::Get("pill"), theme_.pack);
        Text* text =
            Label(*Stretched(*container, "letters"), "", layout_.bannerFontSize, Color::White());
        auto* fitter = pill->AddComponent<PillFitter>();
        fitter->text = text;
        fitter->minWidth = layout_.bannerHeight * 1.6f;
        auto* banner = bannerElement->AddComponent<SelectedLetters>();
        banner->container = container;
        banner->backgroundImage = background;
        banner->selectedLettersText = text;
        banner_ = banner;
    }

    /// A round button in the pack's colour with a white icon and a soft shadow.
    Button* RoundButton(Element& parent, const char* name, Vec2 position, float size,
                        const Platform::Sprite* icon) {
        Element* root = FromBottom(parent, name, position, {size, size});
        Picture(*Stretched(*root, "shadow", 12, {0, -10}), Sprites::SoftShadow(1e4f, 22),
                theme_.buttonShadow);
        Element* faceElement = Stretched(*root, "face");
        Image* face =
            Picture(*faceElement, Shapes::GradientDisc(theme_.buttonTop, theme_.buttonBottom),
                    Color::White(), true);
        screen_->packFaces.emplace_back(face);
        Picture(*Stretched(*faceElement, "icon", -size * 0.24f, {0, size * 0.04f}), icon,
                theme_.buttonIcon);
        auto* button = faceElement->AddComponent<Button>();
        button->SetTargetGraphic(face);
        return button;
    }

    /// The price of a hint, in a dark pill with a coin, hanging under the button.
    Text* PriceBadge(Element& buttonRoot) {
        const float size = buttonRoot.SizeDelta().x;
        Element* badge = Child(buttonRoot, Names::kPrice, {0, -size / 2 + 8}, {118, 52});
        screen_->pills.emplace_back(Picture(*badge, Sprites::Get("pill"), theme_.pill));
        Picture(*Child(*badge, "coin", {-32, 0}, {36, 36}), Sprites::Get("coin"), theme_.coinGold);
        return Label(*Child(*badge, "amount", {16, 0}, {70, 52}), "", 34, theme_.pillText);
    }

    void AddExtraWords(Element& area) {
        const float size = layout_.sideButtonSize;
        Element* counter =
            FromBottom(area, Names::kExtraWords, {-layout_.sideColumnX, layout_.wheelCentreY + 120},
                       {size, size});
        Element* found = Stretched(*counter, "already_found", 10);
        Picture(*found, Sprites::Ring(8), Color::White());
        auto* flash = found->AddComponent<AlphaGroup>();
        flash->SetAlpha(0);
        flash->SetBlocksInput(false);
        using P = Platform::AnimatedProperty;
        auto* flashAnimator = found->AddComponent<Animator>();
        flashAnimator->AddState(Timeline(ExtraWords::kAlreadyFoundState, 0.45f,
                                         {Track(P::Alpha, {{0, 0}, {0.1f, 1}, {0.45f, 0}}),
                                          Track(P::Scale, {{0, 1}, {0.45f, 1.2f}})}));

        Element* badge = Stretched(*counter, "badge");
        Picture(*badge, Sprites::Get("disc"), Color::White().WithAlpha(0.16f));
        Picture(*Stretched(*badge, "rim"), Sprites::Ring(5), Color::White().WithAlpha(0.35f));
        Picture(*Child(*badge, "star", {0, 22}, {62, 62}), Sprites::Get("star"), theme_.coinGold);
        Text* count = Label(*Child(*badge, "count", {0, -36}, {size, 56}), "0", 42, Color::White());
        auto* extra = counter->AddComponent<ExtraWords>();
        auto* pulse = badge->AddComponent<Animator>();
        AnimatorState grow = Timeline(ExtraWords::kCountChangedState, 0.4f,
                                      {Track(P::Scale, {{0, 1}, {0.12f, 1.22f}, {0.4f, 1}})});
        Platform::Ref<ExtraWords> self(extra);
        grow.events.push_back({0.12f, [self] {
                                   if (self) self->PlayExtraWordsParticles();
                               }});
        pulse->AddState(std::move(grow));
        extra->extraWordsText = count;
        extra->alreadyFound = found;
        extra->extraWordsContainer = badge;
        Label(*Child(*counter, "caption", {0, -size / 2 - 26}, {220, 40}), "EXTRA", 28,
              Color::White().WithAlpha(0.7f));
        extra_ = extra;
    }

    void AddButtons(Element& area) {
        const float x = layout_.sideColumnX, y = layout_.wheelCentreY,
                    size = layout_.sideButtonSize;
        Button* shuffle = RoundButton(area, Names::kShuffleButton, {-x, y - 150}, size * 0.86f,
                                      Shapes::Shuffle());
        Platform::Ref<LetterWheel> wheel(wheel_);
        shuffle->OnClick().Add([wheel] {
            if (wheel) wheel->Scramble();
        });

        struct HintSpec {
            const char* name;
            float dy;
            const Platform::Sprite* icon;
        };
        const HintSpec specs[] = {
            {Names::kHintButton, layout_.hintButtonStep, Shapes::Bulb()},
            {Names::kTargetHintButton, 0, Shapes::Target()},
            {Names::kMultiHintButton, -layout_.hintButtonStep, Shapes::Sparkles()}};
        for (int i = 0; i < 3; ++i) {
            Button* button =
                RoundButton(area, specs[i].name, {x, y + specs[i].dy}, size, specs[i].icon);
            prices_[i] = PriceBadge(*button->GetElement()->Parent());
            hintButtons_[i] = button;
        }
    }

    /// The bar shown while a tile is chosen for the target hint, under the wheel.
    void AddHintOverlay(Element& area) {
        const float height = layout_.hintBarHeight;
        Element* holder =
            FromBottom(area, Names::kHintOverlay, {0, layout_.hintBarY}, {860, height});
        auto* overlayComponent = holder->AddComponent<HintSelectOverlay>();
        Element* overlay = Stretched(*holder, "overlay");
        screen_->pills.emplace_back(Picture(*overlay, Sprites::Get("pill"), theme_.pill));
        Label(*Child(*overlay, "text", {-40, 0}, {700, height - 10}), "Tap a tile to reveal it", 42,
              Color::White());
        Element* close =
            Child(*overlay, Names::kHintOverlayClose, {375, 0}, {height - 14, height - 14});
        Image* closeFace =
            Picture(*close, Sprites::Get("disc"), Color::White().WithAlpha(0.18f), true);
        Picture(*Stretched(*close, "cross", -24), Shapes::Cross(), Color::White());
        auto* closeButton = close->AddComponent<Button>();
        closeButton->SetTargetGraphic(closeFace);
        Platform::Ref<HintSelectOverlay> ref(overlayComponent);
        closeButton->OnClick().Add([ref] {
            if (ref) ref->HintClosePlayAnimation();
        });

        using P = Platform::AnimatedProperty;
        auto* animator = overlay->AddComponent<Animator>();
        const float fade = options_.settings.timings.hintOverlayFade;
        animator->AddState(Timeline(
            GameScreen::kOverlayOpenState, fade,
            {Track(P::Alpha, {{0, 0}, {fade, 1}}), Track(P::Scale, {{0, 0.9f}, {fade, 1}})}));
        AnimatorState closing =
            Timeline(HintSelectOverlay::kCloseState, fade, {Track(P::Alpha, {{0, 1}, {fade, 0}})});
        closing.events.push_back({fade, [ref] {
                                      if (ref) ref->HintOverlayAnimationEnds();
                                  }});
        animator->AddState(std::move(closing));
        overlayComponent->hintSelectOverlay = overlay;
        overlay->SetActive(false);
        screen_->hintOverlay = overlay;
    }

    // ---- the panels ----

    void AddPopups() {
        Element* layer = Stretched(*safe_, Names::kPopups);
        popups_ = layer->AddComponent<GamePopups>();
        popups_->timings = options_.settings.timings;

        // Reaches far past the safe area, so the whole screen dims.
        Element* dimmer = Stretched(*layer, "Dimmer", 2000);
        Picture(*dimmer, nullptr, theme_.dimmer, true);
        dimmer->AddComponent<AlphaGroup>();
        Element* card = Child(*dimmer, Names::kLevelCompletePanel, {0, 40}, {860, 1000});
        Picture(*Stretched(*card, "shadow", 30, {0, -24}), Sprites::SoftShadow(90, 60),
                Color::Black().WithAlpha(0.45f));
        Picture(*Stretched(*card, "card"),
                Sprites::RoundedGradient(60, theme_.cardTop, theme_.cardBottom), Color::White());
        Element* badge = Child(*card, "badge", {0, 500}, {210, 210});
        Image* badgeFace = Picture(
            *badge, Shapes::GradientDisc(theme_.buttonTop, theme_.buttonBottom), Color::White());
        screen_->packFaces.emplace_back(badgeFace);
        Picture(*Stretched(*badge, "star", -40), Sprites::Get("star"), theme_.coinGold);
        auto* confetti = badge->AddComponent<ParticlesPlayerLevelComplete>();
        ParticleSettings bits = Burst(70, 500, 1100, 16, 30, 0.9f, 1.6f, theme_.coinGold,
                                      Platform::ParticleShape::Star);
        bits.gravity = {0, -1400};
        bits.direction = 90;
        bits.spread = 140;
        confetti->particlesLevelComplete = Emitter(*badge, "confetti", bits);
        popups_->confetti = confetti;

        popups_->panelTitle =
            Label(*Child(*card, "title", {0, 330}, {800, 90}), "", 66, theme_.cardInk);
        popups_->panelSubtitle =
            Label(*Child(*card, "subtitle", {0, 258}, {800, 56}), "", 36, theme_.cardSubtleInk);
        popups_->pointsText =
            Label(*Child(*card, "points", {0, 130}, {800, 170}), "", 140, theme_.pack);
        screen_->packTinted.emplace_back(popups_->pointsText.Get());
        popups_->pointsLabel =
            Label(*Child(*card, "points_label", {0, 28}, {800, 56}), "", 40, theme_.cardSubtleInk);
        popups_->totalText =
            Label(*Child(*card, "total", {0, -44}, {800, 56}), "", 40, theme_.cardInk);
        Element* rewards = Child(*card, "rewards", {0, -128}, {760, 84});
        screen_->pills.emplace_back(Picture(*rewards, Sprites::Get("pill"), theme_.pill));
        Element* coin = Child(*rewards, "coin", {-320, 0}, {60, 60});
        Picture(*coin, Sprites::Get("coin"), theme_.coinGold);
        popups_->rewardCoin = coin;
        popups_->rewardText =
            Label(*Child(*rewards, "text", {30, 0}, {640, 84}), "", 38, Color::White());
        popups_->rewardRow = rewards;

        Element* upNext = Child(*card, "next_level", {0, -238}, {760, 130});
        popups_->nextCaption = Label(*Child(*upNext, "caption", {-110, 0}, {440, 70}), "", 42,
                                     theme_.cardInk, TextAnchor::MiddleRight);
        Element* preview = Child(*upNext, "preview", {200, 0}, {130, 130});
        Picture(*preview, Sprites::Get("disc"), theme_.pack);
        screen_->packTinted.emplace_back(preview->GetComponent<Image>());
        auto* letters = Stretched(*preview, "letters")->AddComponent<LevelPreviewText>();
        letters->SetFontSize(30);
        letters->SetColor(Color::White());
        letters->SetRaycastTarget(false);
        popups_->nextLetters = letters;
        popups_->nextRow = upNext;

        Element* next = Child(*card, Names::kNextButton, {0, -388}, {560, 150});
        Picture(*Stretched(*next, "shadow", 10, {0, -10}), Sprites::SoftShadow(75, 24),
                theme_.buttonShadow);
        Image* face = Picture(*Stretched(*next, "face"),
                              Shapes::GradientDisc(theme_.buttonTop, theme_.buttonBottom),
                              Color::White(), true);
        screen_->packFaces.emplace_back(face);
        popups_->nextButtonLabel =
            Label(*Stretched(*next, "label"), "Next level", 60, Color::White());
        auto* button = face->GetElement()->AddComponent<Button>();
        button->SetTargetGraphic(face);
        Platform::Ref<GamePopups> popups(popups_);
        button->OnClick().Add([popups] {
            if (popups) popups->AnswerPanel();
        });
        popups_->nextButton = button;
        popups_->dimmer = dimmer;
        popups_->panel = card;
        dimmer->SetActive(false);

        Element* toast = FromBottom(*layer, Names::kToast, {0, layout_.bannerY}, {720, 116});
        Picture(*toast, Sprites::Get("pill"), Color::Hex(0x11132A, 0.9f));
        Picture(*Child(*toast, "coin", {-290, 0}, {64, 64}), Sprites::Get("coin"), theme_.coinGold);
        popups_->toastText =
            Label(*Child(*toast, "text", {30, 0}, {600, 116}), "", 46, Color::White());
        toast->AddComponent<AlphaGroup>()->SetBlocksInput(false);
        toast->SetActive(false);
        popups_->toast = toast;

        popups_->flair = flair_;
        popups_->flairText = flairText_;
        popups_->flairShadow = flairShadow_;
    }

    // ---- top bar ----

    void AddTopBar() {
        Element* bar = safe_->CreateChild(Names::kTopBar);
        bar->SetAnchors({0, 1}, {1, 1});
        bar->SetPivot({0.5f, 1});
        bar->SetAnchoredPosition({0, 0});
        bar->SetSizeDelta({0, layout_.topBarHeight});

        Element* titles = Child(*bar, Names::kLevelTitle, {layout_.sideMargin, -12}, {560, 140});
        titles->SetAnchors({0, 0.5f}, {0, 0.5f});
        titles->SetPivot({0, 0.5f});
        screen_->levelTitle = Label(*Child(*titles, "title", {0, 24}, {560, 80}), "", 62,
                                    theme_.title, TextAnchor::MiddleLeft);
        screen_->levelSubtitle = Label(*Child(*titles, "subtitle", {0, -38}, {560, 48}), "", 34,
                                       theme_.subtitle, TextAnchor::MiddleLeft);

        Element* pill = Child(*bar, Names::kCoinCounter,
                              {-(layout_.sideMargin + layout_.coinPillWidth / 2), -12},
                              {layout_.coinPillWidth, layout_.coinPillHeight});
        pill->SetAnchors({1, 0.5f}, {1, 0.5f});
        screen_->pills.emplace_back(Picture(*pill, Sprites::Get("pill"), theme_.pill));
        const float icon = layout_.coinIconSize;
        coinIcon_ = Child(*pill, Names::kCoinIcon, {-layout_.coinPillWidth / 2 + icon / 2 + 12, 0},
                          {icon, icon});
        Picture(*coinIcon_, Sprites::Get("coin"), theme_.coinGold);
        coinsText_ = Label(
            *Child(*pill, "amount", {icon / 2 + 4, 0}, {layout_.coinPillWidth - icon - 40, 80}), "",
            48, theme_.pillText, TextAnchor::MiddleRight);
        auto* meterAnimator = pill->AddComponent<Animator>();
        meterAnimator->AddState(Timeline(
            CoinsAnimator::kStateName, 0.22f,
            {Track(Platform::AnimatedProperty::Scale, {{0, 1}, {0.08f, 1.12f}, {0.22f, 1}})}));
        coinsAnimator_ = pill->AddComponent<CoinsAnimator>();
        coinsAnimator_->coinsContainerParticle = coinIcon_;
        meter_ = pill->AddComponent<CoinMeter>();
        meter_->coinsAnimator = coinsAnimator_;

        const float switchX =
            -(layout_.sideMargin + layout_.coinPillWidth + 24 + layout_.switchSize / 2);
        AddSwitch(*bar, Names::kMusicSwitch, {switchX, -12}, /*music=*/true);
        AddSwitch(*bar, Names::kSoundSwitch, {switchX - layout_.switchSize - 18, -12},
                  /*music=*/false);
    }

    void AddSwitch(Element& bar, const char* name, Vec2 position, bool music) {
        Element* root = Child(bar, name, position, {layout_.switchSize, layout_.switchSize});
        root->SetAnchors({1, 0.5f}, {1, 0.5f});
        Picture(*root, Sprites::Get("disc"), Color::White().WithAlpha(0.14f));
        Element* iconElement = Stretched(*root, "icon", -layout_.switchSize * 0.2f);
        Picture(*iconElement, music ? Shapes::Note(true) : Shapes::Speaker(true), Color::White(),
                true);
        auto* toggle = iconElement->AddComponent<Button>();
        if (music) {
            if (MusicPlayer* player = MusicPlayer::instance.Get()) {
                player->musicToggle = toggle;
                player->musicOn = Shapes::Note(true);
                player->musicOff = Shapes::Note(false);
                player->UpdateButtons();
            }
            toggle->OnClick().Add([] {
                if (MusicPlayer* player = MusicPlayer::instance.Get()) player->ToggleMusic();
            });
        } else {
            if (SoundManager* sound = SoundManager::instance.Get()) {
                sound->sfxToggle = toggle;
                sound->sfxOn = Shapes::Speaker(true);
                sound->sfxOff = Shapes::Speaker(false);
                sound->UpdateButtons();
            }
            toggle->OnClick().Add([] {
                if (SoundManager* sound = SoundManager::instance.Get()) sound->ToggleSFX();
            });
        }
    }

    // ---- coins and particles over everything ----

    void AddCoinCounter() {
        Element* flights = Stretched(canvas_, Names::kCoinFlights);
        coins_ = flights->AddComponent<CoinController>();
        coins_->coinsText = coinsText_;
        coins_->animateTo = coinIcon_;
        coins_->animationContainer = flights;
        Platform::Ref<GameScreen> screen(screen_);
        coins_->coinTemplate = [screen](Element& parent) {
            return BuildFlyingCoin(parent, screen->CurrentTheme());
        };
        const CoinFlightSettings& timing = options_.settings.boards.coins;
        coins_->animationDuration = timing.animationDuration;
        coins_->delayBetweenCoins = timing.delayBetweenCoins;
        coins_->animationDurationExtraCoins = timing.animationDurationExtraCoins;
        coins_->delayBetweenCoinsExtraCoins = timing.delayBetweenCoinsExtraCoins;
        coins_->animationDurationBoardCoins = timing.animationDurationBoardCoins;
        coins_->delayBetweenCoinsBoardCoins = timing.delayBetweenCoinsBoardCoins;
        coins_->soundManager = sounds_;
        coins_->coinsAnimator = meter_;
    }

    void AddOverlayParticles() {
        Element* root = canvas_.CreateChild(Names::kOverlayParticles);
        Element* display = root->CreateChild("Display");
        auto* displayer = root->AddComponent<ParticlesDisplayer>();
        displayer->imageTransform = display;
        auto* player = root->AddComponent<ParticlesPlayer>();
        ParticleSettings sparkle = Burst(0, 90, 260, 10, 22, 0.35f, 0.65f, Color::Hex(0xFFF6D8),
                                         Platform::ParticleShape::Star);
        sparkle.gravity = {0, -300};
        player->particles = Emitter(*display, "Sparkle", sparkle);
        ParticleSettings explode = Burst(46, 320, 820, 18, 34, 0.7f, 1.3f, Color::Hex(0xFFE08A),
                                         Platform::ParticleShape::Star);
        explode.gravity = {0, -900};
        player->particlesExplode = Emitter(*display, "Explode", explode);
        ParticleSettings extra =
            Burst(26, 200, 520, 14, 26, 0.5f, 0.9f, theme_.coinGold, Platform::ParticleShape::Star);
        player->particlesExplodeExtraWords = Emitter(*display, "ExplodeExtraWords", extra);
    }

    // ---- the controller, last: waking it sets everything up ----

    void AddController() {
        Element* element = canvas_.CreateChild(Names::kController);
        element->SetActive(false);
        game_ = element->AddComponent<GameController>();
        if (options_.catalogue) game_->Configure(std::move(*options_.catalogue));
        GameNeighbours& n = game_->Neighbours();
        n.wordBoardGrid = grid_;
        n.wordBoardList = list_;
        n.letterWheel = wheel_;
        n.selectedLetters = banner_;
        n.extraWords = extra_;
        n.flairText = flair_;
        n.uiController = screen_;
        n.coinController = coins_;
        n.coinsAnimator = meter_;
        n.soundManager = sounds_;
        n.popupController = popups_;
        n.screenController = popups_;
        element->SetActive(true);
    }

    void FinishScreen() {
        screen_->game = game_;
        screen_->popups = popups_;
        screen_->grid = grid_;
        screen_->list = list_;
        screen_->wheel = wheel_;
        screen_->background = screen_background_;
        screen_->backgroundGlow = glow_;
        screen_->wheelDisc = wheelDisc_;
        const int prices[] = {game_->CoinCostPerHint(), game_->CoinCostPerTargetHint(),
                              game_->CoinCostPerMultiHint()};
        for (int i = 0; i < 3; ++i) prices_[i]->SetText(std::to_string(prices[i]));
        // A finished board has nothing left to reveal: its hints would take coins for
        // nothing in the moment before the level-complete panel shows.
        Platform::Ref<GameController> game(game_);
        const auto playing = [game] {
            const GameController* g = game.Get();
            return g && g->CurrentActiveLevel() && !g->IsBoardComplete(*g->CurrentActiveLevel());
        };
        hintButtons_[0]->OnClick().Add([game, playing] {
            if (playing()) game->ShowHint();
        });
        hintButtons_[1]->OnClick().Add([game, playing] {
            if (playing()) game->TogglePlayerSelectingHint();
        });
        hintButtons_[2]->OnClick().Add([game, playing] {
            if (playing()) game->ShowMultiHint();
        });
        screen_->ApplyTheme(theme_);
        // A new player's switches were turned on as the controller woke.
        if (SoundManager* sound = SoundManager::instance.Get()) sound->UpdateButtons();
        if (MusicPlayer* music = MusicPlayer::instance.Get()) music->UpdateButtons();
    }

    Element& canvas_;
    GameSceneOptions options_;
    const GameScreenLayout& layout_;
    Theme theme_ = Theme::ForPack(Color::Hex(0x5B8DEF));
    Element* safe_ = nullptr;
    GameScreen* screen_ = nullptr;
    Image* screen_background_ = nullptr;
    Image* glow_ = nullptr;
    Image* wheelDisc_ = nullptr;
    SoundCues* sounds_ = nullptr;
    WordBoardGrid* grid_ = nullptr;
    WordBoardList* list_ = nullptr;
    LetterWheel* wheel_ = nullptr;
    SelectedLetters* banner_ = nullptr;
    ExtraWords* extra_ = nullptr;
    FlairAnimator* flair_ = nullptr;
    Text* flairText_ = nullptr;
    Text* flairShadow_ = nullptr;
    GamePopups* popups_ = nullptr;
    Element* coinIcon_ = nullptr;
    Text* coinsText_ = nullptr;
    CoinsAnimator* coinsAnimator_ = nullptr;
    CoinMeter* meter_ = nullptr;
    CoinController* coins_ = nullptr;
    GameController* game_ = nullptr;
    Button* hintButtons_[3] = {};
    Text* prices_[3] = {};
};

}  // namespace

GameScreen& BuildGameScene(Element& canvas, GameSceneOptions options) {
    return Builder(canvas, std::move(options)).Build();
}

void RegisterGameScene(Platform::Engine& engine) {
    engine.RegisterScene(kGameScene, {{}, [](Element& canvas) { BuildGameScene(canvas); }});
}

}  // namespace Lexora
