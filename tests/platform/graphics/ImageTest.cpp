// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/Element.h"
#include "platform/Image.h"
#include "platform/SpriteRaster.h"
#include "platform/TextureRegistry.h"
#include "platform/graphics/MeshMeasure.h"
#include "platform/headless/HeadlessApp.h"
#include "support/TestEngine.h"

using namespace Lexora::Platform;
using namespace Lexora::Testing;

namespace {

// Builds images on a test engine's canvas and checks the meshes they produce: bounds, covered
// area, texture coordinates and sharing of pictures. MakeImage gives each test an element with an
// Image on it, with a sprite only when one is named. Mesh positions are relative to the element's
// centre, so a 200 by 80 image starts at (-100, -40). The fill tests run the same body over
// several cases, and the last test renders a whole frame through the headless app to check actual
// pixels.
class ImageTest : public ::testing::Test {
protected:
    Image* MakeImage(Vec2 size, const char* sprite = nullptr) {
        Element* e = engine->Canvas().CreateChild("image");
        e->SetSizeDelta(size);
        Image* image = e->AddComponent<Image>();
        if (sprite) image->SetSprite(sprite);
        return image;
    }
    TestEngine engine;
};

TEST_F(ImageTest, WithoutASpriteItIsExactlyItsRectangle) {
    Image* image = MakeImage({200, 80});
    image->SetColor({1, 0, 0, 0.5f});
    const auto& meshes = image->GetMeshes();
    ASSERT_EQ(meshes.front().vertices.size(), 4u);
    EXPECT_EQ(Bounds(meshes), (Rect{-100, -40, 200, 80}));
    // Half alpha halves the weight of each triangle: 200 * 80 * 0.5 = 8000.
    EXPECT_FLOAT_EQ(CoveredArea(meshes), 200 * 80 * 0.5f);  // weighted by its alpha
    for (const auto& v : meshes.front().vertices) EXPECT_EQ(v.color, (Color{1, 0, 0, 0.5f}));
}

// One fill direction and the rectangle that should remain of a 200 by 100 image at a quarter fill,
// measured from the image's centre.
struct FillCase {
    Image::FillMethod method;
    bool fromEnd;
    Rect kept;
};

class ImageFill : public ImageTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, FillAmountKeepsThatShareOfThePicture) {
    Image* image = MakeImage({200, 100});
    image->SetFillMethod(GetParam().method);
    image->SetFillFromEnd(GetParam().fromEnd);
    image->SetFillAmount(0.25f);
    const auto& meshes = image->GetMeshes();
    EXPECT_TRUE(IndicesInRange(meshes));
    const Rect b = Bounds(meshes);
    const Rect& kept = GetParam().kept;
    EXPECT_NEAR(b.xMin(), kept.xMin(), 1e-3f);
    EXPECT_NEAR(b.xMax(), kept.xMax(), 1e-3f);
    EXPECT_NEAR(b.yMin(), kept.yMin(), 1e-3f);
    EXPECT_NEAR(b.yMax(), kept.yMax(), 1e-3f);
    // Bounds alone would not notice a hole or doubled triangles; the area does. Each case keeps a
    // quarter of 200 * 100, which is 5000.
    EXPECT_NEAR(CoveredArea(meshes), kept.width * kept.height, 1e-2f);
}

// A quarter of the width is 50, so x runs from -100 to -50, or from 50 to 100 when filled from the
// end. A quarter of the height is 25, taken from the lowest y, or from the highest when filled
// from the end.
INSTANTIATE_TEST_SUITE_P(
    Graphics, ImageFill,
    ::testing::Values(FillCase{Image::FillMethod::Horizontal, false, {-100, -50, 50, 100}},
                      FillCase{Image::FillMethod::Horizontal, true, {50, -50, 50, 100}},
                      FillCase{Image::FillMethod::Vertical, false, {-100, -50, 200, 25}},
                      FillCase{Image::FillMethod::Vertical, true, {-100, 25, 200, 25}}));

// Texels of the texture a mesh's quads cover across x.
float TexelSpanX(const Mesh& mesh) {
    // The limits start at the wrong ends of the 0 to 1 range so that the first vertex replaces
    // them; the mesh must have vertices.
    float lo = 1, hi = 0;
    for (const auto& v : mesh.vertices) {
        lo = std::min(lo, v.uv.x);
        hi = std::max(hi, v.uv.x);
    }
    // Scaling by the texture's width turns the share of a page into texels, so spans from pages of
    // different widths can be compared.
    return (hi - lo) * static_cast<float>(TextureRegistry::Shared().Get(mesh.texture)->width);
}

