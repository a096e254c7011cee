// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ShowcaseScene.h"

#include <cmath>

#include "app/ElementHelpers.h"
#include "app/ShowcaseController.h"
#include "app/ThickLine.h"
#include "audio_fx/MusicPlayer.h"
#include "audio_fx/SoundManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/HorizontalLayoutGroup.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/Preferences.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "ui/AnimationCurve.h"
#include "ui/SafeAreaResizer.h"
#include "ui/UIAnimation.h"

namespace Lexora {

using Platform::Color;
using Platform::Element;
using Platform::Image;
using Platform::Sprites;
using Platform::Text;
using Platform::TextAnchor;
using Platform::Vec2;

namespace {
// Builds a single page that shows tiles, a thick line, animated shapes, particles, sound and
// typing. BuildShowcase sets the order: audio and background go on the canvas, and the rest under
// a safe area element that also carries the ShowcaseController. The sections stand at fixed
// heights, from the title at 700 down to the typed word at -760, so moving one means checking its
// neighbours. The sparks and the typed text are handed to the controller, which fires and fills
// them.
constexpr float kPi = 3.14159265f;

namespace Palette {
constexpr Color kSkyTop = Color::Hex(0x2A1B5E);
constexpr Color kSkyBottom = Color::Hex(0x0F5E7A);
// Panels are mostly clear, 20 percent opaque at the top and 9 at the bottom, so the sky shows
// through.
constexpr Color kPanelTop = Color::Hex(0xC9BCFF, 0.20f);
constexpr Color kPanelBottom = Color::Hex(0xC9BCFF, 0.09f);
constexpr Color kShadow = Color::Hex(0x000000, 0.35f);
constexpr Color kCaption = Color::Hex(0xDCD3FF, 0.8f);
constexpr Color kTileTop = Color::Hex(0xFFFFFF);
constexpr Color kTileBottom = Color::Hex(0xE4DCFF);
constexpr Color kTileLetter = Color::Hex(0x3B2C85);
constexpr Color kSubtitle = Color::Hex(0xCFC4FF);
constexpr Color kLineStart = Color::Hex(0xFFB347);
constexpr Color kLineEnd = Color::Hex(0xFF5E9C);
constexpr Color kButtonTop = Color::Hex(0xFF8A5C);
constexpr Color kButtonBottom = Color::Hex(0xE0457B);
constexpr Color kSpark = Color::Hex(0xFFE08A);
// One colour for each sprite in AddShapes, in the same order; the loop there indexes both arrays
// up to 5, so they must change together.
constexpr Color kShapes[] = {Color::Hex(0x5EE6C8), Color::Hex(0xFFD25E), Color::Hex(0x7FA8FF),
                             Color::Hex(0xFF7AB6), Color::Hex(0xFFC94A)};
}  // namespace Palette

using Build::Child;

Image* AddImage(Element& e, const Platform::Sprite* sprite, Color color = Color::White()) {
    return Build::Picture(e, sprite, color);
}

Text* AddText(Element& e, const std::string& text, int size, Color color, TextAnchor alignment) {
    return Build::Label(e, text, size, color, alignment);
}

/// A translucent rounded panel with a soft shadow beneath it and a caption in its corner.
Element* AddPanel(Element& parent, const char* name, const char* caption, Vec2 position,
                  Vec2 size) {
    // A sibling made ahead of the panel. It is 20 larger on each side but sits 14 lower, so it
    // shows 34 below the panel and only 6 above.
    Element* shadow = Child(parent, "Shadow", position + Vec2{0, -14}, size + Vec2{40, 40});
    AddImage(*shadow, Sprites::SoftShadow(48, 28), Palette::kShadow);
    Element* panel = Child(parent, name, position, size);
    AddImage(*panel, Sprites::RoundedGradient(40, Palette::kPanelTop, Palette::kPanelBottom));
    Element* label = panel->CreateChild("Caption");
    // The anchors span the panel's top edge, so the width below is relative to the panel's: -64
    // leaves 32 free at either side, 896 of a 960 wide panel. The pivot at the top makes -22 the
    // gap above the caption.
    label->SetAnchors({0, 1}, {1, 1});
    label->SetPivot({0.5f, 1});
    label->SetAnchoredPosition({0, -22});
    label->SetSizeDelta({-64, 48});
    AddText(*label, caption, 34, Palette::kCaption, TextAnchor::UpperLeft);
    return panel;
}

void AddBackground(Element& canvas) {
    Element* bg = canvas.CreateChild(ShowcaseNames::kBackground);
    bg->StretchToParent();
    AddImage(*bg, Sprites::VerticalGradient(Palette::kSkyTop, Palette::kSkyBottom));
}

/// Rises a little past full size, then settles.
AnimationCurve PopCurve() {
    // The peak of 1.12 comes at 0.6 of the time, which is 0.27 s into the title's 0.45 s pop; the
    // last key must stay at 1 for tiles to end at full size.
    return AnimationCurve({{0, 0, 0, 3}, {0.6f, 1.12f, 0, 0}, {1, 1, 0, 0}});
}

/// The game's name as letter tiles that pop in one after another.
void AddTitle(Element& parent) {
    const std::string letters = "LEXORA";
    constexpr float kTile = 128, kGap = 16;
    const auto count = static_cast<float>(letters.size());
    // Six tiles and the five gaps between them: 768 + 80 = 848.
    Element* row =
        Child(parent, ShowcaseNames::kTitle, {0, 700}, {count * kTile + (count - 1) * kGap, kTile});
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Centres run from the row's left edge plus half a tile: -424 + 64 = -360, then every 144
        // up to 360.
        const float x =
            -row->SizeDelta().x / 2 + kTile / 2 + static_cast<float>(i) * (kTile + kGap);
        Element* shadow = Child(*row, "TileShadow", {x, -8}, {kTile + 24, kTile + 24});
        AddImage(*shadow, Sprites::SoftShadow(34, 14), Palette::kShadow);
        Element* tile = Child(*row, "Tile", {x, 0}, {kTile, kTile});
        AddImage(*tile, Sprites::RoundedGradient(26, Palette::kTileTop, Palette::kTileBottom));
        Element* letter = tile->CreateChild("Letter");
        letter->StretchToParent();
        AddText(*letter, std::string(1, letters[i]), 84, Palette::kTileLetter,
                TextAnchor::MiddleCenter);
        // The shadow is the tile's sibling and does not inherit its scale, so both get the same
        // animations and pop as one.
        for (Element* target : {tile, shadow}) {
            for (auto* anim : {UIAnimation::ScaleX(target, 0, 1, 0.45f),
                               UIAnimation::ScaleY(target, 0, 1, 0.45f)}) {
                anim->style = UIAnimation::Style::Custom;
                anim->animationCurve = PopCurve();
                // Tiles follow each other by 0.08 s; the sixth starts at 0.4 s, together with the
                // subtitle's fade.
                anim->startDelay = 0.08f * static_cast<float>(i);
                anim->startOnFirstFrame = true;
                anim->Play();
            }
        }
    }
    Element* subtitle = Child(parent, "Subtitle", {0, 570}, {900, 70});
    AddText(*subtitle, "Engine showcase", 52, Palette::kSubtitle, TextAnchor::MiddleCenter);
    auto* fade = UIAnimation::Alpha(subtitle, 0, 1, 0.6f);
    fade->startDelay = 0.4f;
    fade->startOnFirstFrame = true;
    fade->Play();
}

void AddLine(Element& parent) {
    Element* panel = AddPanel(parent, "LinePanel", "A thick line", {0, 250}, {960, 400});
    Element* e = Child(*panel, ShowcaseNames::kLine, {0, -20}, {860, 240});
    auto* line = e->AddComponent<ThickLine>();
    std::vector<Vec2> points;
    constexpr int kSteps = 24;
    // The end is included: 24 steps need 25 points, or the wave would stop short of its right end.
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // One full sine wave: step 6 has t = 0.25 and lands on (-200, 90), the crest. With half
        // the line's width of 30 added, it reaches 105 up and down, inside the 240 high box.
        points.push_back({-400 + 800 * t, 90 * std::sin(t * 2 * kPi)});
    }
    line->SetPoints(std::move(points));
    line->SetWidth(30);
    line->SetColor(Palette::kLineStart);
    line->SetEndColor(Palette::kLineEnd);
    line->SetRaycastTarget(false);
}

