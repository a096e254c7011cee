#include "app/ShowcaseScene.h"

#include <cmath>

#include "app/GradientBackground.h"
#include "app/ThickLine.h"
#include "platform/Engine.h"

namespace Lexora {

using Platform::Color;
using Platform::Element;
using Platform::Vec2;

namespace {
constexpr float kPi = 3.14159265f;

void AddBackground(Element& canvas) {
    Element* bg = canvas.CreateChild(ShowcaseNames::kBackground);
    bg->StretchToParent();
    bg->AddComponent<GradientBackground>()->SetStops(
        {Color::Hex(0x2A1B5E), Color::Hex(0x3B2C85), Color::Hex(0x0F5E7A)});
}

void AddLine(Element& canvas) {
    Element* e = canvas.CreateChild(ShowcaseNames::kLine);
    e->SetAnchoredPosition({0, 260});
    e->SetSizeDelta({880, 220});
    auto* line = e->AddComponent<ThickLine>();
    std::vector<Vec2> points;
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8;
        points.push_back({-420 + 840 * t, 80 * std::sin(t * 2 * kPi)});
    }
    line->SetPoints(std::move(points));
    line->SetWidth(28);
    line->SetColor(Color::Hex(0xFFB347));
    line->SetEndColor(Color::Hex(0xFF5E9C));
}
}  // namespace

void BuildShowcase(Element& canvas) {
    AddBackground(canvas);
    AddLine(canvas);
}

void RegisterShowcaseScene(Platform::Engine& engine) {
    engine.RegisterScene(kShowcaseScene, {{}, [](Element& canvas) { BuildShowcase(canvas); }});
}

}  // namespace Lexora
