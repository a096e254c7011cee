// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "BackendFixtures.h"
#include "platform/DataDirectory.h"
#include "platform/FontEngine.h"
#include "platform/headless/HeadlessApp.h"

namespace Lexora::Platform::Headless {
namespace {

using Testing::SolidRect;

// Starts the app on a small screen without a window, drives it by explicit steps and simulated
// input, and then reads back engine state, recorded events or pixels. Time moves by a fixed amount
// per frame and not by the clock, so results are repeatable. Tests take these options as a base
// and change what they need before building the app.
HeadlessOptions SmallScreen() {
    HeadlessOptions options;
    options.assetsDir = LEXORA_ASSETS_DIR;
    options.screenSize = {108, 192};
    options.fonts = false;
    return options;
}

TEST(HeadlessApp, DataGoesToATemporaryFolderThatIsRemovedAfterwards) {
    // Declared outside the block so that the path can still be checked after the app's destructor
    // has run.
    std::string dir;
    {
        HeadlessApp app(SmallScreen());
        dir = app.DataDir();
        // With an empty path, the checks below would look for /probe.txt at the root of the file
        // system.
        ASSERT_FALSE(dir.empty());
        EXPECT_TRUE(app.GetEngine().Data().Write("probe.txt", "x"));
        EXPECT_TRUE(std::filesystem::exists(dir + "/probe.txt"));
    }
    EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(HeadlessApp, AGivenDataFolderIsKept) {
    const std::string dir = ::testing::TempDir() + "/headless-kept-data";
    std::filesystem::create_directories(dir);
    {
        HeadlessOptions options = SmallScreen();
        options.dataDir = dir;
        HeadlessApp app(options);
        app.GetEngine().Data().Write("probe.txt", "x");
    }
    EXPECT_TRUE(std::filesystem::exists(dir + "/probe.txt"));
    // The app leaves a folder it was given, so the test has to remove it.
    std::filesystem::remove_all(dir);
}

TEST(HeadlessApp, FramesAdvanceByTheFixedFrameTime) {
    HeadlessOptions options = SmallScreen();
    options.frameTime = 0.05;
    HeadlessApp app(options);
    app.Step(10);
    EXPECT_EQ(app.GetEngine().Time().FrameCount(), 10u);
    // Ten frames of 0.05 make 0.5 seconds. The tolerance is there because 0.05 has no exact binary
    // form.
    EXPECT_NEAR(app.GetEngine().Time().Time(), 0.5, 1e-9);
    int frames = 0;
    EXPECT_TRUE(app.StepUntil([&] { return ++frames == 5; }));
    // The condition never holds, so the limit of 3 ends the loop and the result is false.
    EXPECT_FALSE(app.StepUntil([] { return false; }, 3));
}

TEST(HeadlessApp, DragDeliversThePressTheMovesAndTheRelease) {
    HeadlessApp app(SmallScreen());
    auto* recorder = Testing::AddScreenRecorder(app.GetEngine().Canvas());
    app.Step();
    // Three points make four inputs: a press at the first, a move to each of the other two, and a
    // release at the last. The click comes with the release and takes no frame of its own, so
    // there are five entries but only four frames after the first step.
    app.Drag({{10, 20}, {30, 40}, {50, 60}});
    ASSERT_EQ(recorder->pointer.size(), 5u);
    const char* kinds[] = {"down", "drag", "drag", "up", "click"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(recorder->pointer[static_cast<std::size_t>(i)].kind, kinds[i]);
    EXPECT_EQ(recorder->pointer[2].position, (Vec2{50, 60}));
    EXPECT_EQ(app.GetEngine().Time().FrameCount(), 1u + 4u) << "one frame after each input";
}

TEST(HeadlessApp, RendersTheSceneWithYUpAndWritesAPng) {
    HeadlessApp app(SmallScreen());
    Element* bottom = app.GetEngine().Canvas().CreateChild("Bottom");
    // Covers the bottom quarter of the screen: 0.25 * 192 = 48 pixels. With y pointing up, y = 10
    // lies inside the rectangle and y = 180 in the black above it.
    bottom->SetAnchors({0, 0}, {1, 0.25f});
    bottom->SetSizeDelta({0, 0});
    bottom->AddComponent<SolidRect>()->SetColor(Color::Hex(0xFF8000));
    app.Step();
    EXPECT_EQ(app.PixelAt({50, 10}), (Rgba8{0xFF, 0x80, 0x00, 255}));
    EXPECT_EQ(app.PixelAt({50, 180}), (Rgba8{0, 0, 0, 255}));

    const std::string path = app.DataDir() + "/frame.png";
    std::string error;
    ASSERT_TRUE(app.RenderToPng(path, &error)) << error;
    // Reading the file back checks that saving and loading keep the size, the row order and the
    // colour channels.
    const FrameImage back = FrameImage::LoadPng(path, &error);
    EXPECT_EQ(back.width, 108);
    EXPECT_EQ(back.height, 192);
    EXPECT_EQ(back.At({50, 10}), (Rgba8{0xFF, 0x80, 0x00, 255}));
}

TEST(HeadlessApp, ResizeFollowsTheScreenAndItsNotch) {
    HeadlessOptions options = SmallScreen();
    options.notchTop = 12;
    HeadlessApp app(options);
    // The notch is taken off the top, which is the high end of y: 192 - 12 = 180, with the origin
    // unchanged. After the resize it is 384 - 40 = 344.
    EXPECT_EQ(app.GetEngine().SafeArea(), (Rect{0, 0, 108, 180}));
    app.Resize({216, 384}, 40);
    EXPECT_EQ(app.GetEngine().ScreenSize(), (Vec2{216, 384}));
    EXPECT_EQ(app.GetEngine().SafeArea(), (Rect{0, 0, 216, 344}));
    EXPECT_EQ(app.CaptureFrame().width, 216);
    // Leaving out the notch means none; the earlier 40 is not carried over.
    app.Resize({216, 384});
    EXPECT_EQ(app.GetEngine().SafeArea(), (Rect{0, 0, 216, 384})) << "a desktop has no notch";
}

TEST(HeadlessApp, RecordsLinksInsteadOfOpeningThem) {
    HeadlessApp app(SmallScreen());
    // The call still reports success, so game code behaves as if the link had opened.
    EXPECT_TRUE(app.GetEngine().OpenUrl("https://example.org/games"));
    ASSERT_EQ(app.OpenedUrls().size(), 1u);
    EXPECT_EQ(app.OpenedUrls()[0], "https://example.org/games");
}

TEST(HeadlessApp, FontsComeFromTheAssets) {
    HeadlessOptions options = SmallScreen();
    // SmallScreen turns fonts off, so this test has to turn them on again before the app is built.
    options.fonts = true;
    HeadlessApp app(options);
    ASSERT_NE(app.GetEngine().Fonts(), nullptr);
    EXPECT_TRUE(app.GetEngine().Fonts()->HasFont("DejaVuSans"));
    EXPECT_GT(app.GetEngine().Fonts()->Metrics("DejaVuSans", 32).lineHeight, 30);
}

}  // namespace
}  // namespace Lexora::Platform::Headless
