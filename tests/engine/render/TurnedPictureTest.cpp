// A picture turned on the CPU must put every source pixel exactly where nearest sampling of the
// turn says, up to the last row and column of the source, and nothing outside it. The turns
// here are exact in binary (quarter turns, half and whole scales), with screen pixel centres
// that fall both between source pixels and exactly on their edges.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/TurnedPicture.h"

namespace eng {
namespace {

TEST(TurnedPicture, EverySourcePixelLandsWhereNearestSamplingPutsIt) {
    std::unique_ptr<Display> display = Display::OpenHeadless(64, 64);
    ASSERT_TRUE(display);
    SDL_Renderer* renderer = display->Renderer();
    constexpr int W = 6, H = 4;
    std::vector<std::uint32_t> src(W * H);
    for (int i = 0; i < W * H; ++i)
        src[static_cast<size_t>(i)] = 0xff000000u | static_cast<std::uint32_t>(0x010203 * (i + 1));
    struct Case {
        int quarterTurns;
        float scale;   // screen pixels per source pixel
        float centre;  // where the source's centre lands, both axes
    };
    const Case cases[] = {{0, 1, 30},    {1, 1, 30}, {2, 1, 30},    {3, 1, 30},    {0, 2, 30.5f},
                          {1, 2, 30.5f}, {2, 2, 30}, {3, 2, 30.5f}, {1, 1, 30.5f}, {2, 0.5f, 30}};
    long long revision = 0;
    int frame = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.quarterTurns << " quarter turns, scale " << c.scale << ", centre " << c.centre);
        const float cs[4] = {1, 0, -1, 0}, sn[4] = {0, 1, 0, -1};
        const float co = cs[c.quarterTurns] / c.scale, si = sn[c.quarterTurns] / c.scale;
        // Screen (X, Y) to source: the source's centre plus the screen offset turned back.
        TurnedPicture::Map map{};
        map.xx = co;
        map.xy = si;
        map.x0 = W * 0.5f - co * c.centre - si * c.centre;
        map.yx = -si;
        map.yy = co;
        map.y0 = H * 0.5f + si * c.centre - co * c.centre;
        TurnedPicture turned;
        const TurnedPicture::Placed placed =
            turned.Turn({src.data(), W, H, ++revision, renderer}, map, c.centre, c.centre, c.scale, ++frame);
        ASSERT_NE(placed.texture, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(placed.texture, SDL_BLENDMODE_NONE);
        const SDL_Rect dst{placed.left, placed.top, placed.size, placed.size};
        SDL_RenderCopy(renderer, placed.texture, nullptr, &dst);
        std::vector<std::uint32_t> shown;
        ASSERT_TRUE(display->ReadPixels(shown));
        int landed = 0;
        for (int y = placed.top; y < placed.top + placed.size; ++y)
            for (int x = placed.left; x < placed.left + placed.size; ++x) {
                const float X = x + 0.5f, Y = y + 0.5f;
                const int sx = static_cast<int>(std::floor(map.x0 + map.xx * X + map.xy * Y));
                const int sy = static_cast<int>(std::floor(map.y0 + map.yx * X + map.yy * Y));
                const bool inside = sx >= 0 && sx < W && sy >= 0 && sy < H;
                const std::uint32_t want = inside ? src[static_cast<size_t>(sy) * W + sx] : 0;
                landed += inside ? 1 : 0;
                ASSERT_EQ(shown[static_cast<size_t>(y) * 64 + x], want) << "screen pixel " << x << "," << y;
            }
        EXPECT_EQ(landed, static_cast<int>(std::lround(W * H * c.scale * c.scale)))
            << "the whole source, and only once";
    }
}

}  // namespace
}  // namespace eng
