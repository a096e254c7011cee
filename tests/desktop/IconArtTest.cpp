// The icon rendered from the game's pictures: a rounded square on a transparent ground with
// the letter wheel in its middle, at every size the desktop asks for.

#include <gtest/gtest.h>

#include "IconArt.h"

namespace Lexora {
namespace {

using Platform::Sdl::FrameImage;
using Platform::Sdl::Rgba8;

int Brightness(Rgba8 p) {
    return (p.r + p.g + p.b) / 3;
}

TEST(IconArt, RoundedSquareOnClearGroundWithTheWheelInside) {
    for (const int size : {16, 48, 256}) {
        SCOPED_TRACE(size);
        std::string error;
        const FrameImage icon = Icon::Render(LEXORA_ASSETS_DIR, size, &error);
        ASSERT_EQ(icon.width, size) << error;
        ASSERT_EQ(icon.height, size);
        const int last = size - 1, mid = size / 2;
        for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            EXPECT_EQ(icon.AtRow(x, y).a, 0) << "corner " << x << "," << y;
        // The backdrop between the square's edge and the wheel is dark and opaque; the
        // wheel's middle is light.
        const Rgba8 backdrop = icon.AtRow(size / 10, mid);
        EXPECT_EQ(backdrop.a, 255);
        EXPECT_LT(Brightness(backdrop), 120);
        const Rgba8 wheel = icon.AtRow(mid, mid);
        EXPECT_EQ(wheel.a, 255);
        EXPECT_GT(Brightness(wheel), 180);
    }
}

TEST(IconArt, SoftEdgesFadeOutInTheBackdropColourNotInBlack) {
    std::string error;
    const FrameImage icon = Icon::Render(LEXORA_ASSETS_DIR, 128, &error);
    ASSERT_FALSE(icon.Empty()) << error;
    const Rgba8 inside = icon.AtRow(64, 10);
    int fringe = 0;
    for (int y = 0; y < 12; ++y) {
        const Rgba8 p = icon.AtRow(64, y);
        if (p.a == 0 || p.a == 255) continue;
        ++fringe;
        EXPECT_NEAR(Brightness(p), Brightness(inside), 25) << "row " << y << " alpha " << int{p.a};
    }
    EXPECT_GT(fringe, 0) << "the square's top edge has no soft fringe";
}

TEST(IconArt, LettersShowOnTheWheelAtLargerSizes) {
    std::string error;
    const FrameImage icon = Icon::Render(LEXORA_ASSETS_DIR, 128, &error);
    ASSERT_FALSE(icon.Empty()) << error;
    // The top letter sits above the wheel's centre, in dark ink on the light disc.
    int ink = 0;
    for (int y = 28; y < 52; ++y)
        for (int x = 52; x < 76; ++x)
            if (Brightness(icon.AtRow(x, y)) < 110) ++ink;
    EXPECT_GT(ink, 20);
}

TEST(IconArt, RefusesSizesItCannotDraw) {
    std::string error;
    EXPECT_TRUE(Icon::Render(LEXORA_ASSETS_DIR, 0, &error).Empty());
    EXPECT_NE(error.find("size"), std::string::npos);
}

}  // namespace
}  // namespace Lexora
