// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up scene, the daily-gift popup and the house-ad cards as a player sees them,
// rendered through the software renderer. The pictures are kept in the test's temporary
// folder for a look; the checks read the colours where the parts are.

#include <gtest/gtest.h>

#include <string>

#include "app/ads/HouseAdCards.h"
#include "app/popups/PopupScene.h"
#include "app/scenes/StartupScene.h"
#include "audio_fx/LoadingScene.h"
#include "foundation/SaveManager.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "services/gift/DailyGiftManager.h"
#include "services/gift/DailyGiftPopup.h"

namespace Lexora {
namespace {

using Platform::Vec2;
using Platform::Headless::HeadlessApp;
using Platform::Headless::HeadlessOptions;
using Platform::Headless::Rgba8;

int Brightness(Rgba8 p) {
    return (p.r + p.g + p.b) / 3;
}

void Snapshot(HeadlessApp& app, const std::string& name) {
    const std::string path = ::testing::TempDir() + "lexora-services-" + name + ".png";
    std::string error;
    EXPECT_TRUE(app.RenderToPng(path, &error)) << error;
    ::testing::Test::RecordProperty("screenshot_" + name, path);
}

HeadlessOptions WithFonts() {
    HeadlessOptions o;
    o.assetsDir = LEXORA_ASSETS_DIR;
    o.frameTime = 0.05;
    return o;
}

TEST(ServicesLook, TheStartupSceneShowsTheTitleAndABarHalfFull) {
    HeadlessApp app(WithFonts());
    float fraction = 0.5f;
    // A game scene that never finishes preparing: the picture is taken mid-load.
    app.GetEngine().RegisterScene(LoadingScene::kGameScene, {[] {}, {}});
    StartupSceneParts parts = BuildStartupScene(app.GetEngine().Canvas(), [&] { return fraction; });
    parts.loader->sceneName = "NotThere";  // only the bar is under test here
    parts.loader->onProgress(0.45f);
    app.Step(1);
    parts.loader->onProgress(0.45f);
    Snapshot(app, "startup");
    const Platform::Element* bar = parts.fill->GetElement();
    const Vec2 centre = bar->Position().XY();
    const float half = bar->GetRect().width / 2 * app.GetEngine().ScaleFactor();
    const Rgba8 filled = app.PixelAt(centre + Vec2{-half * 0.6f, 0});
    const Rgba8 empty = app.PixelAt(centre + Vec2{half * 0.6f, 0});
    EXPECT_GT(filled.r, 180);  // gold
    EXPECT_GT(filled.r, filled.b + 60);
    EXPECT_LT(Brightness(empty), 110);  // the dark track
    EXPECT_EQ(parts.percent->GetText(), "Loading 45%");
}

TEST(ServicesLook, TheDailyGiftBoxAsItOpens) {
    Testing::PopupScene scene(/*fonts=*/true);
    Platform::Element* root = scene.Eng().Canvas().CreateChild("Gift");
    root->CreateChild("Saves")->AddComponent<Quillfeather::SaveManager>();
    auto* manager = root->CreateChild("Manager")->AddComponent<DailyGiftManager>();
    manager->giftInfos = {{"coins", 0, Platform::Sprites::Get("coin"), 20, 200}};
    scene.Controller().Show("daily_gift");
    scene.Seconds(0.5);
    auto& panel = scene.layer->dailyGift;
    scene.app->Click(panel.giftBoxes[1].box.Position().XY());
    scene.Seconds(1.0 + 0.75);  // landed on the marker, the lid gone, the prize rising
    Snapshot(*scene.app, "daily-gift-opening");
    const Vec2 prize = panel.giftBoxes[1].giftImage.GetElement()->Position().XY();
    const Rgba8 coin = scene.app->PixelAt(prize);
    EXPECT_GT(coin.r, 180);
    EXPECT_GT(coin.r, coin.b + 60);
}

struct CardLook : ::testing::Test {
    HeadlessApp app{WithFonts()};
    HouseAdCards cards{
        app.GetEngine(),
        {[] {
             return std::vector<HouseAdPack>{{"Meadow", Platform::Color::Hex(0x4CAF50), 40}};
         },
         "https://lexora.example/games"}};
    Platform::Element* Find(const char* name) {
        return app.GetEngine().PersistentRoot().FindInSubtree(name);
    }
};

TEST_F(CardLook, AnInterstitialWithItsCountdown) {
    cards.Present({AdKind::Interstitial, "packs", 5}, [](bool) {});
    app.Step(20);
    Snapshot(app, "interstitial");
    const Rgba8 face = app.PixelAt(Find(HouseAdNames::kCard)->Position().XY() + Vec2{-300, -300});
    EXPECT_GT(face.g, face.r + 20);                    // the pack's green
    EXPECT_LT(Brightness(app.PixelAt({10, 10})), 40);  // the game behind is dimmed away
}

TEST_F(CardLook, ARewardedAdvertsCountdown) {
    cards.Present({AdKind::Rewarded, "daily_gift", 15}, [](bool) {});
    app.Step(100);  // five seconds in: a third of the bar
    Snapshot(app, "rewarded");
    Platform::Element* bar = Find(HouseAdNames::kProgress);
    const Vec2 centre = bar->Position().XY();
    const float half = bar->GetRect().width / 2 * app.GetEngine().ScaleFactor();
    const Rgba8 done = app.PixelAt(centre + Vec2{-half * 0.8f, 0});
    const Rgba8 todo = app.PixelAt(centre + Vec2{half * 0.5f, 0});
    EXPECT_GT(done.r, 180);
    EXPECT_LT(Brightness(todo), Brightness(done) - 60);
}

}  // namespace
}  // namespace Lexora
