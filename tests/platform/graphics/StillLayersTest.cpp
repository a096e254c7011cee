// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer keeps the still start of a frame in layers and copies them: every frame looks
// exactly as it does drawn whole, whatever changes (on top, in the middle, at the very
// bottom, in the pixels of a texture under the layer, the clear colour, the output size),
// and the layers are used and kept where nothing under them changed.

#include <gtest/gtest.h>

#include <functional>

#include "platform/DrawList.h"
#include "platform/TextureRegistry.h"
#include "platform/sdl/DamageRegion.h"
#include "platform/sdl/DrawListPrefix.h"
#include "platform/sdl/SdlRenderer.h"

using namespace Lexora::Platform;
using Lexora::Platform::Sdl::FrameImage;
using Lexora::Platform::Sdl::SdlRenderer;

namespace {

constexpr int kWidth = 240, kHeight = 320;

// A software renderer on a surface of its own.
struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    explicit Target(bool still, int w = kWidth, int h = kHeight) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<SdlRenderer>(sdl);
        renderer->SetBackgroundCache(still);
    }
    ~Target() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    FrameImage Draw(const DrawList& list, Color clear) {
        renderer->Draw(list, clear);
        return renderer->ReadPixels();
    }
};

// A texture of a smooth picture: a gradient down the rows, a glow in the right half.
TextureId MakeTexture() {
    auto& registry = TextureRegistry::Shared();
    const TextureId id = registry.Create(64, 64);
    TexturePixels* pixels = registry.Get(id);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = &pixels->rgba[static_cast<std::size_t>(y * 64 + x) * 4];
            const int dx = x - 48, dy = y - 16;
            p[0] = static_cast<std::uint8_t>(255 - y * 3);
            p[1] = static_cast<std::uint8_t>(x * 4);
            p[2] = static_cast<std::uint8_t>(100 + y);
            p[3] = x < 32 ? 255 : static_cast<std::uint8_t>(std::max(0, 255 - (dx * dx + dy * dy)));
        }
    registry.Touch(id);
    return id;
}

void Quad(DrawList& list, TextureId texture, Rect r, Color c, Rect uv = {0, 0, 1, 1}) {
    Mesh& mesh = list.BatchFor(texture);
    mesh.AddQuad(mesh.AddVertex(r.min(), c, {uv.xMin(), uv.yMax()}),
                 mesh.AddVertex({r.xMax(), r.yMin()}, c, {uv.xMax(), uv.yMax()}),
                 mesh.AddVertex(r.max(), c, {uv.xMax(), uv.yMin()}),
                 mesh.AddVertex({r.xMin(), r.yMax()}, c, {uv.xMin(), uv.yMin()}));
}

void Fan(DrawList& list, Vec2 centre, float radius, Color c) {
    Mesh& mesh = list.BatchFor(0);
    const auto mid = mesh.AddVertex(centre, c);
    std::uint32_t first = 0, last = 0;
    for (int i = 0; i <= 12; ++i) {
        const float a = static_cast<float>(i) / 12 * 6.2831853f;
        const auto v = mesh.AddVertex(centre + Vec2{std::cos(a), std::sin(a)} * radius,
                                      c.WithAlpha(c.a * 0.5f));
        if (i > 0) mesh.AddTriangle(mid, last, v);
        if (i == 0) first = v;
        last = v;
    }
    (void)first;
}