void AddShapes(Element& parent) {
    Element* panel = AddPanel(parent, "ShapesPanel", "Shapes in a row", {0, -200}, {960, 300});
    // The width fits the shapes exactly: five of 140 and four gaps of 40 make 860. A sixth shape
    // needs a wider row or smaller sizes.
    Element* row = Child(*panel, ShowcaseNames::kShapes, {0, -24}, {860, 160});
    auto* layout = row->AddComponent<Platform::HorizontalLayoutGroup>();
    layout->SetSpacing(40);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    const Platform::Sprite* sprites[] = {Sprites::Get("disc"), Sprites::RoundedRect(32),
                                         Sprites::Ring(18), Sprites::Get("star"),
                                         Sprites::Get("coin")};
    for (int i = 0; i < 5; ++i) {
        // The position is left empty because the row's layout group places the shapes.
        Element* shape = Child(*row, "Shape", {}, {140, 140});
        AddImage(*shape, sprites[i], Palette::kShapes[i]);
        // Each shape breathes on its own beat.
        const float beat = 0.6f + 0.1f * static_cast<float>(i);
        // Beats run from 0.6 to 1 s, so the shapes drift out of step with each other. Both axes of
        // one shape must share its beat, or it would look squashed on the way.
        for (auto* anim : {UIAnimation::ScaleX(shape, 1, 0.86f, beat),
                           UIAnimation::ScaleY(shape, 1, 0.86f, beat)}) {
            anim->loopType = UIAnimation::LoopType::Reverse;
            anim->style = UIAnimation::Style::EaseOut;
            anim->Play();
        }
    }
}

