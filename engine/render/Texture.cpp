#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

Texture::Texture(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height)
    : renderer_(renderer), texture_(texture), width_(width), height_(height) {}

Texture::~Texture() {
    if (silhouette_) SDL_DestroyTexture(silhouette_);
    if (texture_) SDL_DestroyTexture(texture_);
}

std::unique_ptr<Texture> Texture::LoadPng(SDL_Renderer* renderer, const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        Log::Error("render: cannot open " + path + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) {
        Log::Error("render: cannot decode " + path + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    // RGBA32 surfaces from SDL_ConvertSurfaceFormat are tightly packed only when pitch says so.
    std::vector<std::uint32_t> pixels(static_cast<size_t>(rgba->w) * rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(&pixels[static_cast<size_t>(y) * rgba->w], static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                   static_cast<size_t>(rgba->w) * 4);
    auto texture = FromPixels(renderer, rgba->w, rgba->h, pixels.data());
    SDL_FreeSurface(rgba);
    return texture;
}

std::unique_ptr<Texture> Texture::FromPixels(SDL_Renderer* renderer, int width, int height,
                                             const std::uint32_t* rgba) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        Log::Error(std::string("render: cannot create texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    auto texture = std::make_unique<Texture>(renderer, t, width, height);
    if (rgba) {
        SDL_UpdateTexture(t, nullptr, rgba, width * 4);
        texture->MakeSilhouette(rgba);
        texture->opaque_ = true;
        for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n && texture->opaque_; ++i)
            texture->opaque_ = reinterpret_cast<const std::uint8_t*>(&rgba[i])[3] == 255;
        if (PixelExactRenderer(renderer)) texture->pixels_.assign(rgba, rgba + static_cast<size_t>(width) * height);
    }
    return texture;
}

void Texture::MakeSilhouette(const std::uint32_t* rgba) {
    std::vector<std::uint32_t> pixels(rgba, rgba + static_cast<size_t>(width_) * height_);
    for (std::uint32_t& p : pixels) {
        auto* c = reinterpret_cast<std::uint8_t*>(&p);
        c[0] = c[1] = c[2] = 255;  // RGBA32 is byte order R, G, B, A
    }
    silhouette_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!silhouette_) return;
    SDL_SetTextureBlendMode(silhouette_, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(silhouette_, nullptr, pixels.data(), width_ * 4);
}

}  // namespace eng

namespace eng {

bool Texture::PixelExactRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

std::unique_ptr<Texture> Texture::Resampled(int x, int y, int w, int h, int width, int height) const {
    if (pixels_.empty() || width <= 0 || height <= 0 || w <= 0 || h <= 0) return nullptr;
    std::vector<std::uint32_t> out(static_cast<size_t>(width) * height);
    const double sx = static_cast<double>(w) / width, sy = static_cast<double>(h) / height;
    for (int oy = 0; oy < height; ++oy) {
        const double y0 = y + oy * sy, y1 = y0 + sy;
        for (int ox = 0; ox < width; ++ox) {
            const double x0 = x + ox * sx, x1 = x0 + sx;
            // Area-weighted average of premultiplied colour, so edges do not darken.
            double acc[4] = {0, 0, 0, 0}, area = 0;
            for (int py = static_cast<int>(y0); py < y1 && py < height_; ++py) {
                double wy = std::min<double>(py + 1, y1) - std::max<double>(py, y0);
                for (int px = static_cast<int>(x0); px < x1 && px < width_; ++px) {
                    double wgt = wy * (std::min<double>(px + 1, x1) - std::max<double>(px, x0));
                    if (wgt <= 0) continue;
                    auto* c = reinterpret_cast<const std::uint8_t*>(&pixels_[static_cast<size_t>(py) * width_ + px]);
                    double a = c[3] / 255.0;
                    acc[0] += c[0] * a * wgt;
                    acc[1] += c[1] * a * wgt;
                    acc[2] += c[2] * a * wgt;
                    acc[3] += a * wgt;
                    area += wgt;
                }
            }
            auto* o = reinterpret_cast<std::uint8_t*>(&out[static_cast<size_t>(oy) * width + ox]);
            double a = area > 0 ? acc[3] / area : 0;
            for (int k = 0; k < 3; ++k) o[k] = a > 0 ? static_cast<std::uint8_t>(std::min(255.0, acc[k] / area / a + 0.5)) : 0;
            o[3] = static_cast<std::uint8_t>(std::min(255.0, a * 255.0 + 0.5));
        }
    }
    return FromPixels(renderer_, width, height, out.data());
}

}  // namespace eng
