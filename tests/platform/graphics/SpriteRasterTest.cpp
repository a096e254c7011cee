// SPDX-License-Identifier: GPL-3.0-or-later
// Sprites drawn from rasterised textures: they look as their triangles did (every built-in
// picture at sizes that stretch and sizes that do not, tinted, translucent, placed off the
// pixel grid), pictures of one size are shared and freed with their last image, and a
// texture page reports the rectangles that changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/SpriteRaster.h"
#include "platform/TextureRegistry.h"
#include "platform/headless/HeadlessApp.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;

namespace {

using Headless::FrameImage;
using Headless::HeadlessApp;
using Sdl::Rgba8;

struct Difference {
    double mean = 0;      // per channel, in levels
    double farShare = 0;  // pixels with a channel off by more than kFar
    int worst = 0;
    static constexpr int kFar = 40;
};

Difference Compare(const FrameImage& a, const FrameImage& b) {
    Difference d;
    if (a.width != b.width || a.height != b.height || a.rgba.empty()) return {255, 1, 255};
    std::size_t far = 0;
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        int pixelWorst = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const int diff = std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k]));
            sum += diff;
            pixelWorst = std::max(pixelWorst, diff);
        }
        d.worst = std::max(d.worst, pixelWorst);
        far += pixelWorst > Difference::kFar ? 1 : 0;
    }
    const double pixels = static_cast<double>(a.rgba.size() / 4);
    d.mean = sum / (pixels * 3);
    d.farShare = static_cast<double>(far) / pixels;
    return d;
}

// Both ways of drawing the same tree.
std::pair<FrameImage, FrameImage> RenderBothWays(HeadlessApp& app) {
    auto redraw = [&] {
        app.GetEngine().ForEachGraphicInDrawOrder([](Graphic& g) { g.SetVerticesDirty(); });
    };
    SpriteRasters::Shared().SetEnabled(false);
    redraw();
    FrameImage meshes = app.CaptureFrame();
    SpriteRasters::Shared().SetEnabled(true);
    redraw();
    FrameImage textures = app.CaptureFrame();
    if (std::getenv("LEXORA_KEEP_PICTURES")) {
        meshes.SavePng("/tmp/lexora-sprites-meshes.png");
        textures.SavePng("/tmp/lexora-sprites-textures.png");
        FrameImage diff = textures;
        for (std::size_t i = 0; i < diff.rgba.size(); ++i)
            if (i % 4 != 3)
                diff.rgba[i] = static_cast<std::uint8_t>(
                    std::min(255, 4 * std::abs(int(meshes.rgba[i]) - int(textures.rgba[i]))));
        diff.SavePng("/tmp/lexora-sprites-diff.png");
    }
    return {std::move(meshes), std::move(textures)};
}

Image* Place(Element& canvas, const Sprite* sprite, Rect rect, Color color, float scale = 1) {
    Element* e = canvas.CreateChild(sprite ? sprite->name : "plain");
    e->SetAnchorMin({0, 0});
    e->SetAnchorMax({0, 0});
    e->SetPivot({0, 0});
    e->SetAnchoredPosition(rect.min());
    e->SetSizeDelta(rect.size());
    e->SetLocalScale({scale, scale, 1});
    Image* image = e->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

TEST(SpriteRasterTest, PicturesLookAsTheirTrianglesDid) {
    HeadlessApp app({.assetsDir = LEXORA_ASSETS_DIR, .screenSize = {720, 1280}, .fonts = false});
    Element& canvas = app.GetEngine().Canvas();
    // A backdrop, a full-screen gradient (stretched across) and a large glow (coarse).
    Place(canvas, Sprites::VerticalGradient(Color::Hex(0x2a6f6a), Color::Hex(0x14303f)),
          {0, 0, 1080, 1920}, Color::White());
    Place(canvas, Sprites::Get("radial_glow"), {-200, 500, 1500, 1500}, {1, 1, 1, 0.4f});
    const char* names[] = {"rect",
                           "rounded",
                           "pill",
                           "disc",
                           "ring",
                           "vertical_gradient",
                           "horizontal_gradient",
                           "radial_glow",
                           "shadow",
                           "star",
                           "check",
                           "lock",
                           "coin"};
    float y = 40;
    for (const Vec2 size : {Vec2{18.3f, 18.3f}, Vec2{96, 64}, Vec2{420, 150}}) {
        float x = 20.25f;
        for (const char* name : names) {
            if (x + size.x > 1060) {
                x = 20.25f;
                y += size.y + 30;
            }
            Place(canvas, Sprites::Get(name), {x, y, size.x, size.y}, Color::Hex(0xf4c542));
            x += size.x + 24.5f;
        }
        y += size.y + 40;
    }
    // Big panels that stretch both ways, a translucent one and a scaled-down one.
    Place(canvas, Sprites::SoftShadow(24, 16), {60, 1180, 900, 520}, {0, 0, 0, 0.35f});
    Place(canvas, Sprites::RoundedRect(36), {80, 1200, 860, 480}, Color::Hex(0xe8f1ef));
    Place(canvas, Sprites::RoundedGradient(28, Color::White(), Color::Hex(0x9fd8cf)),
          {140, 1260, 600, 200}, {1, 1, 1, 0.6f});
    Place(canvas, Sprites::Get("pill"), {140, 1500, 700, 90}, Color::Hex(0x3a8f85), 0.8f);
    app.Step(2);

    const auto [meshes, textures] = RenderBothWays(app);
    const Difference d = Compare(meshes, textures);
    EXPECT_LT(d.mean, 1.0) << "worst " << d.worst << ", far " << d.farShare;
    EXPECT_LT(d.farShare, 0.003) << "mean " << d.mean << ", worst " << d.worst;
}

// A stretched picture is drawn as three pieces side by side; wherever they join, a row
// across a vertical gradient must keep one colour. Pills and wide cards at many sizes and
// sub-pixel places, on a black backdrop where any gap between the pieces shows dark.
TEST(SpriteRasterTest, AStretchedPillHasNoSeamWhereItsPiecesJoin) {
    HeadlessApp app({.assetsDir = LEXORA_ASSETS_DIR, .screenSize = {720, 1280}, .fonts = false});
    Element& canvas = app.GetEngine().Canvas();
    Place(canvas, Sprites::Get("rect"), {0, 0, 1080, 1920}, Color::Black());
    struct Shape {
        Rect rect;
        float radius;
    };
    std::vector<Shape> shapes;
    float y = 30;
    for (int i = 0; i < 14; ++i) {
        const float width = 300 + 23.7f * static_cast<float>(i);
        const float height = 60 + 3.3f * static_cast<float>(i);
        shapes.push_back({{20.13f + 7.31f * static_cast<float>(i), y, width, height}, 1e4f});
        y += height + 40;
    }
    for (const Shape& s : shapes)
        Place(canvas,
              Sprites::RoundedGradient(s.radius, Color::Hex(0xf8d86a), Color::Hex(0xe0a820)),
              s.rect, Color::White());
    app.Step(1);
    const FrameImage frame = app.CaptureFrame();
    const float scale = static_cast<float>(frame.width) / canvas.Width();
    for (const Shape& s : shapes) {
        // The middle row, between the round ends (kept a few pixels clear of them).
        const float middle = (s.rect.y + s.rect.height / 2) * scale;
        const float end = s.rect.height / 2 * scale + 3;
        const int from = static_cast<int>(std::ceil(s.rect.x * scale + end));
        const int to = static_cast<int>(std::floor((s.rect.x + s.rect.width) * scale - end));
        const Rgba8 first = frame.At({static_cast<float>(from) + 0.5f, middle});
        for (int x = from; x <= to; ++x) {
            const Rgba8 here = frame.At({static_cast<float>(x) + 0.5f, middle});
            const int off = std::max({std::abs(int(here.r) - int(first.r)),
                                      std::abs(int(here.g) - int(first.g)),
                                      std::abs(int(here.b) - int(first.b))});
            ASSERT_LE(off, 3) << "pill " << s.rect.width << " x " << s.rect.height << " at x "
                              << s.rect.x << ": column " << x << " of " << from << ".." << to;
        }
    }
}

}  // namespace

