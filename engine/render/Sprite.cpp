/*
 * Makes the pictures a sprite is drawn from on demand and caches them in the sprite's mutable
 * fields, so const callers can fill them. Resampled copies are searched by size first, then
 * limited by a count, a pause between copies and how long a size has been asked for. The strip and
 * the silhouette each remember a failed attempt, so it is not repeated every frame.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

// Texture rows count downwards, so the bottom edge has the larger v: a sprite with y 0 and h 32 in
// a texture 64 high gives min.y 0.5 and max.y 0.
void Sprite::Uv(Vec2& min, Vec2& max) const {
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    min = {x / tw, (y + h) / th};
    max = {(x + w) / tw, y / th};
}

const std::shared_ptr<Texture>& Sprite::OnScreen(int width, int height, int frame) const {
    if (onScreenDropped && frame != droppedFrame) onScreenDropped.reset();
    for (Copy& c : onScreen)
        if (c.texture && c.texture->Width() == width && c.texture->Height() == height) {
            c.drawn = frame;
            return c.texture;
        }
    static const std::shared_ptr<Texture> none;
    if (!texture) return none;
    bool still = onScreenSizes < MostSizes;
    if (!still) {
        // How long this size has been asked for, frame after frame.
        Asked* slot = nullptr;
        for (Asked& a : asked)
            if (a.w == width && a.h == height) slot = &a;
        if (!slot) {
            slot = asked[0].last <= asked[1].last ? &asked[0] : &asked[1];
            *slot = {width, height, frame, frame};
        }
        // A gap of even one frame restarts the count. A size asked for in every frame from 100 on
        // counts as still at frame 110.
        if (slot->last < frame - 1) slot->since = frame;
        slot->last = frame;
        still = frame - slot->since >= StillFrames;
    }
    if (!still || frame - onScreenFrame < 30) return none;
    // Where the copy goes: a free place, else the copy not drawn for longest, unless it is in use.
    Copy* at = nullptr;
    if (onScreen.size() >= static_cast<size_t>(KeptSizes)) {
        at = &*std::min_element(onScreen.begin(), onScreen.end(),
                                [](const Copy& a, const Copy& b) { return a.drawn < b.drawn; });
        if (at->drawn >= frame - 1) return none;
        onScreenDropped = std::move(at->texture);
        droppedFrame = frame;
    } else {
        at = &onScreen.emplace_back();
    }
    // A copy that comes back null is counted too. Its entry holds a place but the search above
    // skips it, and the 30 frame pause delays the next attempt.
    ++onScreenSizes;
    onScreenFrame = frame;
    *at = {texture->Resampled(x, y, w, h, width, height), frame};
    return at->texture;
}

const Texture* Sprite::OneColourStrip(int width) const {
    if (uniform == 0) {
        constexpr int MostPixels = 64 * 64;
        std::vector<std::uint32_t> rgba;
        // Set before reading, so a sprite that is too big or unreadable is not tried again.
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
