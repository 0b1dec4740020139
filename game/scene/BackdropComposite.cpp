#include "game/scene/BackdropComposite.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace {

constexpr float PixelsPerUnit = 64;

// Straight-alpha sample of a sprite at a point in its own units (pivot at the centre), or clear.
void Sample(const eng::Sprite& s, float ux, float uy, float out[4]) {
    const eng::Vec2 size = s.WorldSize();
    const float px = (ux / size.x + 0.5f) * s.w, py = (0.5f - uy / size.y) * s.h;
    out[0] = out[1] = out[2] = out[3] = 0;
    if (px < 0 || py < 0 || px >= s.w || py >= s.h) return;
    const std::uint32_t c = s.texture->PixelAt(s.x + static_cast<int>(px), s.y + static_cast<int>(py));
    const auto* b = reinterpret_cast<const std::uint8_t*>(&c);
    for (int k = 0; k < 4; ++k) out[k] = b[k] / 255.0f;
}

}  // namespace

const eng::Sprite* BackdropComposite::Make(eng::SpriteAtlas& atlas, const Layer* layers, int count, float width,
                                           float height) {
    for (int i = 0; i < count; ++i)
        if (!layers[i].sprite || !layers[i].sprite->texture->HasPixels()) return nullptr;
    const int w = static_cast<int>(width * PixelsPerUnit), h = static_cast<int>(height * PixelsPerUnit);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float wx = (x + 0.5f) / PixelsPerUnit - width * 0.5f, wy = height * 0.5f - (y + 0.5f) / PixelsPerUnit;
            float rgb[3] = {0, 0, 0};
            for (int i = 0; i < count; ++i) {
                float c[4];
                Sample(*layers[i].sprite, wx - layers[i].x, wy - layers[i].y, c);
                for (int k = 0; k < 3; ++k) rgb[k] = rgb[k] * (1 - c[3]) + c[k] * c[3];  // "over"
            }
            auto* o = reinterpret_cast<std::uint8_t*>(&pixels[static_cast<size_t>(y) * w + x]);
            for (int k = 0; k < 3; ++k) o[k] = static_cast<std::uint8_t>(std::lround(rgb[k] * 255));
            o[3] = 255;
        }
    auto texture = eng::Texture::FromPixels(layers[0].sprite->texture->Renderer(), w, h, pixels.data());
    if (!texture) return nullptr;
    return atlas.Add("backdrop_gameplay_flat", std::move(texture), {0.5f, 0.5f}, PixelsPerUnit);
}
