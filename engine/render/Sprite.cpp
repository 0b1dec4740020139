#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

void Sprite::Uv(Vec2& min, Vec2& max) const {
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    min = {x / tw, (y + h) / th};
    max = {(x + w) / tw, y / th};
}

const std::shared_ptr<Texture>& Sprite::OnScreen(int width, int height, int frame) const {
    if (onScreenDropped && frame != droppedFrame) onScreenDropped.reset();
    for (const std::shared_ptr<Texture>& copy : onScreen)
        if (copy && copy->Width() == width && copy->Height() == height) return copy;
    static const std::shared_ptr<Texture> none;
    if (!texture || frame - onScreenFrame < 30 || onScreenSizes >= MostSizes) return none;
    ++onScreenSizes;
    onScreenFrame = frame;
    if (static_cast<int>(onScreen.size()) >= KeptSizes) {
        onScreenDropped = std::move(onScreen.front());
        droppedFrame = frame;
        onScreen.erase(onScreen.begin());
    }
    onScreen.push_back(texture->Resampled(x, y, w, h, width, height));
    return onScreen.back();
}

const Texture* Sprite::OneColourStrip(int width) const {
    if (uniform == 0) {
        constexpr int MostPixels = 64 * 64;
        std::vector<std::uint32_t> rgba;
        uniform = -1;
        if (texture && w * h <= MostPixels && texture->ReadPixels(x, y, w, h, rgba) &&
            std::all_of(rgba.begin(), rgba.end(), [&](std::uint32_t p) { return p == rgba.front(); })) {
            oneColour = rgba.front();
            uniform = 1;
        }
    }
    if (uniform != 1 || width <= 0) return nullptr;
    if (!strip || strip->Width() < width) {
        const std::vector<std::uint32_t> rows(static_cast<size_t>(width) * StripRows, oneColour);
        strip = Texture::FromPixels(texture->Renderer(), width, StripRows, rows.data());
    }
    return strip.get();
}

const Texture* Sprite::Silhouette() const {
    if (!silhouetteMade && texture) {
        silhouetteMade = true;
        silhouette = texture->Silhouette(x, y, w, h);
    }
    return silhouette.get();
}

}  // namespace eng