// The scene of one frame: a full-screen gradient, a large glow, a board of plain cells,
// a translucent disc, and a marker on top; the parameters move what a test changes.
struct Scene {
    TextureId texture = 0;
    Color glow{1, 1, 1, 0.8f};
    float cellShift = 0;
    float marker = 0;
    float star = 0;  // a small picture between the glow and the cells, partly under them
    DrawList::ClipRect cellClip;
    DrawList Build() const {
        DrawList list;
        list.Begin();
        Quad(list, texture, {0, 0, kWidth, kHeight}, Color::White(), {0.1f, 0, 0.3f, 1});
        Quad(list, texture, {-40, 20, 300, 300}, glow, {0.5f, 0, 0.5f, 0.5f});
        Quad(list, texture, {30 + star, 60, 9, 14}, Color{1, 1, 0.8f, 0.7f},
             {0.7f, 0.1f, 0.1f, 0.1f});
        list.SetClip(cellClip);
        for (int i = 0; i < 6; ++i)
            Quad(list, 0, {20.f + 35 * i + cellShift, 40, 30, 30}, Color{0.2f, 0.4f, 0.9f, 1});
        list.SetClip({});
        Fan(list, {120, 200}, 50, Color{1, 0.8f, 0.2f, 0.7f});
        // A large turned picture, a large shaded triangle and a large stretched glow over
        // the cells and the star.
        {
            Mesh& turned = list.BatchFor(texture);
            const Color c{0.9f, 1, 0.9f, 0.6f};
            turned.AddQuad(turned.AddVertex({60, -20}, c, {0.1f, 0.6f}),
                           turned.AddVertex({200, 60}, c, {0.4f, 0.6f}),
                           turned.AddVertex({120, 170}, c, {0.4f, 0.9f}),
                           turned.AddVertex({-20, 90}, c, {0.1f, 0.9f}));
        }
        {
            Mesh& shade = list.BatchFor(0);
            shade.AddTriangle(shade.AddVertex({0, 0}, Color{0.1f, 0.2f, 0.6f, 0.3f}),
                              shade.AddVertex({kWidth, 10}, Color{0.6f, 0.2f, 0.1f, 0.5f}),
                              shade.AddVertex({5, 190}, Color{0.2f, 0.7f, 0.2f, 0.2f}));
        }
        Quad(list, texture, {-10, -10, 260, 200}, Color{1, 1, 1, 0.35f},
             {0.55f, 0.05f, 0.4f, 0.4f});
        Quad(list, texture, {10 + marker, 250, 20, 20}, Color{1, 1, 1, 0.9f},
             {0.75f, 0.25f, 0.2f, 0.2f});
        list.End();
        return list;
    }
};

int DifferentPixels(const FrameImage& a, const FrameImage& b) {
    if (a.rgba.size() != b.rgba.size()) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        n += std::equal(a.rgba.begin() + static_cast<long>(i),
                        a.rgba.begin() + static_cast<long>(i) + 4,
                        b.rgba.begin() + static_cast<long>(i))
                 ? 0
                 : 1;
    return n;
}

class StillLayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_Init(0);
        scene.texture = MakeTexture();
    }
    void TearDown() override { TextureRegistry::Shared().Release(scene.texture); }

    // Draws the scene both ways and expects the same pixels.
    void Frame(const char* what, Color clear = Color::Black()) {
        const DrawList list = scene.Build();
        const FrameImage layered = still.Draw(list, clear);
        const FrameImage plain = whole.Draw(list, clear);
        ASSERT_FALSE(plain.rgba.empty());
        EXPECT_EQ(DifferentPixels(layered, plain), 0) << what;
    }
    void Frames(int n, const char* what, const std::function<void()>& change = {}) {
        for (int i = 0; i < n; ++i) {
            if (change) change();
            Frame(what);
        }
    }

    Scene scene;
    Target still{true};
    Target whole{false};
};

TEST_F(StillLayersTest, EveryFrameLooksAsDrawnWholeWhateverChanges) {
    auto& s = still.renderer;
    Frames(4, "a marker moving on a still background", [&] { scene.marker += 3; });
    EXPECT_GT(s->CacheUses(), 0u);
    EXPECT_EQ(s->CacheBuilds(), 1u);

    scene.cellShift = 2;  // under the marker, over the glow
    Frame("cells moved");
    // The cells move now and then: the settled layer stays under them.
    int frame = 0;
    Frames(40, "the marker moving long enough for the background to settle", [&] {
        scene.marker = static_cast<float>(static_cast<int>(scene.marker + 3) % 200);
        if (++frame % 10 == 0) scene.cellShift += 1;
    });
    const auto builds = s->CacheBuilds();
    const auto uses = s->CacheUses();
    Frames(3, "cells moving over the settled glow", [&] { scene.cellShift += 1; });
    EXPECT_EQ(s->CacheBuilds(), builds) << "the settled layer is copied, not drawn again";
    EXPECT_EQ(s->CacheUses(), uses + 3);
    Frames(3, "the marker moving again", [&] { scene.marker += 2; });

    scene.glow = scene.glow.WithAlpha(0.5f);  // near the bottom
    Frame("the glow faded");
    Frames(4, "and settling again", [&] { scene.marker += 1; });

    // New texels elsewhere in the texture leave the layers alone; texels under them do not.
    auto& registry = TextureRegistry::Shared();
    registry.Touch(scene.texture, {40, 60, 4, 4});
    const auto afterFade = s->CacheBuilds();
    Frame("texels changed outside what the layers read");
    EXPECT_EQ(s->CacheBuilds(), afterFade);
    TexturePixels* pixels = registry.Get(scene.texture);
    for (int x = 0; x < 32; ++x) pixels->rgba[static_cast<std::size_t>(10 * 64 + x) * 4] = 0;
    registry.Touch(scene.texture, {0, 10, 32, 1});
    Frame("texels changed under the background");
    Frames(4, "after the change", [&] { scene.marker += 1; });

    Frame("another clear colour", Color{0.3f, 0.1f, 0.1f, 1});

    // Cells cut by a clipping rectangle, which then changes alone.
    scene.cellClip = {true, {30, 30, 100, 30}};
    Frames(4, "cells clipped", [&] { scene.marker += 1; });
    scene.cellClip.rect.width = 60;
    Frame("the clip narrowed");
    Frames(3, "and still", [&] { scene.marker += 1; });
}

