#include "engine/render/TurnedPicture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

// Narrows [from, to) to the steps k at which start + k * step, in 16.16 fixed point, lies in
// [0, limit) pixels.
void InSource(std::int64_t start, std::int64_t step, int limit, int& from, int& to) {
    const std::int64_t end = static_cast<std::int64_t>(limit) << 16;  // first value past the source
    if (step == 0) {
        if (start < 0 || start >= end) to = from;
        return;
    }
    // Whole k with 0 <= start + k * step < end.
    auto floorDiv = [](std::int64_t a, std::int64_t b) {
        return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
    };
    std::int64_t lo = 0, hi = 0;  // lo <= k < hi
    if (step > 0) {
        lo = -floorDiv(start, step);  // ceil(-start / step)
        hi = -floorDiv(start - end, step);
    } else {
        lo = floorDiv(end - start, step) + 1;
        hi = floorDiv(-start, step) + 1;
    }
    from = static_cast<int>(std::clamp<std::int64_t>(std::max<std::int64_t>(lo, from), 0, to));
    to = static_cast<int>(std::clamp<std::int64_t>(std::min<std::int64_t>(hi, to), from, to));
}

}  // namespace

TurnedPicture::~TurnedPicture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool TurnedPicture::Read(const std::shared_ptr<const Texture>& source) {
    source_ = source;
    revision_ = -1;
    std::vector<std::uint32_t> rgba;
    if (!source->ReadPixels(0, 0, source->Width(), source->Height(), rgba)) return false;
    Load(rgba.data(), source->Width(), source->Height(), source->Renderer());
    return true;
}

void TurnedPicture::Load(const std::uint32_t* rgba, int width, int height, SDL_Renderer* renderer) {
    width_ = width;
    height_ = height;
    const std::uint32_t* native = Texture::InNativeFormat(renderer, width, height, rgba, 0, pixels_);
    if (native != pixels_.data()) pixels_.assign(native, native + static_cast<size_t>(width) * height);
    // Transparent pixels are 0 in every layout: they turn into nothing without blending maths.
    const float cx = width_ * 0.5f, cy = height_ * 0.5f;
    float far2 = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const auto* p = reinterpret_cast<const std::uint8_t*>(&rgba[static_cast<size_t>(y) * width_ + x]);
            if (p[3] == 0) {
                pixels_[static_cast<size_t>(y) * width_ + x] = 0;
                continue;
            }
            const float dx = std::max(std::fabs(x - cx), std::fabs(x + 1 - cx));
            const float dy = std::max(std::fabs(y - cy), std::fabs(y + 1 - cy));
            far2 = std::max(far2, dx * dx + dy * dy);
        }
    radius_ = std::sqrt(far2);
    drawn_ = false;  // new pixels: turned again even where the turn is the same
}

TurnedPicture::Placed TurnedPicture::Turn(const std::shared_ptr<const Texture>& source, const Map& map,
                                          float centreX, float centreY, float scale, int frame) {
    if (!source || scale <= 0) return {};
    if (source != source_) {
        if (drawn_ && frame == frame_) return {};  // this frame's picture is still to be drawn
        if (!Read(source)) {
            source_.reset();
            return {};
        }
    }
    return Place(source->Renderer(), map, centreX, centreY, scale, frame);
}

TurnedPicture::Placed TurnedPicture::Turn(const Pixels& source, const Map& map, float centreX, float centreY,
                                          float scale, int frame) {
    if (!source.rgba || source.width <= 0 || source.height <= 0 || scale <= 0) return {};
    if (source.revision != revision_ || source_) {
        if (drawn_ && frame == frame_) return {};  // this frame's picture is still to be drawn
        source_.reset();
        Load(source.rgba, source.width, source.height, source.renderer);
        revision_ = source.revision;
    }
    return Place(source.renderer, map, centreX, centreY, scale, frame);
}

TurnedPicture::Placed TurnedPicture::Place(SDL_Renderer* renderer, const Map& map, float centreX,
                                           float centreY, float scale, int frame) {
    const int size = static_cast<int>(std::ceil(2 * radius_ * scale)) + 2;
    const int left = static_cast<int>(std::floor(centreX - size * 0.5f));
    const int top = static_cast<int>(std::floor(centreY - size * 0.5f));
    if (drawn_ && map == map_ && size == size_ && left == left_ && top == top_)
        return {texture_, left_, top_, size_};
    if (drawn_ && frame == frame_) return {};  // turned once this frame already
    if (!texture_ || size != size_) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer, Texture::NativeFormat(renderer), SDL_TEXTUREACCESS_STREAMING,
                                     size, size);
        if (!texture_) {
            Log::Error(std::string("render: cannot make a turned picture: ") + SDL_GetError());
            return {};
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        size_ = size;
    }
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &locked, &pitch) != 0) return {};
    // Nearest source pixel of each screen pixel's centre, in 16.16 fixed point along a row.
    constexpr float One = 65536.0f;
    const auto dxStep = static_cast<std::int64_t>(std::lround(map.xx * One));
    const auto dyStep = static_cast<std::int64_t>(std::lround(map.yx * One));
    for (int oy = 0; oy < size; ++oy) {
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked) +
                                                     static_cast<std::ptrdiff_t>(oy) * pitch);
        const float X = left + 0.5f, Y = top + oy + 0.5f;
        auto sx = static_cast<std::int64_t>(std::floor((map.x0 + map.xx * X + map.xy * Y) * One));
        auto sy = static_cast<std::int64_t>(std::floor((map.y0 + map.yx * X + map.yy * Y) * One));
        // The screen pixels of the row that fall on the source, worked out once: the loop over
        // them needs no bounds checks, and the rest of the row is cleared.
        int from = 0, to = size;
        InSource(sx, dxStep, width_, from, to);
        InSource(sy, dyStep, height_, from, to);  // from <= to, possibly empty
        std::memset(out, 0, sizeof(std::uint32_t) * static_cast<size_t>(from));
        std::memset(out + to, 0, sizeof(std::uint32_t) * static_cast<size_t>(size - to));
        sx += dxStep * from;
        sy += dyStep * from;
        const std::uint32_t* source = pixels_.data();
        const auto stride = static_cast<std::int64_t>(width_);
        for (int ox = from; ox < to; ++ox, sx += dxStep, sy += dyStep)
            out[ox] = source[(sy >> 16) * stride + (sx >> 16)];
    }
    SDL_UnlockTexture(texture_);
    DrawList::Changed(texture_);  // the same texture with new pixels
    map_ = map;
    left_ = left;
    top_ = top;
    frame_ = frame;
    drawn_ = true;
    return {texture_, left_, top_, size_};
}

}  // namespace eng
