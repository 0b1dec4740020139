#include <gtest/gtest.h>

#include "engine/render/RendererChoice.h"

namespace {

// The GL_RENDERER texts of CPU rasterisers, as drivers write them, and of real GPUs.
TEST(RendererChoice, TellsCpuRasterisersFromGpus) {
    for (const char* cpu : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer",
                            "Mesa X11 swrast", "Google SwiftShader"})
        EXPECT_TRUE(eng::RendererChoice::IsCpuRasteriser(cpu)) << cpu;
    for (const char* gpu : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060/PCIe/SSE2",
                            "AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49)", ""})
        EXPECT_FALSE(eng::RendererChoice::IsCpuRasteriser(gpu)) << gpu;
}

}  // namespace
