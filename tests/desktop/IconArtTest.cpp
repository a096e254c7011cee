// SPDX-License-Identifier: GPL-3.0-or-later
// The icon rendered from the game's pictures: a rounded square on a transparent ground with
// the letter wheel in its middle, at every size the desktop asks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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

// The scalable icon (desktop/org.lexora.Lexora.svg, drawn by hand) shows what the renderer
// draws: rendered by librsvg at 128 px, it differs little from the 128 px icon anywhere.
TEST(IconArt, TheScalableIconDrawsTheSamePicture) {
    const std::string png = ::testing::TempDir() + "lexora-scalable-icon.png";
    const std::string command = "rsvg-convert --width 128 --height 128 --output '" + png +
                                "' '" LEXORA_SOURCE_DIR "/desktop/org.lexora.Lexora.svg'";
    ASSERT_EQ(std::system(command.c_str()), 0)
        << "rsvg-convert failed or is not installed (librsvg2-bin: run scripts/setup.sh)";
    std::string error;
    const FrameImage scalable = FrameImage::LoadPng(png, &error);
    std::remove(png.c_str());
    ASSERT_EQ(scalable.width, 128) << error;
    const FrameImage rendered = Icon::Render(LEXORA_ASSETS_DIR, 128, &error);
    ASSERT_FALSE(rendered.Empty()) << error;
    // Over blocks of 8 x 8 pixels (the letters' shapes differ a little at their edges), the
    // colours premultiplied by their coverage. (As drawn: mean 1, largest 35; the wheel in
    // another colour makes 18 and 65, a letter left out 2 and 112.)
    int worst = 0;
    long total = 0, blocks = 0;
    for (int by = 0; by < 128; by += 8)
        for (int bx = 0; bx < 128; bx += 8) {
            int difference[3] = {0, 0, 0};
            for (int y = by; y < by + 8; ++y)
                for (int x = bx; x < bx + 8; ++x) {
                    const Rgba8 a = scalable.AtRow(x, y), b = rendered.AtRow(x, y);
                    const int channels[3][2] = {{a.r, b.r}, {a.g, b.g}, {a.b, b.b}};
                    for (int c = 0; c < 3; ++c)
                        difference[c] += (channels[c][0] * a.a - channels[c][1] * b.a) / 255;
                }
            const int block =
                (std::abs(difference[0]) + std::abs(difference[1]) + std::abs(difference[2])) /
                (3 * 64);
            worst = std::max(worst, block);
            total += block;
            ++blocks;
        }
    EXPECT_LT(total / blocks, 5) << "mean difference of a block's colour";
    EXPECT_LT(worst, 50) << "the largest difference of a block's colour";
}

TEST(IconArt, RefusesSizesItCannotDraw) {
    std::string error;
    EXPECT_TRUE(Icon::Render(LEXORA_ASSETS_DIR, 0, &error).Empty());
    EXPECT_NE(error.find("size"), std::string::npos);
}

}  // namespace
}  // namespace Lexora
