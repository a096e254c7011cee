// Every popup as a player sees it, rendered through the software renderer over a stand-in
// game screen. The pictures are kept in the test's temporary folder for a look; the checks
// read the colours where the panel's parts are.

#include <gtest/gtest.h>

#include <string>

#include "app/popups/PopupScene.h"
#include "platform/Element.h"
#include "ui/popups/ExtraWordsPopup.h"
#include "ui/popups/LevelCompletePopup.h"

namespace {

using Lexora::PopupData;
using Lexora::Platform::Vec2;
using Lexora::Platform::Headless::Rgba8;
using Lexora::Testing::PopupScene;

int Brightness(Rgba8 p) {
    return (p.r + p.g + p.b) / 3;
}

std::string Snapshot(PopupScene& scene, const std::string& name) {
    const std::string path = ::testing::TempDir() + "lexora-popup-" + name + ".png";
    std::string error;
    EXPECT_TRUE(scene.app->RenderToPng(path, &error)) << error;
    ::testing::Test::RecordProperty("screenshot_" + name, path);
    return path;
}

TEST(PopupLook, LevelCompleteMidCountUp) {
    PopupScene scene(/*fonts=*/true);
    scene.Controller().Show("level_complete", scene.Completion(10, 1200, 35, 25, 5).ToPopupData(),
                            {});
    // Past the fade-in and the pause, half-way through the count-up.
    scene.Seconds(scene.settings.frame.fadeAnimationDuration + 0.25 + 0.24);
    Snapshot(scene, "level-complete");
    const Vec2 card = scene.ScreenOf(scene.layer->levelComplete.card);
    // The white card over a darkened game; the header in the pack's green.
    EXPECT_GT(Brightness(scene.app->PixelAt(card + Vec2{-380, -20})), 200);
    EXPECT_LT(Brightness(scene.app->PixelAt({20, 20})), 70);
    const Rgba8 header = scene.app->PixelAt(card + Vec2{-300, 470});
    EXPECT_GT(header.g, header.r + 30);
}

// Scaled down in a desktop window, wide or narrow, the card stays whole on screen.
TEST(PopupLook, LevelCompleteInSmallerWindows) {
    for (const Vec2 size : {Vec2{720, 1280}, Vec2{900, 1000}}) {
        PopupScene scene(/*fonts=*/true);
        scene.app->Resize(size);
        scene.Controller().Show("level_complete", scene.Completion(3, 1200, 35, 0, 2).ToPopupData(),
                                {});
        scene.Seconds(1.5);
        const std::string name = "level-complete-" + std::to_string(static_cast<int>(size.x)) +
                                 "x" + std::to_string(static_cast<int>(size.y));
        Snapshot(scene, name);
        const auto& card = scene.layer->levelComplete.card;
        const auto rect = card.GetRect();
        for (const Vec2 corner : {Vec2{rect.xMin(), rect.yMin()}, Vec2{rect.xMax(), rect.yMax()}}) {
            const Vec2 onScreen = card.LocalToWorld(corner);
            EXPECT_GE(onScreen.x, 0) << name;
            EXPECT_GE(onScreen.y, 0) << name;
            EXPECT_LE(onScreen.x, size.x) << name;
            EXPECT_LE(onScreen.y, size.y) << name;
        }
    }
}

TEST(PopupLook, LevelCompleteAfterTheRewards) {
    PopupScene scene(/*fonts=*/true);
    scene.Controller().Show("level_complete", scene.Completion(10, 1200, 35, 25, 5).ToPopupData(),
                            {});
    scene.Seconds(3.4);
    Snapshot(scene, "level-complete-paid");
    EXPECT_EQ(scene.coinsText->GetText(), "510");
}

TEST(PopupLook, NotEnoughCoins) {
    PopupScene scene(/*fonts=*/true);
    scene.Controller().Show("not_enough_coins");
    scene.Seconds(0.5);
    Snapshot(scene, "not-enough-coins");
    const Vec2 card = scene.ScreenOf(scene.layer->notEnoughCoins.card);
    EXPECT_GT(Brightness(scene.app->PixelAt(card + Vec2{-380, 0})), 200);
}

TEST(PopupLook, ExtraWords) {
    PopupScene scene(/*fonts=*/true);
    PopupData words;
    for (const char* w : {"ACT", "TAR", "RATS", "STAR", "ARTS", "TSAR", "SCAR", "CART"})
        words.emplace_back(std::string(w));
    scene.Controller().Show("extra_words", words, {});
    scene.Seconds(0.5);
    Snapshot(scene, "extra-words");
}

TEST(PopupLook, ExtraWordsNoneYet) {
    PopupScene scene(/*fonts=*/true);
    scene.Controller().Show("extra_words", PopupData{}, {});
    scene.Seconds(0.5);
    Snapshot(scene, "extra-words-empty");
}

TEST(PopupLook, RewardsAndDailyGift) {
    for (const char* id : {"reward_success", "reward_fail", "daily_gift"}) {
        PopupScene scene(/*fonts=*/true);
        scene.Controller().Show(id);
        scene.Seconds(0.5);
        Snapshot(scene, id);
    }
}

}  // namespace
