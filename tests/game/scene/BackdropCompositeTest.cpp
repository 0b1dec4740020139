#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "game/scene/BackdropComposite.h"

namespace {

// Layers flatten back to front with "over", into an opaque picture of the backdrop's size.
TEST(BackdropComposite, LayersFlattenIntoOneOpaquePicture) {
    auto display = eng::Display::OpenHeadless(64, 64);
    ASSERT_TRUE(display);
    eng::SpriteAtlas atlas;
    std::vector<std::uint32_t> red(4 * 4, 0xff0000ffu),
        green(2 * 4, 0x8000ff00u);  // RGBA bytes, little-endian
    const eng::Sprite* back =
        atlas.Add("back", eng::Texture::FromPixels(display->Renderer(), 4, 4, red.data()), {0.5f, 0.5f}, 4);
    const eng::Sprite* half =
        atlas.Add("half", eng::Texture::FromPixels(display->Renderer(), 2, 4, green.data()), {0.5f, 0.5f}, 4);
    // A 1 x 1 backdrop; the green strip (0.5 wide) sits on its right half.
    const BackdropComposite::Layer layers[] = {{back, 0, 0}, {half, 0.25f, 0}};
    const eng::Sprite* flat = BackdropComposite::Make(atlas, layers, 2, 1, 1);
    ASSERT_NE(flat, nullptr);
    EXPECT_NEAR(flat->WorldSize().x, 1, 1e-4f);
    EXPECT_TRUE(flat->texture->Opaque());
    std::vector<std::uint32_t> pixels;
    ASSERT_TRUE(flat->texture->ReadPixels(0, 0, 64, 64, pixels));
    auto at = [&](int x, int y) {
        const auto* b = reinterpret_cast<const std::uint8_t*>(&pixels[static_cast<size_t>(y) * 64 + x]);
        return std::vector<int>{b[0], b[1], b[2], b[3]};
    };
    EXPECT_EQ(at(10, 32), (std::vector<int>{255, 0, 0, 255}));  // left half: the back layer alone
    std::vector<int> mixed = at(50, 32);                        // right half: half green over red
    EXPECT_NEAR(mixed[0], 127, 2);
    EXPECT_NEAR(mixed[1], 128, 2);
    EXPECT_EQ(mixed[3], 255);
}

}  // namespace
