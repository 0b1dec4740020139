#include "engine/render/Sprite.h"

#include <utility>

#include "engine/render/Texture.h"

namespace eng {

void Sprite::Uv(Vec2& min, Vec2& max) const {
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    min = {x / tw, (y + h) / th};
    max = {(x + w) / tw, y / th};
}

const Texture* Sprite::OnScreen(int width, int height, int frame) const {
    if (!onScreen || onScreen->Width() != width || onScreen->Height() != height) {
        constexpr int MostSizes = 4;
        if (!texture || frame - onScreenFrame < 30 || onScreenSizes >= MostSizes) return nullptr;
        ++onScreenSizes;
        // The copy it replaces may be drawn earlier in this frame (the same sprite at two
        // sizes): it lives until the next copy is made, after the frame was drawn.
        onScreenBefore = std::move(onScreen);
        onScreen = texture->Resampled(x, y, w, h, width, height);
        onScreenFrame = frame;
    }
    return onScreen.get();
}

const Texture* Sprite::Silhouette() const {
    if (!silhouetteMade && texture) {
        silhouetteMade = true;
        silhouette = texture->Silhouette(x, y, w, h);
    }
    return silhouette.get();
}

}  // namespace eng
