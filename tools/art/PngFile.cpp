/*
 * Saves straight RGBA images as 8-bit PNG files through libpng, and converts cairo's premultiplied
 * pixels into that straight form, at a chosen offset in a larger image.
 */
#include "tools/art/PngFile.h"

#include <png.h>

#include <cstdio>

namespace art {

bool WritePng(const std::string& path, const RgbaImage& image, std::string& error) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        // Either pointer may still be null here, which libpng's destroy call accepts.
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        error = "libpng could not start";
        return false;
    }
    // libpng reports failure by longjmp; nothing below holds C++ objects that need unwinding.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        error = "libpng failed writing " + path;
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        png_write_row(png, const_cast<png_bytep>(image.At(0, y)));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes what stdio still buffers, so a full disk may show up only here.
    if (std::fclose(file) != 0) {
        error = "cannot finish " + path;
        return false;
    }
    return true;
}

void UnpremultiplyInto(const uint32_t* argb, int w, int h, RgbaImage& out, int dx, int dy) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Source rows are taken as w pixels apart with no padding, and the target rectangle
            // must fit inside `out`, as nothing is clipped.
            const uint32_t p = argb[static_cast<size_t>(y) * w + x];
            const uint32_t a = p >> 24;
            uint8_t* d = out.At(dx + x, dy + y);
            // Zero alpha holds no colour to recover and would divide by zero below.
            if (a == 0) {
                d[0] = d[1] = d[2] = d[3] = 0;
                continue;
            }
            const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Adding a / 2 rounds to nearest: red 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            // Premultiplied channels never exceed alpha, so the result stays within 255.
            d[0] = static_cast<uint8_t>((r * 255 + a / 2) / a);
            d[1] = static_cast<uint8_t>((g * 255 + a / 2) / a);
            d[2] = static_cast<uint8_t>((b * 255 + a / 2) / a);
            d[3] = static_cast<uint8_t>(a);
        }
    }
}

}  // namespace art