// Sets up the look of the sparks only; the caller stores the emitter in the controller, which
// calls Emit for the bursts.
Platform::ParticleEmitter* AddSparks(Element& parent, const char* name, Vec2 position) {
    Element* e = Child(parent, name, position, {10, 10});
    auto* sparks = e->AddComponent<Platform::ParticleEmitter>();
    auto& s = sparks->MutableSettings();
    s.startColor = Palette::kSpark;
    s.shape = Platform::ParticleShape::Star;
    s.speedMin = 300;
    s.speedMax = 700;
    s.sizeMin = 22;
    s.sizeMax = 40;
    s.lifetimeMin = 0.7f;
    s.lifetimeMax = 1.2f;
    // Pulls the sparks back down within their life: one shot straight up at 700 peaks after 700 /
    // 900 = 0.78 s, one at 300 after 0.33 s.
    s.gravity = {0, -900};
    return sparks;
}

void AddButton(Element& parent, ShowcaseController& controller) {
    Element* shadow = Child(parent, "ButtonShadow", {0, -562}, {560, 190});
    AddImage(*shadow, Sprites::SoftShadow(75, 24), Palette::kShadow);
    Element* button = Child(parent, ShowcaseNames::kButton, {0, -550}, {520, 150});
    // A radius of 75 is half the button's height, which makes its ends full half circles. AddImage
    // does not ask for presses, so they are turned on here for the Button to get its clicks.
    AddImage(*button, Sprites::RoundedGradient(75, Palette::kButtonTop, Palette::kButtonBottom))
        ->SetRaycastTarget(true);
    Element* label = button->CreateChild("Label");
    label->StretchToParent();
    AddText(*label, "Play a sound", 54, Color::White(), TextAnchor::MiddleCenter);
    // The click handler keeps a Ref and tests it, since the button could outlive the controller.
    button->AddComponent<Platform::Button>()->OnClick().Add(
        [c = Platform::Ref<ShowcaseController>(&controller)] {
            if (c) c->OnButtonClicked();
        });
    // Shares the button's centre, so the burst comes out of the button; move the two together.
    controller.burst = AddSparks(parent, "ButtonSparks", {0, -550});
}

void AddTypingLine(Element& parent, ShowcaseController& controller) {
    Element* e = Child(parent, "TypedWord", {0, -760}, {900, 80});
    // Left empty here: the controller's ShowWord puts in the hint and sets the opacity, and keeps
    // the colour given here.
    controller.typed = AddText(*e, "", 56, Color::White(), TextAnchor::MiddleCenter);
}

/// The app-wide sound and music players, switched on as on a first run of the game.
void AddAudio(Element& canvas) {
    Platform::Preferences& prefs = canvas.GetEngine()->Prefs();
    // Only keys that are missing are written, so a player's choice to switch sound or music off is
    // kept on later runs. This comes before the players are added below, so they find a value
    // whenever they first look.
    for (const char* key : {SoundManager::kPreferenceKey, MusicPlayer::kPreferenceKey})
        if (!prefs.HasKey(key)) prefs.SetInt(key, 1);
    Element* audio = canvas.CreateChild("Audio");
    audio->CreateChild("Sound")->AddComponent<SoundManager>();
    audio->CreateChild("Music")->AddComponent<MusicPlayer>();
}
}  // namespace

void BuildShowcase(Element& canvas) {
    Platform::Engine* engine = canvas.GetEngine();
    AddAudio(canvas);
    // Stretched over the canvas itself and not the safe area, so the sky reaches the screen's
    // edges.
    AddBackground(canvas);
    // Everything but the background keeps clear of notches and system bars.
    Element* safe = canvas.CreateChild("SafeArea");
    safe->StretchToParent();
    safe->AddComponent<Corvantis::SafeAreaResizer>(
        Corvantis::SafeAreaResizer::Options{.listenForChanges = true});
    // Added ahead of the sections, because AddButton and AddTypingLine fill in its references.
    auto* controller = safe->AddComponent<ShowcaseController>();
    AddTitle(*safe);
    // The same point as the title row's centre, so the welcome burst comes from the middle of the
    // name.
    controller->welcome = AddSparks(*safe, "TitleSparks", {0, 700});
    AddLine(*safe);
    AddShapes(*safe);
    AddButton(*safe, *controller);
    AddTypingLine(*safe, *controller);
    engine->GetLog().Info("[Showcase] ready");
}

// Registers a builder and builds nothing yet; the canvas arrives when the engine calls the lambda.
void RegisterShowcaseScene(Platform::Engine& engine) {
    engine.RegisterScene(kShowcaseScene, {{}, [](Element& canvas) { BuildShowcase(canvas); }});
}

}  // namespace Lexora
