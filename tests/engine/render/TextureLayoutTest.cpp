#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "tests/support/TempFolder.h"

namespace {

// A picture decoded into another byte layout (a window's, on the software renderer) reads back
// with its colours, and SDL's shared description of RGBA is left as it was: pictures made
// afterwards keep their colours too.
TEST(TextureLayout, APictureDecodedInTheWindowsLayoutKeepsItsColours) {
    auto display = eng::Display::OpenHeadless(16, 16);
    ASSERT_TRUE(display);
    const std::vector<std::uint32_t> rgba = {0xff0000ffu, 0xff00ff00u, 0xffff0000u,
                                             0x80ffffffu};  // R, G, B, half white
    TempFolder folder;
    const std::string path = folder / "four.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(rgba.data()), 2, 2, 32, 8,
                                                        SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    for (const std::uint32_t layout :
         {std::uint32_t{SDL_PIXELFORMAT_ARGB8888}, std::uint32_t{SDL_PIXELFORMAT_RGBA32}}) {
        eng::Texture::Decoded decoded = eng::Texture::DecodeImage(path, layout);
        ASSERT_TRUE(decoded.surface) << decoded.error;
        EXPECT_EQ(decoded.format, layout);
        auto texture = eng::Texture::FromDecoded(display->Renderer(), decoded);
        ASSERT_TRUE(texture);
        EXPECT_FALSE(texture->Opaque());
        std::vector<std::uint32_t> back;
        ASSERT_TRUE(texture->ReadPixels(0, 0, 2, 2, back));
        EXPECT_EQ(back, rgba) << layout;
        auto later = eng::Texture::FromPixels(display->Renderer(), 2, 2, rgba.data());
        ASSERT_TRUE(later && later->ReadPixels(0, 0, 2, 2, back));
        EXPECT_EQ(back, rgba) << "made after a decode into " << layout;
    }
}

}  // namespace