namespace {

TEST(SpriteRasterTest, APictureGoesWithItsLastImage) {
    Lexora::Testing::TestEngine engine;
    auto& rasters = SpriteRasters::Shared();
    const std::size_t live = rasters.LiveCount();
    Image* big = Place(engine->Canvas(), Sprites::Get("disc"), {0, 0, 700, 700}, Color::White());
    const TextureId texture = big->GetMeshes().front().texture;
    EXPECT_EQ(rasters.LiveCount(), live + 1);
    ASSERT_NE(TextureRegistry::Shared().Get(texture), nullptr);
    big->GetElement()->Destroy();
    engine.Frames(1);
    EXPECT_EQ(rasters.LiveCount(), live);
    EXPECT_EQ(TextureRegistry::Shared().Get(texture), nullptr);  // a texture of its own
}

TEST(SpriteRasterTest, APictureOfItsOwnLeavesItsPixelsToTheRendererAndIsMadeAgainForAnother) {
    HeadlessApp first({.assetsDir = LEXORA_ASSETS_DIR, .fonts = false});
    Image* big =
        Place(first.GetEngine().Canvas(), Sprites::Get("disc"), {10, 10, 600, 600}, Color::White());
    const FrameImage drawn = first.CaptureFrame();
    const TextureId texture = big->GetMeshes().front().texture;
    const TexturePixels* pixels = TextureRegistry::Shared().Get(texture);
    ASSERT_NE(pixels, nullptr);
    ASSERT_GT(pixels->width, 256) << "a picture of its own, not in a shared page";
    EXPECT_FALSE(pixels->Resident()) << "the renderer holds the picture";
    // Another renderer (another app of the process) draws the same picture from the pixels
    // made again.
    HeadlessApp second({.assetsDir = LEXORA_ASSETS_DIR, .fonts = false});
    Place(second.GetEngine().Canvas(), Sprites::Get("disc"), {10, 10, 600, 600}, Color::White());
    const FrameImage again = second.CaptureFrame();
    EXPECT_EQ(again.rgba, drawn.rgba);
    EXPECT_FALSE(TextureRegistry::Shared().Get(texture)->Resident());
}

TEST(TextureRegistryTest, ARendererBehindByAFewChangesUploadsOnlyTheirRectangle) {
    auto& registry = TextureRegistry::Shared();
    const TextureId id = registry.Create(64, 64);
    const std::uint64_t uploaded = registry.Get(id)->version;
    registry.Touch(id, {4, 8, 10, 2});
    registry.Touch(id, {30, 2, 4, 4});
    TexelRect changed;
    ASSERT_TRUE(registry.Get(id)->ChangedSince(uploaded, changed));
    EXPECT_EQ(changed.x, 4);
    EXPECT_EQ(changed.y, 2);
    EXPECT_EQ(changed.width, 30);
    EXPECT_EQ(changed.height, 8);
    registry.Touch(id);  // the whole texture: nothing short of all of it will do
    EXPECT_FALSE(registry.Get(id)->ChangedSince(uploaded, changed));
    EXPECT_TRUE(registry.Get(id)->ChangedSince(registry.Get(id)->version, changed));
    EXPECT_EQ(changed.width, 0);
    registry.Release(id);
}

}  // namespace