TEST_F(ImageTest, FillCutsCurvedPicturesToo) {
    Image* whole = MakeImage({200, 200}, "disc");
    Image* image = MakeImage({200, 200}, "disc");
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.5f);
    const auto& meshes = image->GetMeshes();
    EXPECT_NEAR(Bounds(meshes).xMax(), 0, 1e-3f);
    // The cut runs through the middle of the same picture: half its texels are drawn.
    EXPECT_EQ(meshes.front().texture, whole->GetMeshes().front().texture);
    EXPECT_NEAR(TexelSpanX(meshes.front()), TexelSpanX(whole->GetMeshes().front()) / 2, 0.01f);
}

TEST_F(ImageTest, EmptyFillDrawsNothing) {
    Image* image = MakeImage({200, 100}, "disc");
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0);
    // An empty fill still leaves a mesh in the list, here without triangles.
    EXPECT_EQ(image->GetMeshes().front().TriangleCount(), 0u);
}

TEST_F(ImageTest, PictureFollowsTheOnScreenScale) {
    Image* image = MakeImage({100, 100}, "disc");
    engine.Frames(1);
    const float normal = TexelSpanX(image->GetMeshes().front());
    image->GetElement()->SetLocalScale({6, 6, 1});
    engine.Frames(2);
    const auto& big = image->GetMeshes();
    // The span includes a margin of two texels on each side, and only the picture between them
    // grows sixfold. A span of 104 would become 6 * 100 + 4 = 604.
    EXPECT_NEAR(TexelSpanX(big.front()), 6 * (normal - 4) + 4, 1.01f);
    // The margin around the picture keeps its width in screen pixels: two of them, 1/3 unit.
    EXPECT_NEAR(Bounds(big).xMax(), 50 + 2.f / 6, 0.01f);
}

TEST_F(ImageTest, ImagesOfOneSizeShareOnePicture) {
    // The counter belongs to the whole process, so only its growth during this test means
    // anything.
    const auto before = SpriteRasters::Shared().RasterisedCount();
    Image* a = MakeImage({64, 64}, "coin");
    Image* b = MakeImage({64, 64}, "coin");
    EXPECT_EQ(a->GetMeshes().front().texture, b->GetMeshes().front().texture);
    EXPECT_EQ(a->GetMeshes().front().vertices[0].uv, b->GetMeshes().front().vertices[0].uv);
    // Two images, but one rasterisation: the second found the picture of the first.
    EXPECT_EQ(SpriteRasters::Shared().RasterisedCount(), before + 1);
    EXPECT_EQ(a->GetMeshes().front().TriangleCount(), 2u);
}

TEST_F(ImageTest, CopiesTakeSpriteColourAndFill) {
    Image* original = MakeImage({100, 100}, "star");
    original->SetColor({0, 1, 0, 1});
    original->SetFillMethod(Image::FillMethod::Vertical);
    original->SetFillAmount(0.5f);
    // Made at the original's size, so that equal covered areas show that the sprite and fill came
    // across.
    Image* copy = MakeImage({100, 100});
    copy->CopySettingsFrom(*original);
    EXPECT_EQ(copy->GetSprite(), Sprites::Get("star"));
    EXPECT_EQ(copy->GetColor(), original->GetColor());
    EXPECT_FLOAT_EQ(CoveredArea(copy->GetMeshes()), CoveredArea(original->GetMeshes()));
}

TEST(ImageRendering, ADiscIsRoundOnScreen) {
    Headless::HeadlessApp app({.assetsDir = LEXORA_ASSETS_DIR, .fonts = false});
    Element& canvas = app.GetEngine().Canvas();
    Element* back = canvas.CreateChild("back");
    back->StretchToParent();
    back->AddComponent<Image>()->SetColor(Color::Black());
    Element* disc = canvas.CreateChild("disc");
    disc->SetSizeDelta({400, 400});
    auto* image = disc->AddComponent<Image>();
    image->SetSprite("disc");
    image->SetColor({1, 0, 0, 1});
    app.Step(1);
    const auto frame = app.CaptureFrame();
    // The disc's centre. Its radius is 200, so points 195 away are inside, while (190, 190) lies
    // about 269 away: inside the square but outside the circle.
    const Vec2 c{540, 960};
    EXPECT_EQ(frame.At(c).r, 255);
    EXPECT_EQ(frame.At(c + Vec2{195, 0}).r, 255);
    EXPECT_EQ(frame.At(c + Vec2{0, -195}).r, 255);
    EXPECT_EQ(frame.At(c + Vec2{190, 190}).r, 0);  // the square's corner lies outside the circle
    // The edge is smoothed: one pixel on the rim is neither fully in nor fully out.
    int partial = 0;
    // Walks pixel centres across the rim at 200. Red on black makes the red channel follow the
    // coverage, so a middling value is a smoothed pixel.
    for (int dx = 195; dx <= 203; ++dx) {
        const int r = frame.At({c.x + static_cast<float>(dx) + 0.5f, c.y + 0.5f}).r;
        if (r > 10 && r < 245) ++partial;
    }
    EXPECT_GE(partial, 1);
}

}  // namespace
