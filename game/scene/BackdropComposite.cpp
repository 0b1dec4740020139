/*
 * Places each layer's source rectangle on one pixel canvas, has the renderer compose them, and
 * registers the result in the atlas under the given name. Every layer must have a sprite with a
 * texture, or nothing is made.
 */
#include "game/scene/BackdropComposite.h"

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace {

constexpr float PixelsPerUnit = 64;

}  // namespace

const eng::Sprite* BackdropComposite::Make(eng::SpriteAtlas& atlas, const Layer* layers, int count,
                                           float width, float height, const char* name) {
    if (count <= 0) return nullptr;
    std::vector<eng::Texture::Piece> pieces;
    pieces.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const eng::Sprite* s = layers[i].sprite;
        if (!s || !s->texture) return nullptr;
        // The layer's pivot sits at its centre point, in pixels from the picture's top-left.
        const float w = s->w * PixelsPerUnit / s->pixelsPerUnit, h = s->h * PixelsPerUnit / s->pixelsPerUnit;
        // Units become pixels and y flips to run downwards: on a 10 by 22.25 picture a layer at
        // (0, 0) lands at pixel (320, 712).
        const float px = (width * 0.5f + layers[i].x) * PixelsPerUnit;
        const float py = (height * 0.5f - layers[i].y) * PixelsPerUnit;
        pieces.push_back(
            {s->texture, s->x, s->y, s->w, s->h, px - s->pivot.x * w, py - (1 - s->pivot.y) * h, w, h});
    }
    const int w = static_cast<int>(width * PixelsPerUnit), h = static_cast<int>(height * PixelsPerUnit);
    // The loop has already proved that the first layer has a texture to take the renderer from.
    auto texture = eng::Texture::Compose(layers[0].sprite->texture->Renderer(), w, h, pieces);
    if (!texture) return nullptr;
    return atlas.Add(name, std::move(texture), {0.5f, 0.5f}, PixelsPerUnit);
}
