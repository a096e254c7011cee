// SPDX-License-Identifier: GPL-3.0-or-later
// The consent prompt as the player sees it, rendered through the software renderer over a
// bright stand-in for the game. The picture is kept in the test's temporary folder; the
// checks read the colours where the parts of the prompt are.

#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessApp.h"
#include "services/attribution/ConsentPrompt.h"

namespace Lexora {
namespace {

using Platform::Vec2;
using Platform::Headless::Rgba8;

int Brightness(Rgba8 p) {
    return (p.r + p.g + p.b) / 3;
}

TEST(ConsentPromptLook, ADimmedGameAPanelWithTheQuestionAndTwoButtons) {
    Platform::Headless::HeadlessOptions options;
    options.assetsDir = LEXORA_ASSETS_DIR;
    Platform::Headless::HeadlessApp app(options);
    Platform::Engine& engine = app.GetEngine();
    Platform::Element* game = engine.Canvas().CreateChild("Game");
    game->StretchToParent();
    game->AddComponent<Platform::Image>()->SetColor({0.95f, 0.9f, 0.6f, 1});
    std::optional<bool> answer;
    const ConsentPromptView view =
        BuildConsentPrompt(engine.PersistentRoot(), [&](bool allowed) { answer = allowed; });
    Platform::Text* question = view.question.Get();
    Platform::Button* allowButton = view.allow.Get();
    Platform::Button* denyButton = view.deny.Get();
    ASSERT_TRUE(question && allowButton && denyButton);
    app.Step(2);
    const Platform::Headless::FrameImage frame = app.CaptureFrame();
    const std::string path = ::testing::TempDir() + "lexora-consent-prompt.png";
    std::string error;
    ASSERT_TRUE(frame.SavePng(path, &error)) << error;
    RecordProperty("screenshot", path);

    // The bright game shows through darkened; the panel is a deep blue.
    const Rgba8 corner = frame.At({30, 30});
    EXPECT_LT(Brightness(corner), 90);
    EXPECT_GT(corner.r, corner.b);  // still the game's warm colour underneath
    const Vec2 centre{540, 960};
    const Rgba8 panel = frame.At(centre + Vec2{0, -20});
    EXPECT_GT(panel.b, panel.r);
    // The question is drawn: light glyph pixels inside its rectangle.
    const Platform::Vec3 q = question->GetElement()->Position();
    int light = 0;
    for (int x = -380; x <= 380; x += 4)
        for (int y = -120; y <= 120; y += 4)
            light += Brightness(frame.At({q.x + x, q.y + y})) > 200;
    EXPECT_GT(light, 60);
    EXPECT_EQ(question->GetText(), "Allow Lexora to share anonymous play statistics?");
    // Allow is green, "Don't allow" a quiet blue-grey.
    const Platform::Vec3 allow = allowButton->GetElement()->Position();
    const Rgba8 allowPixel = frame.At({allow.x + 150, allow.y + 50});
    EXPECT_GT(allowPixel.g, allowPixel.r + 40);
    const Platform::Vec3 deny = denyButton->GetElement()->Position();
    const Rgba8 denyPixel = frame.At({deny.x - 150, deny.y + 50});
    EXPECT_GT(denyPixel.b, denyPixel.g);

    app.Click({allow.x, allow.y});
    app.Step(1);
    EXPECT_EQ(answer, true);
    EXPECT_EQ(engine.PersistentRoot().FindInSubtree(ConsentPromptNames::kRoot), nullptr);
}

}  // namespace
}  // namespace Lexora
