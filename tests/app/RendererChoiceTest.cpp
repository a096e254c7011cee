#include <gtest/gtest.h>

#include "platform/sdl/RendererChoice.h"

namespace Lexora::Platform::Sdl {
namespace {

// GL_RENDERER strings as drivers report them: only the rasterisers that run on the CPU
// give way to SDL's software renderer; a GPU driver built with LLVM does not.
TEST(RendererChoice, OnlyCpuRasterisersCountAsSoftware) {
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

}  // namespace
}  // namespace Lexora::Platform::Sdl
