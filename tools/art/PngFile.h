#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// Straight (non-premultiplied) 8-bit RGBA image, rows top to bottom.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Writes without time stamps or text chunks, so equal images give equal files.
bool WritePng(const std::string& path, const RgbaImage& image, std::string& error);

// Converts cairo's premultiplied ARGB32 to straight RGBA.
void UnpremultiplyInto(const uint32_t* argb, int w, int h, RgbaImage& out, int dx, int dy);

}  // namespace art
