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
    // A PNG with alpha decodes as RGBA already; only other layouts pay for a converted copy.
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        loaded = rgba;
        if (!loaded) {
            Log::Error("render: cannot convert " + path + ": " + SDL_GetError());
            return nullptr;
        }
    }
    auto texture = FromPixels(renderer, loaded->w, loaded->h,
                              static_cast<const std::uint32_t*>(loaded->pixels), loaded->pitch);
    SDL_FreeSurface(loaded);
    return texture;
}

std::unique_ptr<Texture> Texture::FromPixels(SDL_Renderer* renderer, int width, int height,
                                             const std::uint32_t* rgba, int pitch) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        Log::Error(std::string("render: cannot create texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    auto texture = std::make_unique<Texture>(renderer, t, width, height);
    if (rgba) {
        if (pitch == 0) pitch = width * 4;
        SDL_UpdateTexture(t, nullptr, rgba, pitch);
        texture->opaque_ = true;
        for (int y = 0; y < height && texture->opaque_; ++y) {
            const auto* row = reinterpret_cast<const std::uint8_t*>(rgba) + static_cast<size_t>(y) * pitch;
            for (int x = 0; x < width && texture->opaque_; ++x) texture->opaque_ = row[x * 4 + 3] == 255;
        }
    }
    return texture;
}

bool Texture::PixelExactRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

namespace {

// Draws into a fresh picture of the renderer and reads it back; the renderer's target, the
// pieces' blending and modulation are put back as they were.
class PictureTarget {
public:
    PictureTarget(SDL_Renderer* renderer, int w, int h) : renderer_(renderer), w_(w), h_(h) {
        previous_ = SDL_GetRenderTarget(renderer);
        target_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (target_ && SDL_SetRenderTarget(renderer, target_) != 0) {
            SDL_DestroyTexture(target_);
            target_ = nullptr;
        }
        if (!target_) Log::Error(std::string("render: cannot draw into a picture: ") + SDL_GetError());
    }
    ~PictureTarget() {
        if (!target_) return;
        SDL_SetRenderTarget(renderer_, previous_);
        SDL_DestroyTexture(target_);
    }
    bool Ok() const { return target_ != nullptr; }
    void Copy(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Rect& src, const SDL_FRect* dst) {
        SDL_BlendMode oldMode;
        Uint8 r, g, b, a;
        SDL_GetTextureBlendMode(texture, &oldMode);
        SDL_GetTextureColorMod(texture, &r, &g, &b);
        SDL_GetTextureAlphaMod(texture, &a);
        SDL_SetTextureBlendMode(texture, mode);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderCopyF(renderer_, texture, &src, dst);
        SDL_SetTextureBlendMode(texture, oldMode);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
    }
    bool Read(std::vector<std::uint32_t>& rgba) {
        rgba.resize(static_cast<size_t>(w_) * h_);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w_ * 4) == 0)
            return true;
        Log::Error(std::string("render: cannot read a picture back: ") + SDL_GetError());
        return false;
    }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* previous_ = nullptr;
    SDL_Texture* target_ = nullptr;
    int w_, h_;
};

}  // namespace

bool Texture::ReadPixels(int x, int y, int w, int h, std::vector<std::uint32_t>& rgba) const {
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width_ || y + h > height_) return false;
    PictureTarget canvas(renderer_, w, h);
    if (!canvas.Ok()) return false;
    canvas.Copy(texture_, SDL_BLENDMODE_NONE, SDL_Rect{x, y, w, h}, nullptr);
    return canvas.Read(rgba);
}

std::unique_ptr<Texture> Texture::Compose(SDL_Renderer* renderer, int width, int height,
                                          std::span<const Piece> pieces) {
    std::vector<std::uint32_t> pixels;
    {
        PictureTarget canvas(renderer, width, height);
        if (!canvas.Ok()) return nullptr;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Piece& p : pieces) {
            const SDL_FRect dst{p.left, p.top, p.width, p.height};
            canvas.Copy(p.texture->Handle(), SDL_BLENDMODE_BLEND, SDL_Rect{p.srcX, p.srcY, p.srcW, p.srcH},
                        &dst);
        }
        if (!canvas.Read(pixels)) return nullptr;
    }
    // Blending onto an opaque picture can leave an alpha below 255 on some renderers.
    for (std::uint32_t& px : pixels) reinterpret_cast<std::uint8_t*>(&px)[3] = 255;
    return FromPixels(renderer, width, height, pixels.data());
}

std::unique_ptr<Texture> Texture::Silhouette(int x, int y, int w, int h) const {
    std::vector<std::uint32_t> pixels;
    if (!ReadPixels(x, y, w, h, pixels)) return nullptr;
    for (std::uint32_t& p : pixels) {
        auto* c = reinterpret_cast<std::uint8_t*>(&p);
        c[0] = c[1] = c[2] = 255;  // RGBA32 is byte order R, G, B, A
    }
    return FromPixels(renderer_, w, h, pixels.data());
}

std::unique_ptr<Texture> Texture::Resampled(int x, int y, int w, int h, int width, int height) const {
    if (width <= 0 || height <= 0) return nullptr;
    std::vector<std::uint32_t> source;
    if (!ReadPixels(x, y, w, h, source)) return nullptr;
    std::vector<std::uint32_t> out(static_cast<size_t>(width) * height);
    const double sx = static_cast<double>(w) / width, sy = static_cast<double>(h) / height;
    for (int oy = 0; oy < height; ++oy) {
        const double y0 = oy * sy, y1 = y0 + sy;
        for (int ox = 0; ox < width; ++ox) {
            const double x0 = ox * sx, x1 = x0 + sx;
            // Area-weighted average of premultiplied colour, so edges do not darken.
            double acc[4] = {0, 0, 0, 0}, area = 0;
            for (int py = static_cast<int>(y0); py < y1 && py < h; ++py) {
                double wy = std::min<double>(py + 1, y1) - std::max<double>(py, y0);
                for (int px = static_cast<int>(x0); px < x1 && px < w; ++px) {
                    double wgt = wy * (std::min<double>(px + 1, x1) - std::max<double>(px, x0));
                    if (wgt <= 0) continue;
                    auto* c =
                        reinterpret_cast<const std::uint8_t*>(&source[static_cast<size_t>(py) * w + px]);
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