TEST_F(StillLayersTest, AChangeUnderOtherPicturesRedrawsOnlyAroundIt) {
    auto& s = still.renderer;
    Frames(12, "a marker moving while the background settles", [&] { scene.marker += 1; });
    Frame("nothing changed");
    EXPECT_TRUE(s->LastDamage().empty() && s->DamageDraws() > 0) << "nothing drawn again";
    const auto before = s->DamageDraws();
    const long long output = static_cast<long long>(kWidth) * kHeight;
    for (int i = 0; i < 8; ++i) {
        scene.star += 2.5f;            // under the cells and the disc's edge
        if (i % 2) scene.marker += 3;  // and now and then a change far from it
        Frame("a picture moving under the cells");
        long long area = 0;
        for (const Sdl::PixelBox& box : s->LastDamage()) area += box.Area();
        EXPECT_GT(area, 0);
        EXPECT_LT(area, output / 4);
        EXPECT_EQ(s->LastDrawStats().pixels, area);
    }
    EXPECT_EQ(s->DamageDraws(), before + 8);

    // What the output holds is no longer known: the frame is drawn whole.
    s->ForgetOutput();
    scene.star += 1;
    Frame("after the output was forgotten");
    EXPECT_TRUE(s->LastDamage().empty());
    EXPECT_EQ(s->LastDrawStats().pixels, output);
    // A change the size of the screen is drawn whole too.
    scene.glow = scene.glow.WithAlpha(0.3f);
    Frame("the glow faded");
    EXPECT_TRUE(s->LastDamage().empty());
    // So is one whose texture's pixels changed (under pictures that stayed).
    Frame("settled");
    TextureRegistry::Shared().Touch(scene.texture, {0, 0, 8, 8});
    scene.star += 1;
    Frame("texels changed");
    EXPECT_TRUE(s->LastDamage().empty());
}

TEST(DamageRegionTest, BoxesMergeWhereTheyOverlapAndGrowOverEveryStepTheyTouch) {
    using Sdl::PixelBox;
    Sdl::DamageRegion region;
    region.Add({10, 10, 20, 20});
    region.Add({15, 15, 30, 25});  // overlaps: merged
    region.Add({100, 100, 110, 110});
    region.Add({});  // empty: ignored
    ASSERT_EQ(region.Boxes().size(), 2u);
    EXPECT_EQ(region.Boxes()[0], (PixelBox{10, 10, 30, 25}));

    // Steps that cannot be clipped: step 1 touches the first box, step 0 touches it only once
    // step 1 is taken (a second round); step 2 bridges to the second box. Step 3 stays
    // apart; step 4 can be clipped and is, whatever its size.
    const std::vector<PixelBox> steps{{5, 28, 29, 29},
                                      {28, 20, 40, 30},
                                      {38, 28, 105, 102},
                                      {200, 200, 210, 210},
                                      {0, 0, 1000, 1000}};
    std::vector<Sdl::DamageRegion::Take> taken;
    ASSERT_TRUE(region.Close(steps, {0, 0, 0, 1, 1}, taken));
    using T = Sdl::DamageRegion::Take;
    EXPECT_EQ(taken, (std::vector<T>{T::kWhole, T::kWhole, T::kWhole, T::kNot, T::kClipped}));
    ASSERT_EQ(region.Boxes().size(), 1u);
    EXPECT_EQ(region.Boxes()[0], (PixelBox{5, 10, 110, 110}));

    // Past the most boxes kept apart they become one.
    Sdl::DamageRegion many;
    for (int i = 0; i <= static_cast<int>(Sdl::DamageRegion::kMaxBoxes); ++i)
        many.Add({i * 10, 0, i * 10 + 5, 5});
    ASSERT_EQ(many.Boxes().size(), 1u);
    EXPECT_EQ(many.Boxes()[0].x1, static_cast<int>(Sdl::DamageRegion::kMaxBoxes) * 10 + 5);
}

