// The atlas writer's QOI pages read back through SDL_image exactly, whichever chunk kinds a
// picture needs.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "tools/art/QoiFile.h"

namespace {

struct Case {
    const char* name;
    int width, height;
    void (*paint)(art::RgbaImage&);
};

void Set(art::RgbaImage& img, int i, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    uint8_t* p = &img.pixels[static_cast<size_t>(i) * 4];
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
}

const Case cases[] = {
    // All transparent black: one long run, split at the format's longest run, ending the picture.
    {"runs", 131, 3, [](art::RgbaImage&) {}},
    // Colours that come back: references into the table of seen colours.
    {"seen colours", 64, 4,
     [](art::RgbaImage& img) {
         for (int i = 0; i < img.width * img.height; ++i)
             Set(img, i, static_cast<uint8_t>(i % 5 * 40), 200, static_cast<uint8_t>(i % 3 * 70), 255);
     }},
    // Small steps, steps along green, and steps that wrap past 0 and 255.
    {"differences", 256, 2,
     [](art::RgbaImage& img) {
         for (int i = 0; i < img.width * img.height; ++i) {
             const uint8_t v = static_cast<uint8_t>(i * (i % 2 ? 1 : 9));
             Set(img, i, static_cast<uint8_t>(v + 3), v, static_cast<uint8_t>(v - 251), 255);
         }
     }},
    // Noise with changing alpha: whole pixels.
    {"full pixels", 97, 13,
     [](art::RgbaImage& img) {
         uint32_t s = 12345;
         for (size_t i = 0; i < img.pixels.size(); ++i) {
             s = s * 1103515245u + 12345u;
             img.pixels[i] = static_cast<uint8_t>(s >> 16);
         }
     }},
};

TEST(QoiFile, PagesReadBackThroughSdlImageExactly) {
    const std::string path = (std::filesystem::temp_directory_path() / "tessaron_qoi_test.qoi").string();
    for (const Case& c : cases) {
        art::RgbaImage img(c.width, c.height);
        c.paint(img);
        std::string error;
        ASSERT_TRUE(art::WriteQoi(path, img, error)) << c.name << ": " << error;
        EXPECT_EQ(art::EncodeQoi(img), art::EncodeQoi(img)) << c.name << ": equal images, equal bytes";
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << c.name << ": " << IMG_GetError();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr);
        EXPECT_EQ(rgba->w, c.width) << c.name;
        EXPECT_EQ(rgba->h, c.height) << c.name;
        bool same = rgba->w == c.width && rgba->h == c.height;
        for (int y = 0; same && y < c.height; ++y)
            same =
                std::memcmp(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                            img.At(0, y), static_cast<size_t>(c.width) * 4) == 0;
        EXPECT_TRUE(same) << c.name << ": pixels differ after the round trip";
        SDL_FreeSurface(rgba);
    }
    std::filesystem::remove(path);
}

}  // namespace
