// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>

#include "platform/TextureRegistry.h"
#include "platform/sdl/SdlRenderer.h"

namespace Lexora::Platform::Sdl {
namespace {

// A software renderer on a small surface: the same path the headless backend draws through.
class SoftwareTarget : public ::testing::Test {
protected:
    // The quads below are given in these units, so one engine unit is one pixel.
    static constexpr int kWidth = 40, kHeight = 20;
    // Each step needs the one before it: the SDL renderer draws into the surface and SdlRenderer
    // draws through the SDL renderer. A failed ASSERT skips the test body, but TearDown still
    // runs.
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr);
        renderer_ = std::make_unique<SdlRenderer>(sdl_);
    }
    void TearDown() override {
        // Released in reverse order of use, so that nothing outlives what it draws through. The
        // null checks cover a SetUp that stopped halfway.
        renderer_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    // Lists the corners counter-clockwise from the lower left, with y up. Texture rows run
    // downwards, so the lower corners take v = 1 and the upper ones v = 0. The default texture 0
    // leaves the quad in plain vertex colour.
    static Mesh Quad(Rect r, Color c, TextureId texture = 0) {
        Mesh m;
        m.texture = texture;
        const auto a = m.AddVertex(r.min(), c, {0, 1});
        const auto b = m.AddVertex({r.xMax(), r.yMin()}, c, {1, 1});
        const auto d = m.AddVertex(r.max(), c, {1, 0});
        const auto e = m.AddVertex({r.xMin(), r.yMax()}, c, {0, 0});
        m.AddQuad(a, b, d, e);
        return m;
    }
    // Keeps the meshes in the order given, which is the order they are painted in, and returns the
    // finished frame.
    FrameImage Render(std::vector<Mesh> meshes, Color clear = Color::Black()) {
        DrawList list;
        list.batches = std::move(meshes);
        renderer_->Draw(list, clear);
        return renderer_->ReadPixels();
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

TEST_F(SoftwareTarget, DrawsWithYUpFromTheBottomLeft) {
    // The lower-left quarter in engine coordinates is the lower-left of the picture.
    const FrameImage image = Render({Quad({0, 0, 20, 10}, Color::Hex(0xFF0000))});
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    // AtRow() counts rows from the top, so row 17 of 20 is near the bottom.
    EXPECT_EQ(image.AtRow(5, kHeight - 3), (Rgba8{255, 0, 0, 255}));  // near the bottom row
    EXPECT_EQ(image.AtRow(5, 3), (Rgba8{0, 0, 0, 255}));              // near the top row
    EXPECT_EQ(image.AtRow(30, kHeight - 3), (Rgba8{0, 0, 0, 255}));
    // At() reads with the engine's convention.
    EXPECT_EQ(image.At({5, 3}), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.At({5, 17}), (Rgba8{0, 0, 0, 255}));
}

TEST_F(SoftwareTarget, BlendsTranslucentVertexColoursAndClearsFirst) {
    const FrameImage first =
        Render({Quad({0, 0, 40, 20}, Color::White().WithAlpha(0.5f))}, Color::Hex(0x000080));
    const Rgba8 p = first.At({20, 10});
    // Half white over 0x000080 gives red 255 / 2 = 127.5 and blue (255 + 128) / 2 = 191.5; the
    // tolerance covers rounding.
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_NEAR(p.b, 192, 2);
    // Nothing of the previous frame survives the next one.
    const FrameImage second = Render({}, Color::Hex(0x102030));
    EXPECT_EQ(second.At({20, 10}), (Rgba8{0x10, 0x20, 0x30, 255}));
}

TEST_F(SoftwareTarget, LaterBatchesPaintOverEarlierOnes) {
    // The blue quad covers x 10 to 20 and y 5 to 15, so (15, 10) lies in both quads and (30, 10)
    // only in the green one.
    const FrameImage image = Render(
        {Quad({0, 0, 40, 20}, Color::Hex(0x00FF00)), Quad({10, 5, 10, 10}, Color::Hex(0x0000FF))});
    EXPECT_EQ(image.At({15, 10}), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(image.At({30, 10}), (Rgba8{0, 255, 0, 255}));
}

// The quad of Quad(), its two triangles listed from another corner.
Mesh TurnedQuad(Rect r, Color c, int firstCorner) {
    Mesh m;
    const Vec2 corners[] = {r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}};
    std::uint32_t ids[4];
    // The modulo wraps around, so a start of 2 lists corners 2, 3, 0, 1: the same outline in the
    // same direction.
    for (int i = 0; i < 4; ++i) ids[i] = m.AddVertex(corners[(firstCorner + i) % 4], c);
    m.AddQuad(ids[0], ids[1], ids[2], ids[3]);
    return m;
}

TEST_F(SoftwareTarget, QuadsAtFractionalPositionsMeetWithoutAGapOrAnOverlap) {
    // Two bands sharing an edge half-way through a pixel row, as gradient bands do: every
    // row of the column is covered by exactly one of them, opaque or translucent, however
    // the triangles are listed.
    for (const float alpha : {1.f, 0.5f})
        for (int corner = 0; corner < 4; ++corner) {
            // The low band ends at 0.6 + 4.9 = 5.5, where the high one starts. In SDL's rows that
            // is 20 - 5.5 = 14.5, the middle of row 14, where rounding could give the row to both
            // bands or to neither.
            const Color low = Color::Hex(0xFF0000).WithAlpha(alpha);
            const Color high = Color::Hex(0x0000FF).WithAlpha(alpha);
            const FrameImage image = Render({TurnedQuad({0.3f, 0.6f, 30.4f, 4.9f}, low, corner),
                                             TurnedQuad({0.3f, 5.5f, 30.4f, 4.8f}, high, corner)});
            // Full strength of one band over black: 255 when opaque, 128 at half alpha.
            const int level = static_cast<int>(alpha * 255 + 0.5f);
            // Engine y 0.6 to 10.3 is SDL's y 9.7 to 19.4 on this 20-row target: rows 9 to 18.
            for (int y = 9; y <= 18; ++y) {
                const Rgba8 p = image.AtRow(10, y);
                const bool isLow = p.r >= level - 1 && p.b == 0;
                const bool isHigh = p.b >= level - 1 && p.r == 0;
                // A gap leaves the row black and a translucent overlap leaves both red and blue in
                // it; either way both flags are false and the check fails. An opaque overlap would
                // hide the lower band, which is why the translucent pass is needed.
                EXPECT_TRUE(isLow != isHigh)
                    << "row " << y << ", alpha " << alpha << ", corner " << corner << ": "
                    << int(p.r) << "," << int(p.g) << "," << int(p.b);
            }
        }
}

TEST_F(SoftwareTarget, OneBatchKeepsPaintersOrderAcrossOpaqueAndTranslucentTriangles) {
    // Opaque green under translucent white under opaque blue, all in one mesh.
    Mesh mesh = Quad({0, 0, 40, 20}, Color::Hex(0x00FF00));
    const Mesh veil = Quad({0, 0, 20, 20}, Color::White().WithAlpha(0.5f));
    const Mesh spot = Quad({5, 5, 10, 10}, Color::Hex(0x0000FF));
    for (const Mesh* part : {&veil, &spot}) {
        // Indices count from the start of their own mesh, so they are shifted by the vertices
        // already present, read before the insert. The green quad has 4, so the veil's index 0
        // becomes 4.
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), part->vertices.begin(), part->vertices.end());
        for (const auto i : part->indices) mesh.indices.push_back(base + i);
    }
    const FrameImage image = Render({mesh});
    EXPECT_EQ(image.At({10, 10}), (Rgba8{0, 0, 255, 255}));
    // This point is under the veil but outside the blue spot: half white over green keeps green at
    // 255 and lifts red to about 128.
    const Rgba8 veiled = image.At({2, 2});
    EXPECT_NEAR(veiled.r, 128, 2);
    EXPECT_NEAR(veiled.g, 255, 2);
    EXPECT_EQ(image.At({30, 10}), (Rgba8{0, 255, 0, 255}));
}

// Writes one colour straight into the registry's pixels. The id must belong to a live texture,
// since the pointer from Get() is used unchecked.
void Fill(TextureId id, Rgba8 colour) {
    TexturePixels* tex = TextureRegistry::Shared().Get(id);
    for (std::size_t i = 0; i < tex->rgba.size(); i += 4) {
        tex->rgba[i] = colour.r;
        tex->rgba[i + 1] = colour.g;
        tex->rgba[i + 2] = colour.b;
        tex->rgba[i + 3] = colour.a;
    }
    // Has to follow the writes: the renderer uploads again only when the version changes, so
    // without this it would keep drawing the old pixels.
    TextureRegistry::Shared().Touch(id);
}

TEST_F(SoftwareTarget, UploadsRegistryTexturesOnlyWhenTheirVersionChanges) {
    auto& registry = TextureRegistry::Shared();
    const TextureId id = registry.Create(4, 4);
    Fill(id, {0, 255, 0, 255});
    // The mesh holds only the texture's id, so this same quad shows the new colour after the
    // second Fill.
    const Mesh quad = Quad({0, 0, 40, 20}, Color::White(), id);

    EXPECT_EQ(Render({quad}).At({20, 10}), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(renderer_->UploadCount(), 1u);
    Render({quad});
    EXPECT_EQ(renderer_->UploadCount(), 1u) << "an unchanged page must not be uploaded again";

    Fill(id, {0, 0, 255, 255});
    EXPECT_EQ(Render({quad}).At({20, 10}), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(renderer_->UploadCount(), 2u);

    // A vertex tint multiplies the texture, and does not stick to it for the next batch.
    const FrameImage tinted = Render({Quad({0, 0, 20, 20}, Color::Hex(0x808080), id),
                                      Quad({20, 0, 20, 20}, Color::White(), id)});
    // Tint 0x80 times the texture's blue 255, divided by 255, is 128.
    EXPECT_NEAR(tinted.At({10, 10}).b, 128, 2);
    EXPECT_EQ(tinted.At({30, 10}).b, 255);

    registry.Release(id);
    // The quad still names the released id. Drawing this frame comes before the cache check below,
    // which expects the renderer to have dropped its own copy.
    EXPECT_EQ(Render({quad}).At({20, 10}), (Rgba8{0, 0, 0, 255}))
        << "a released page draws nothing";
    EXPECT_EQ(renderer_->CachedTextureCount(), 0u);
}

// During a slide every frame copies more large stretched pictures than the prepared copies'
// budget holds; each must still be prepared once, not again every frame, and the budget holds
// again once the frames need less.
TEST_F(SoftwareTarget, StretchedCopiesOverTheBudgetArePreparedOnceAndDroppedWhenUnused) {
    auto& registry = TextureRegistry::Shared();
    const TextureId id = registry.Create(4, 4);
    Fill(id, {255, 255, 255, 255});
    renderer_->SetBackgroundCache(false);  // every frame drawn whole
    // Four tints, each copy 64 x 64: more pixels than five outputs of 40 x 20.
    std::vector<Mesh> many;
    for (int i = 0; i < 4; ++i)
        many.push_back(Quad({-10, -20, 64, 64}, Color::Hex(0x404040u + 0x101010u * i), id));
    for (int frame = 0; frame < 3; ++frame) Render(many);
    EXPECT_EQ(renderer_->PreparedCopiesMade(), 4u);
    EXPECT_EQ(renderer_->PreparedCopiesHeld(), 4u);
    for (int frame = 0; frame < 6; ++frame) Render({many.front()});
    EXPECT_EQ(renderer_->PreparedCopiesMade(), 4u);
    EXPECT_EQ(renderer_->PreparedCopiesHeld(), 1u);
    registry.Release(id);
}

TEST_F(SoftwareTarget, TextureAlphaBlendsOverTheBackground) {
    auto& registry = TextureRegistry::Shared();
    const TextureId id = registry.Create(2, 2);
    // White with zero alpha: if the texture's alpha were ignored, the red tint would show instead
    // of the green background.
    Fill(id, {255, 255, 255, 0});
    const FrameImage image =
        Render({Quad({0, 0, 40, 20}, Color::Hex(0xFF0000), id)}, Color::Hex(0x00FF00));
    EXPECT_EQ(image.At({20, 10}), (Rgba8{0, 255, 0, 255}));
    registry.Release(id);
}

TEST(FrameImage, PngRoundTripKeepsSizeAndPixels) {
    FrameImage image;
    image.width = 3;
    image.height = 2;
    // Two rows of three RGBA pixels, 24 bytes, each pixel different so that a swapped row, column
    // or channel would show.
    image.rgba = {255, 0,  0,  255, 0,  255, 0,  255, 0,  0,  255, 255,
                  10,  20, 30, 255, 40, 50,  60, 255, 70, 80, 90,  255};
    const std::string path = ::testing::TempDir() + "/frame-image-roundtrip.png";
    std::string error;
    ASSERT_TRUE(image.SavePng(path, &error)) << error;
    const FrameImage back = FrameImage::LoadPng(path, &error);
    ASSERT_EQ(back.width, 3) << error;
    ASSERT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, image.rgba);
    std::remove(path.c_str());
}

TEST(FrameImage, ReportsUnwritableAndUnreadableFiles) {
    FrameImage image;
    image.width = image.height = 1;
    // A valid one-pixel image, so the first failure below comes from the missing folder. The empty
    // image at the end fails although its folder can be written to.
    image.rgba = {1, 2, 3, 255};
    std::string error;
    EXPECT_FALSE(image.SavePng("/nonexistent-folder/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
    EXPECT_TRUE(FrameImage::LoadPng("/nonexistent-folder/x.png", &error).Empty());
    EXPECT_FALSE(FrameImage{}.SavePng(::testing::TempDir() + "/empty.png", &error));
}

}  // namespace
}  // namespace Lexora::Platform::Sdl
