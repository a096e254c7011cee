// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/RendererChoice.h"
#include "support/TestEngine.h"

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

// A device folder holding one entry: only GPU device nodes count (a DRM folder with no card
// or render node in it, as in some containers, does not).
TEST(RendererChoice, OnlyGpuDeviceNodesCountAsAGpu) {
    const struct {
        const char* entry;
        bool gpu;
    } cases[] = {
        {"", false},
        {"dri/card0", true},
        {"dri/renderD128", true},
        {"dri/by-path/pci-0000:00:02.0-card", false},
        {"nvidia0", true},
        {"dxg", true},
        {"null", false},
    };
    for (const auto& c : cases) {
        const std::filesystem::path dev = Lexora::Testing::MakeTempDir("devices");
        if (*c.entry) {
            const std::filesystem::path node = dev / c.entry;
            std::filesystem::create_directories(node.parent_path());
            std::ofstream(node.string()).put('\0');
        }
        EXPECT_EQ(HasGpuDevice(dev.string()), c.gpu) << c.entry;
        std::filesystem::remove_all(dev);
    }
}

}  // namespace
}  // namespace Lexora::Platform::Sdl
