// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scenes/SceneControls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/ElementHelpers.h"
#include "app/GameScene.h"
#include "app/Theme.h"
#include "app/popups/PopupShapes.h"
#include "audio_fx/CheatButton.h"
#include "audio_fx/ExtraWordButton.h"
#include "audio_fx/FreeGamesButton.h"
#include "audio_fx/SoundManager.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Preferences.h"
#include "platform/ShapeMesh.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Translation.h"
#include "services/ServiceSettings.h"
#include "services/ads/RewardedAdButton.h"
#include "ui/screens/ScreenController.h"

namespace Lexora {

using namespace Build;
using Platform::Color;
using Platform::Element;
using Platform::Sprites;
using Platform::Vec2;
namespace Names = SceneControlNames;

namespace {

constexpr float kSmallButton = 118;
constexpr Vec2 kRewardedSize{190, 120};
// Both offsets are added to the anchored y of an existing control, so the new buttons move along
// when the counter or the top hint button is moved.
constexpr float kAboveCounter = 235;
constexpr float kAboveHints = 190;
constexpr Color kControlFace{0.08f, 0.1f, 0.16f, 0.55f};

using Draw = std::function<void(Platform::Mesh&, Vec2 centre, float size, Color tint, float px)>;

// The first call registers the shape under its name and later calls get that same sprite back,
// ignoring the draw function they pass. A name must therefore stand for one shape only.
const Platform::Sprite* Icon(const char* name, Draw draw) {
    if (const Platform::Sprite* existing = Sprites::Get(name)) return existing;
    return Sprites::Register({name, [draw](std::vector<Platform::Mesh>& meshes, Platform::Rect rect,
                                           Color tint, float pixel) {
                                  // The shorter side sets the size and the shape is centred, so
                                  // the icon keeps its proportions: a rect of 80 by 60 draws at
                                  // size 60.
                                  const float size = std::min(rect.width, rect.height);
                                  if (size <= 0) return;
                                  // The shape goes into the first mesh, which is made only when
                                  // the list arrives empty.
                                  if (meshes.empty()) meshes.emplace_back();
                                  draw(meshes.front(),
                                       {rect.x + rect.width / 2, rect.y + rect.height / 2}, size,
                                       tint, pixel);
                              }});
}

/// A crescent: dimming is on.
const Platform::Sprite* Moon() {
    return Icon("lexora.moon", [](Platform::Mesh& mesh, Vec2 c, float s, Color tint, float px) {
        std::vector<Vec2> arc;
        // The arc runs from 65 to 295 degrees, 230 in all, and the 130 degrees left open make the
        // crescent's mouth. Radius and stroke are shares of the size, so the icon scales as a
        // whole.
        Platform::ShapeMesh::AppendArc(arc, c, s * 0.27f, 65, 295, px);
        Platform::ShapeMesh::StrokePath(mesh, arc, s * 0.1f,
                                        Platform::ShapeMesh::Paint::Solid(tint),
                                        Platform::ShapeMesh::kFringePixels * px);
    });
}

/// A sun: full brightness.
const Platform::Sprite* Sun() {
    return Icon("lexora.sun", [](Platform::Mesh& mesh, Vec2 c, float s, Color tint, float px) {
        const auto paint = Platform::ShapeMesh::Paint::Solid(tint);
        const float fringe = Platform::ShapeMesh::kFringePixels * px;
        // At size 100 the disc has a radius of 18 and the rays run from 28 to 40, which leaves a
        // gap of 10 around the disc and keeps the rays inside the half size of 50.
        const float r = s * 0.18f;
        Platform::ShapeMesh::FillConvex(
            mesh, Platform::ShapeMesh::EllipseOutline({c.x - r, c.y - r, 2 * r, 2 * r}, px), paint,
            fringe);
        for (int i = 0; i < 8; ++i) {
            // Eight steps of a quarter of pi go once round: i = 0 points along x, i = 2 along y.
            const float a = static_cast<float>(i) * 3.14159265f / 4;
            const Vec2 d{std::cos(a), std::sin(a)};
            Platform::ShapeMesh::StrokePath(mesh, {c + d * (s * 0.28f), c + d * (s * 0.4f)},
                                            s * 0.035f, paint, fringe);
        }
    });
}

/// A dark round button with a white icon; returns the button.
Platform::Button* SmallButton(Element& parent, const char* name, Vec2 position,
                              const Platform::Sprite* icon) {
    Element* root = FromBottom(parent, name, position, {kSmallButton, kSmallButton});
    Picture(*Stretched(*root, "shadow", 10, {0, -8}), Sprites::SoftShadow(1e4f, 18),
            Color::Black().WithAlpha(0.3f));
    auto* face = Picture(*root, Sprites::Get("disc"), kControlFace, true);
    Picture(*Stretched(*root, "ring"), Sprites::Ring(6), Color::White().WithAlpha(0.5f));
    // The negative margin shrinks the icon inside the disc, where the shadow's positive one grows
    // beyond it. It is 118 * 0.2 = 23.6 units and follows the button's size.
    Picture(*Stretched(*root, "icon", -kSmallButton * 0.2f), icon, Color::White());
    auto* button = root->AddComponent<Platform::Button>();
    button->SetTargetGraphic(face);
    return button;
}

// Passes null through, so callers catch a missing element and one without a parent with a single
// check.
Element* ParentOf(Element* of) {
    return of ? of->Parent() : nullptr;
}

// Without adverts or a placed counter nothing is made and made.rewarded stays null. The check on
// the area also covers the counter, which is dereferenced just after it.
void AddRewardedButton(const SceneControlsInput& in, SceneControls& made) {
    Element* area = ParentOf(in.extraWordsCounter);
    if (!area || !in.adverts) return;
    // Wider than the counter, the pill lines up with its left edge: centred over it, it ran
    // to the screen's edge.
    const float wider = kRewardedSize.x - in.extraWordsCounter->SizeDelta().x;
    // Moving the centre by half the extra width lines up the left edges: over a counter 150 wide,
    // the pill is 40 wider and moves 20 to the right. The max keeps the shift at zero when the
    // counter is the wider one.
    const Vec2 at =
        in.extraWordsCounter->AnchoredPosition() + Vec2{std::max(0.f, wider) / 2, kAboveCounter};
    Element* root = FromBottom(*area, Names::kRewardedAdButton, at, kRewardedSize);
    Picture(*Stretched(*root, "shadow", 10, {0, -8}), Sprites::SoftShadow(1e4f, 18),
            Color::Black().WithAlpha(0.3f));
    auto* face = Picture(*root, Sprites::Get("pill"), kControlFace, true);
    Picture(*Child(*root, "icon", {-44, 0}, {60, 60}), PopupShapes::Play(), Color::White());
    Label(*Child(*root, "reward", {30, 0}, {110, 60}), "+" + std::to_string(in.rewardCoins), 40,
          Color::Hex(0xFFD34D));
    auto* button = root->AddComponent<Platform::Button>();
    button->SetTargetGraphic(face);
    made.rewarded = root->AddComponent<RewardedAdButton>(button);
}

/// The light and the dark style by one switch: the screens are made again in the other
/// style, the game screen on the level being played.
void AddDarkSwitch(const SceneControlsInput& in, SceneControls& made) {
    Element* area = ParentOf(in.topHintButton);
    if (!area || !in.gameScreen) return;
    const Vec2 at = in.topHintButton->AnchoredPosition() + Vec2{0, kAboveHints};
    const bool dark = Theme::ActiveStyle() == ThemeStyle::Dark;
    // The icon shows the style in force and is chosen once, as a switch makes the whole scene
    // again and with it this button.
    made.darkSwitch = SmallButton(*area, Names::kDarkSwitch, at, dark ? Moon() : Sun());
    // The handler holds a Ref and finds the engine through it at the click, so a click after the
    // screen has gone does nothing.
    Platform::Ref<Element> screen(in.gameScreen);
    const std::function<int()> level = in.currentLevel;
    made.darkSwitch->OnClick().Add([screen, level] {
        Element* e = screen.Get();
        Platform::Engine* engine = e ? e->GetEngine() : nullptr;
        if (!engine) return;
        SoundManager::PlaySound("button-low");
        // The style is read again at the click, not taken from the flag that chose the icon.
        const ThemeStyle next =
            Theme::ActiveStyle() == ThemeStyle::Dark ? ThemeStyle::Light : ThemeStyle::Dark;
        // The choice is stored before the restart is asked for, so the new scene can already find
        // it in the preferences.
        engine->Prefs().SetInt(LookPreferences::kTheme, static_cast<int>(next));
        GameSceneStart start;
        start.screen = ScreenController::GameScreenId;
        // Without a callback the level is 0, which stands for no level being played.
        start.level = level ? level() : 0;
        RestartGameScene(*engine, start);
    });
}

// Makes no new element: the component is added to the badge's own button and given the popups, the
// sound and the source of the popup's data.
void AddExtraWordsButton(const SceneControlsInput& in, SceneControls& made) {
    Platform::Button* button = in.extraWordsButton;
    if (!button) return;
    made.extraWords = button->GetElement()->AddComponent<ExtraWordButton>(button);
    made.extraWords->popupController = in.popups;
    made.extraWords->sound = in.sound;
    made.extraWords->popupData = in.extraWordsData;
}

void AddFreeGames(const SceneControlsInput& in, SceneControls& made) {
    if (!in.mainScreen || !IsHttpAddress(in.freeGamesUrl)) return;
    Element* root = in.mainScreen->CreateChild(Names::kFreeGamesButton);
    root->SetAnchors({1, 1}, {1, 1});
    // Wide enough that the label stays on the straight part, clear of the round ends; the
    // right edge stays where it was.
    root->SetAnchoredPosition({-185, -90});
    // With a centred pivot, half of 310 is 155, so the right edge lies 185 - 155 = 30 units inside
    // the parent's. Change the width and the x position together to keep that margin.
    root->SetSizeDelta({310, 96});
    auto* face = Picture(*root, Sprites::Get("pill"), in.menuTheme.pill, true);
    Label(*Stretched(*root, "label"), Tr("More games"), 34, in.menuTheme.pillText);
    auto* button = root->AddComponent<Platform::Button>();
    button->SetTargetGraphic(face);
    made.freeGames = root->AddComponent<FreeGamesButton>(in.freeGamesUrl, button);
}

// Joins two buttons through one CheatButton: presses on the unseen spot over the title are passed
// to it one by one, and the button it reveals asks it to raise the level.
void AddCheat(const SceneControlsInput& in, SceneControls& made) {
    if (!in.developer || !in.mainTitle || !in.mainScreen) return;
    Element* spot = Stretched(*in.mainTitle, Names::kCheatSpot);
    // The picture is fully clear but gets the same final flag as the visible buttons' faces, so
    // the spot can take presses without being seen.
    Picture(*spot, nullptr, Color::Clear(), true);
    auto* pressed = spot->AddComponent<Platform::Button>();

    Element* revealed = in.mainScreen->CreateChild(Names::kCheatLevelButton);
    revealed->SetAnchors({0.5f, 1}, {0.5f, 1});
    revealed->SetAnchoredPosition(in.mainTitle->AnchoredPosition() + Vec2{0, -260});
    revealed->SetSizeDelta({300, 90});
    auto* face = Picture(*revealed, Sprites::Get("pill"), Color::Hex(0xE8604C), true);
    Label(*Stretched(*revealed, "label"), "Level +1", 36, Color::White());
    auto* increase = revealed->AddComponent<Platform::Button>();
    increase->SetTargetGraphic(face);
    // Starts hidden; the CheatButton gets this element below so that it can show it.
    revealed->SetActive(false);

    made.cheat = spot->AddComponent<CheatButton>();
    made.cheat->cheatButton = revealed;
    made.cheat->goToNewLevelCheat = in.goToNewLevelCheat;
    Platform::Ref<CheatButton> cheat(made.cheat);
    pressed->OnClick().Add([cheat] {
        if (CheatButton* c = cheat.Get()) c->CheatButtonPressedOnce();
    });
    increase->OnClick().Add([cheat] {
        if (CheatButton* c = cheat.Get()) c->CheatButtonIncreaseLevel();
    });
}

}  // namespace

// The steps don't depend on one another. Each checks its own inputs and fills its own field, so a
// missing input leaves just that pointer null and callers must test each one.
SceneControls BuildSceneControls(const SceneControlsInput& in) {
    SceneControls made;
    AddRewardedButton(in, made);
    AddDarkSwitch(in, made);
    AddExtraWordsButton(in, made);
    AddFreeGames(in, made);
    AddCheat(in, made);
    return made;
}

}  // namespace Lexora
