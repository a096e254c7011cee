// SPDX-License-Identifier: GPL-3.0-or-later
// Every popup as a player sees it, rendered through the software renderer over a stand-in
// game screen. The pictures are kept in the test's temporary folder for a look; the checks
// read the colours where the panel's parts are.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Backgrounds.h"
#include "app/popups/PopupScene.h"
#include "platform/Button.h"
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
    scene.coins->AddArrivingCoins(510, 30);  // the prizes, as the controller grants them
    scene.Controller().Show("level_complete", scene.Completion(10, 1200, 35, 25, 5).ToPopupData(),
                            {});
    scene.Seconds(3.4);
    Snapshot(scene, "level-complete-paid");
    EXPECT_EQ(scene.coinsText->GetText(), "510");
}

// The header's picture is a pack's full-screen backdrop, whose hills run past its edges: in
// the header they must stop at its rectangle. A four-digit level still fits on one line.
TEST(PopupLook, LevelCompleteHeaderKeepsItsPictureAndTitleInside) {
    PopupScene scene(/*fonts=*/true);
    Lexora::ActiveLevel level = scene.Level(1);
    // The first pack's pattern (hills), under a name no other test shows.
    std::vector<Lexora::PackInfo> packs{*level.packInfo};
    packs.front().background = "bg_header_look_hills";
    Lexora::RegisterPackBackgrounds(packs);
    level.packInfo = &packs.front();
    Lexora::LevelData late = *level.levelData;
    late.GameLevelNumber = 2048;
    level.levelData = &late;
    scene.Controller().Show("level_complete",
                            Lexora::Testing::FirstCompletion(level, 1200, 35, 0, 0).ToPopupData(),
                            {});
    scene.Seconds(1.5);
    Snapshot(scene, "level-complete-header");

    Lexora::Platform::Element* header = scene.layer->levelComplete.card.FindChild("Header");
    ASSERT_NE(header, nullptr);
    const auto rect = header->GetRect();
    const Vec2 lowLeft = header->LocalToWorld({rect.xMin(), rect.yMin()});
    const Vec2 lowRight = header->LocalToWorld({rect.xMax(), rect.yMin()});
    // Just outside the header's lower corners, where the hills lie: the card's own white.
    for (const float up : {4.f, 20.f, 40.f})
        for (const float out : {1.f, 2.f}) {
            EXPECT_GT(Brightness(scene.app->PixelAt(lowLeft + Vec2{-out, up})), 200) << up;
            EXPECT_GT(Brightness(scene.app->PixelAt(lowRight + Vec2{out - 1, up})), 200) << up;
        }
    // The lowest rows inside are the picture.
    EXPECT_LT(Brightness(scene.app->PixelAt(lowLeft + Vec2{2, 4})), 150);

    Lexora::Platform::Text* title = scene.layer->levelComplete.popup.levelText.Get();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Level 2048 Completed");
    EXPECT_EQ(title->LineCount(), 1);
    const auto& quads = title->GlyphQuads();
    ASSERT_FALSE(quads.empty());
    const auto titleRect = title->GetElement()->GetRect();
    for (const auto& quad : quads)
        for (const Vec2 corner : quad.corners) {
            EXPECT_GE(corner.x, titleRect.xMin());
            EXPECT_LE(corner.x, titleRect.xMax());
        }

    // The next button's label stays clear of the pill's rounded ends.
    Lexora::Platform::Text* next = scene.layer->levelComplete.popup.nextLevelButtonText.Get();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetText(), "Play Level 2049");
    const auto button = scene.layer->levelComplete.nextButton.GetElement()->GetRect();
    const float cap = button.height / 4;
    for (const auto& quad : next->GlyphQuads())
        for (const Vec2 corner : quad.corners) {
            EXPECT_GE(corner.x, button.xMin() + cap);
            EXPECT_LE(corner.x, button.xMax() - cap);
        }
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
