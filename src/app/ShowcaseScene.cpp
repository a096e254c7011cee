#include "app/ShowcaseScene.h"

#include <cmath>

#include "app/TapTarget.h"
#include "app/ThickLine.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "ui/SafeAreaResizer.h"
#include "ui/UIAnimation.h"

namespace Lexora {

using Platform::Color;
using Platform::Element;
using Platform::Image;
using Platform::Sprites;
using Platform::Vec2;

namespace {
constexpr float kPi = 3.14159265f;

namespace Palette {
constexpr Color kSkyTop = Color::Hex(0x2A1B5E);
constexpr Color kSkyBottom = Color::Hex(0x0F5E7A);
constexpr Color kPanelTop = Color::Hex(0xFFFFFF, 0.16f);
constexpr Color kPanelBottom = Color::Hex(0xFFFFFF, 0.07f);
constexpr Color kShadow = Color::Hex(0x000000, 0.35f);
constexpr Color kLineStart = Color::Hex(0xFFB347);
constexpr Color kLineEnd = Color::Hex(0xFF5E9C);
constexpr Color kButtonTop = Color::Hex(0xFF8A5C);
constexpr Color kButtonBottom = Color::Hex(0xE0457B);
constexpr Color kShapes[] = {Color::Hex(0x5EE6C8), Color::Hex(0xFFD25E), Color::Hex(0x7FA8FF),
                             Color::Hex(0xFF7AB6), Color::Hex(0xFFC94A)};
}  // namespace Palette

Element* Child(Element& parent, const char* name, Vec2 position, Vec2 size) {
    Element* e = parent.CreateChild(name);
    e->SetAnchoredPosition(position);
    e->SetSizeDelta(size);
    return e;
}

Image* AddImage(Element& e, const Platform::Sprite* sprite, Color color = Color::White()) {
    auto* image = e.AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

/// A translucent rounded panel with a soft shadow beneath it.
Element* AddPanel(Element& parent, const char* name, Vec2 position, Vec2 size) {
    Element* shadow = Child(parent, "Shadow", position + Vec2{0, -14}, size + Vec2{40, 40});
    AddImage(*shadow, Sprites::SoftShadow(48, 28), Palette::kShadow);
    Element* panel = Child(parent, name, position, size);
    AddImage(*panel, Sprites::RoundedGradient(40, Palette::kPanelTop, Palette::kPanelBottom));
    return panel;
}

void AddBackground(Element& canvas) {
    Element* bg = canvas.CreateChild(ShowcaseNames::kBackground);
    bg->StretchToParent();
    AddImage(*bg, Sprites::VerticalGradient(Palette::kSkyTop, Palette::kSkyBottom));
}

void AddLine(Element& parent) {
    Element* panel = AddPanel(parent, "LinePanel", {0, 300}, {960, 380});
    Element* e = Child(*panel, ShowcaseNames::kLine, {0, 0}, {860, 240});
    auto* line = e->AddComponent<ThickLine>();
    std::vector<Vec2> points;
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        points.push_back({-400 + 800 * t, 95 * std::sin(t * 2 * kPi)});
    }
    line->SetPoints(std::move(points));
    line->SetWidth(30);
    line->SetColor(Palette::kLineStart);
    line->SetEndColor(Palette::kLineEnd);
    line->SetRaycastTarget(false);
}

void AddShapes(Element& parent) {
    Element* panel = AddPanel(parent, "ShapesPanel", {0, -180}, {960, 260});
    Element* row = Child(*panel, ShowcaseNames::kShapes, {0, 0}, {860, 160});
    const Platform::Sprite* sprites[] = {Sprites::Get("disc"), Sprites::RoundedRect(32), Sprites::Ring(18),
                                         Sprites::Get("star"), Sprites::Get("coin")};
    constexpr float kSize = 140, kSpacing = 40;
    const float first = -(5 * kSize + 4 * kSpacing) / 2 + kSize / 2;
    for (int i = 0; i < 5; ++i) {
        Element* shape = Child(*row, "Shape", {first + static_cast<float>(i) * (kSize + kSpacing), 0}, {kSize, kSize});
        AddImage(*shape, sprites[i], Palette::kShapes[i]);
        // Each shape breathes on its own beat.
        for (auto* anim : {UIAnimation::ScaleX(shape, 1, 0.86f, 0.6f + 0.1f * static_cast<float>(i)),
                           UIAnimation::ScaleY(shape, 1, 0.86f, 0.6f + 0.1f * static_cast<float>(i))}) {
            anim->loopType = UIAnimation::LoopType::Reverse;
            anim->style = UIAnimation::Style::EaseOut;
            anim->Play();
        }
    }
}

void AddButton(Element& parent, Platform::Engine& engine) {
    Element* shadow = Child(parent, "ButtonShadow", {0, -512}, {560, 190});
    AddImage(*shadow, Sprites::SoftShadow(75, 24), Palette::kShadow);
    Element* button = Child(parent, ShowcaseNames::kButton, {0, -500}, {520, 150});
    AddImage(*button, Sprites::RoundedGradient(75, Palette::kButtonTop, Palette::kButtonBottom))
        ->SetRaycastTarget(true);
    auto* tap = button->AddComponent<TapTarget>();
    tap->onTap = [&engine] { engine.GetLog().Info("[Showcase] button clicked"); };
}
}  // namespace

void BuildShowcase(Element& canvas) {
    Platform::Engine* engine = canvas.GetEngine();
    AddBackground(canvas);
    // Everything but the background keeps clear of notches and system bars.
    Element* safe = canvas.CreateChild("SafeArea");
    safe->StretchToParent();
    safe->AddComponent<Corvantis::SafeAreaResizer>(Corvantis::SafeAreaResizer::Options{.listenForChanges = true});
    AddLine(*safe);
    AddShapes(*safe);
    AddButton(*safe, *engine);
    engine->GetLog().Info("[Showcase] ready");
}

void RegisterShowcaseScene(Platform::Engine& engine) {
    engine.RegisterScene(kShowcaseScene, {{}, [](Element& canvas) { BuildShowcase(canvas); }});
}

}  // namespace Lexora
