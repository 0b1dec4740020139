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

namespace {

bool AllOpaque(int width, int height, const std::uint32_t* rgba, int pitch) {
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(rgba) + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

}  // namespace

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
    // At most two copies of the picture at any moment: the decoded one and the next.
    const std::uint32_t native = NativeFormat(renderer);
    bool opaque = false;
    for (const std::uint32_t format : {static_cast<std::uint32_t>(SDL_PIXELFORMAT_RGBA32), native}) {
        if (format == SDL_PIXELFORMAT_RGBA32 && loaded->format->format == SDL_PIXELFORMAT_RGBA32)
            opaque = AllOpaque(loaded->w, loaded->h, static_cast<const std::uint32_t*>(loaded->pixels),
                               loaded->pitch);
        if (loaded->format->format == format) continue;
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, format, 0);
        SDL_FreeSurface(loaded);
        loaded = converted;
        if (!loaded) {
            Log::Error("render: cannot convert " + path + ": " + SDL_GetError());
            return nullptr;
        }
        if (format == SDL_PIXELFORMAT_RGBA32)
            opaque = AllOpaque(loaded->w, loaded->h, static_cast<const std::uint32_t*>(loaded->pixels),
                               loaded->pitch);
    }
    auto texture = Make(renderer, loaded->w, loaded->h, loaded->pixels, loaded->pitch, native);
    SDL_FreeSurface(loaded);
    if (texture) texture->opaque_ = opaque;
    return texture;
}

std::unique_ptr<Texture> Texture::Make(SDL_Renderer* renderer, int width, int height, const void* pixels,
                                       int pitch, std::uint32_t format) {
    SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        Log::Error(std::string("render: cannot create texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (pixels) SDL_UpdateTexture(t, nullptr, pixels, pitch);
    return std::make_unique<Texture>(renderer, t, width, height);
}

std::unique_ptr<Texture> Texture::FromPixels(SDL_Renderer* renderer, int width, int height,
                                             const std::uint32_t* rgba, int pitch) {
    const std::uint32_t format = NativeFormat(renderer);
    if (pitch == 0) pitch = width * 4;
    std::vector<std::uint32_t> native;
    const void* pixels = rgba;
    if (rgba && format != SDL_PIXELFORMAT_RGBA32) {
        native.resize(static_cast<size_t>(width) * height);
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, format, native.data(),
                          width * 4);
        pixels = native.data();
    }
    auto texture = Make(renderer, width, height, pixels, pixels == rgba ? pitch : width * 4, format);
    if (texture && rgba) texture->opaque_ = AllOpaque(width, height, rgba, pitch);
    return texture;
}

std::uint32_t Texture::NativeFormat(SDL_Renderer* renderer) {
    // SDL's software renderer blends into the window's own pixels; a picture in another layout
    // is converted pixel by pixel on every copy, many times slower than a same-layout blend.
    SDL_Window* window = PixelExactRenderer(renderer) ? SDL_RenderGetWindow(renderer) : nullptr;
    const Uint32 windowFormat = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (windowFormat == SDL_PIXELFORMAT_UNKNOWN ||
        !SDL_PixelFormatEnumToMasks(windowFormat, &bpp, &r, &g, &b, &a) ||
        SDL_BYTESPERPIXEL(windowFormat) != 4)
        return SDL_PIXELFORMAT_RGBA32;
    // The same layout with the spare byte as alpha (the window itself has none).
    const Uint32 withAlpha = SDL_MasksToPixelFormatEnum(32, r, g, b, a ? a : ~(r | g | b));
    return withAlpha != SDL_PIXELFORMAT_UNKNOWN ? withAlpha : Uint32{SDL_PIXELFORMAT_RGBA32};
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
        target_ =
            SDL_CreateTexture(renderer, Texture::NativeFormat(renderer), SDL_TEXTUREACCESS_TARGET, w, h);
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