TEST_F(StillLayersTest, ANewOutputSizeStartsAfresh) {
    Frames(5, "still", [&] { scene.marker += 2; });
    Target smallStill(true, 200, 300), smallWhole(false, 200, 300);
    for (int i = 0; i < 5; ++i) {
        scene.marker += 2;
        const DrawList list = scene.Build();
        EXPECT_EQ(DifferentPixels(smallStill.Draw(list, Color::Black()),
                                  smallWhole.Draw(list, Color::Black())),
                  0);
    }
}

TEST(DrawListPrefixTest, TheCommonStartEndsAtTheFirstDifferentTriangle) {
    Scene scene;
    scene.texture = 7;
    const DrawList a = scene.Build();
    EXPECT_EQ(Sdl::CommonPrefix(a, a), Sdl::EndOf(a));
    scene.cellShift = 1;
    const DrawList b = scene.Build();
    // Batch 1 (plain cells) differs from its first triangle: the textured batch before holds.
    EXPECT_EQ(Sdl::CommonPrefix(a, b), (Sdl::ListPosition{1, 0}));
    scene.cellShift = 0;
    scene.marker = 5;
    const DrawList c = scene.Build();
    const Sdl::ListPosition atMarker = Sdl::CommonPrefix(a, c);
    EXPECT_EQ(atMarker.batch, c.batches.size() - 1);
    EXPECT_EQ(atMarker.index, 6u);  // after the glow, in the same batch
    DrawList shorter = a;
    shorter.batches.pop_back();
    EXPECT_EQ(Sdl::CommonPrefix(a, shorter), Sdl::EndOf(shorter));
}

TEST(DrawListPrefixTest, TheCommonEndStartsAfterTheLastDifferentTriangle) {
    Scene scene;
    scene.texture = 7;
    const DrawList a = scene.Build();
    // The star is the third quad of the first batch: only its two triangles differ.
    scene.star = 4;
    const DrawList b = scene.Build();
    const Sdl::ListPosition same = Sdl::CommonPrefix(a, b);
    EXPECT_EQ(same, (Sdl::ListPosition{0, 12}));
    const Sdl::ListTails tails = Sdl::CommonSuffix(a, b, same);
    EXPECT_EQ(tails.a, (Sdl::ListPosition{0, 18}));
    EXPECT_EQ(tails.b, (Sdl::ListPosition{0, 18}));
    // Alike to the end: both tails are at the common start.
    const Sdl::ListTails alike = Sdl::CommonSuffix(a, a, Sdl::EndOf(a));
    EXPECT_EQ(alike.a, Sdl::EndOf(a));
    // One more cell in the middle batch: that batch's first triangles differ in number.
    DrawList more = a;
    Mesh& cells = more.batches[1];
    cells.vertices.insert(cells.vertices.begin(), cells.vertices.begin(),
                          cells.vertices.begin() + 4);
    for (auto& index : cells.indices) index += 4;
    cells.indices.insert(cells.indices.begin(), {0, 1, 2, 2, 3, 0});
    const Sdl::ListTails grown = Sdl::CommonSuffix(more, a, Sdl::CommonPrefix(more, a));
    EXPECT_EQ(grown.a, (Sdl::ListPosition{1, 6}));
    EXPECT_EQ(grown.b, (Sdl::ListPosition{1, 0}));
}

}  // namespace
