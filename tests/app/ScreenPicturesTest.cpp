// SPDX-License-Identifier: GPL-3.0-or-later
// Sprites drawn from rasterised textures look as their triangles did: whole game screens
// rendered both ways match within rendering rounding, and the texture path costs a small
// fraction of the triangles.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app/GameRunner.h"
#include "platform/DrawList.h"
#include "platform/Element.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/SpriteRaster.h"
#include "platform/TextureRegistry.h"
#include "platform/headless/HeadlessApp.h"

namespace Lexora::Platform {
namespace {

using Headless::FrameImage;
using Headless::HeadlessApp;
using Headless::HeadlessOptions;

struct Difference {
    double mean = 0;      // mean over every channel of every pixel, in levels
    double farShare = 0;  // share of pixels with a channel off by more than kFar
    // Largest single channel difference, from 0 to 255; it only appears in failure messages.
    int worst = 0;
    static constexpr int kFar = 40;
};

// Measures how far two frames are apart. Frames of different size, or an empty first frame, report
// the largest possible mean, so a capture that produced nothing fails the limits instead of
// passing as identical.
Difference Compare(const FrameImage& a, const FrameImage& b) {
    Difference d;
    if (a.width != b.width || a.height != b.height || a.rgba.empty()) {
        d.mean = 255;
        return d;
    }
    std::size_t far = 0;
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        int pixelWorst = 0;
        // Only red, green and blue are compared; the fourth byte, alpha, is skipped, and the
        // divisor of the mean counts three channels to match.
        for (int k = 0; k < 3; ++k) {
            const int diff = std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k]));
            sum += diff;
            pixelWorst = std::max(pixelWorst, diff);
        }
        d.worst = std::max(d.worst, pixelWorst);
        // A pixel counts once however many of its channels are off, and a difference of exactly 40
        // does not count.
        if (pixelWorst > Difference::kFar) ++far;
    }
    // For two pixels where a single channel differs by 60, the mean is 60 / 6 = 10, farShare is 1
    // / 2 and worst is 60.
    d.mean = sum / static_cast<double>(a.rgba.size() / 4 * 3);
    d.farShare = static_cast<double>(far) / static_cast<double>(a.rgba.size() / 4);
    return d;
}

// Marks each graphic for rebuilding. Without this, the next capture could reuse geometry made
// before the SpriteRasters setting was switched, and both pictures would come from the same path.
void Redraw(Engine& engine) {
    engine.ForEachGraphicInDrawOrder([](Graphic& g) { g.SetVerticesDirty(); });
}

// Builds a separate draw list just to count, so it reports the cost under whichever SpriteRasters
// setting is in force when it is called.
std::size_t Triangles(Engine& engine) {
    DrawList list;
    BuildDrawList(engine, list);
    std::size_t n = 0;
    for (const auto& b : list.batches) n += b.TriangleCount();
    return n;
}

// A headless game brought to the grid scene at a chosen level. The order matters: the save file
// has to be in the app's data folder before StartGame, and that folder is known only once the app
// exists.
struct GameScreen {
    std::unique_ptr<HeadlessApp> app;

    GameScreen(int level, Vec2 size) {
        // The final 0 keeps a driver that is already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        HeadlessOptions options;
        options.assetsDir = LEXORA_ASSETS_DIR;
        options.screenSize = size;
        // A fixed seed, so that random choices repeat from run to run.
        options.seed = 7;
        app = std::make_unique<HeadlessApp>(options);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the game starts. The level to play is given through the one completed before it:
        // level 320 writes 319.
        std::ofstream(app->DataDir() + "/save.json")
            << R"({"save":{"version":2,"levels":[],"coins":500,"game_points":0,)"
            << R"("num_levels_till_ad_shown":3,"last_completed_level_number":)" << level - 1
            << "}}";
        StartGame(app->GetEngine(), "Main_Grid", {"game", ""});
        app->Step(120);
    }
};

TEST(ScreenPicturesTest, GameScreensLookAsTheirTrianglesDid) {
    struct Case {
        int level;
        Vec2 size;
    };
    for (const Case& c : {Case{1, {1080, 1920}}, Case{320, {1080, 1920}}, Case{320, {540, 960}}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " at " + std::to_string(int(c.size.x)));
        GameScreen screen(c.level, c.size);
        auto& engine = screen.app->GetEngine();
        SpriteRasters::Shared().SetEnabled(false);
        Redraw(engine);
        const FrameImage meshes = screen.app->CaptureFrame();
        const std::size_t meshTriangles = Triangles(engine);
        SpriteRasters::Shared().SetEnabled(true);
        Redraw(engine);
        const FrameImage textures = screen.app->CaptureFrame();
        const std::size_t textureTriangles = Triangles(engine);
        if (std::getenv("LEXORA_KEEP_PICTURES")) {
            meshes.SavePng("/tmp/lexora-meshes-" + std::to_string(c.level) + ".png");
            textures.SavePng("/tmp/lexora-textures-" + std::to_string(c.level) + ".png");
            FrameImage diff = textures;
            for (std::size_t i = 0; i < diff.rgba.size(); ++i)
                if (i % 4 != 3)
                    diff.rgba[i] = static_cast<std::uint8_t>(
                        std::min(255, 4 * std::abs(int(meshes.rgba[i]) - int(textures.rgba[i]))));
            diff.SavePng("/tmp/lexora-diff-" + std::to_string(c.level) + ".png");
        }
        const Difference d = Compare(meshes, textures);
        // Only shape edges differ (the software renderer places vertices off the pixel
        // centres); the per-pack backgrounds' dots and waves add edges, and so do the large
        // cells of level 320's word list and the band under each of its words, hence the
        // margin.
        EXPECT_LT(d.mean, 2.0) << "worst " << d.worst << ", far " << d.farShare;
        EXPECT_LT(d.farShare, 0.015) << "mean " << d.mean << ", worst " << d.worst;
        EXPECT_LT(textureTriangles, 2500u) << "meshes: " << meshTriangles;
    }
}

}  // namespace
}  // namespace Lexora::Platform
