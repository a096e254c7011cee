// SPDX-License-Identifier: GPL-3.0-or-later
// The game's icons drawn as a player sees them: a shape made of touching parts shows no seam
// where they meet.

#include <gtest/gtest.h>

#include "app/Theme.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/headless/HeadlessApp.h"

namespace Lexora {
namespace {

using Platform::Color;
using Platform::Element;

// The speaker's box and cone: every pixel on the row through their middle, from inside the
// box to inside the cone, is the icon's full white, at the sizes the top bar draws it.
TEST(ThemeIcons, TheSpeakersBoxAndConeMeetWithoutASeam) {
    Platform::Headless::HeadlessApp app(
        {.assetsDir = LEXORA_ASSETS_DIR, .screenSize = {1080, 1920}, .fonts = false});
    Element& canvas = app.GetEngine().Canvas();
    const float sizes[] = {24, 31, 36, 47.5f, 62};
    float x = 10;
    for (const float size : sizes) {
        Element* e = canvas.CreateChild("speaker");
        e->SetAnchorMin({0, 0});
        e->SetAnchorMax({0, 0});
        e->SetPivot({0, 0});
        e->SetAnchoredPosition({x, 20});
        e->SetSizeDelta({size, size});
        Platform::Image* image = e->AddComponent<Platform::Image>();
        image->SetSprite(Shapes::Speaker(true));
        image->SetColor(Color::White());
        x += size + 12;
    }
    app.Step(2);
    const auto frame = app.CaptureFrame();
    x = 10;
    for (const float size : sizes) {
        // The icon's middle row, in the frame's top-down rows.
        const int row = frame.height - static_cast<int>(20 + size * 0.5f) - 1;
        for (int px = static_cast<int>(x + size * 0.2f); px < static_cast<int>(x + size * 0.48f);
             ++px) {
            const std::size_t at = (static_cast<std::size_t>(row) * frame.width + px) * 4;
            EXPECT_GE(frame.rgba[at], 250) << "size " << size << ", column " << px - x;
        }
        x += size + 12;
    }
}

}  // namespace
}  // namespace Lexora
