#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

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

// RGBA32 to a layout with the same bytes in another order, pixel by pixel in place, so no
// second copy of a large picture is made.
bool SwizzleInPlace(SDL_Surface* surface, std::uint32_t format) {
    int bpp = 0;
    Uint32 masks[4] = {};
    if (SDL_BYTESPERPIXEL(format) != 4 ||
        !SDL_PixelFormatEnumToMasks(format, &bpp, &masks[0], &masks[1], &masks[2], &masks[3]))
        return false;
    int shift[4];
    for (int k = 0; k < 4; ++k) {
        if (masks[k] == 0) masks[k] = ~(masks[0] | masks[1] | masks[2]);  // the spare byte holds alpha
        shift[k] = 0;
        while (shift[k] < 32 && ((masks[k] >> shift[k]) & 0xff) != 0xff) shift[k] += 8;
        if (shift[k] >= 32 || (masks[k] >> shift[k]) != 0xff) return false;
    }
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const auto* c = reinterpret_cast<const std::uint8_t*>(&row[x]);
            row[x] = (Uint32{c[0]} << shift[0]) | (Uint32{c[1]} << shift[1]) | (Uint32{c[2]} << shift[2]) |
                     (Uint32{c[3]} << shift[3]);
        }
    }
    return true;  // the surface's own format still says RGBA32 (SDL shares it): see Decoded::format
}

}  // namespace

Texture::Decoded::~Decoded() {
    if (surface) SDL_FreeSurface(surface);
}

Texture::Decoded Texture::DecodeImage(const std::string& path, std::uint32_t format) {
    Decoded out;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        out.error = "render: cannot open " + path + ": " + SDL_GetError();
        return out;
    }
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) {
        out.error = "render: cannot decode " + path + ": " + IMG_GetError();
        return out;
    }
    // PNG and QOI pictures with alpha decode as RGBA already; other layouts pay for one converted
    // copy.
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        loaded = rgba;
        if (!loaded) {
            out.error = "render: cannot convert " + path + ": " + SDL_GetError();
            return out;
        }
    }
    out.opaque =
        AllOpaque(loaded->w, loaded->h, static_cast<const std::uint32_t*>(loaded->pixels), loaded->pitch);
    out.format = SDL_PIXELFORMAT_RGBA32;
    if (format != SDL_PIXELFORMAT_RGBA32 && SwizzleInPlace(loaded, format)) {
        out.format = format;
    } else if (format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, format, 0);
        SDL_FreeSurface(loaded);
        loaded = converted;
        if (!loaded) {
            out.error = "render: cannot convert " + path + ": " + SDL_GetError();
            return out;
        }
        out.format = format;
    }
    out.surface = loaded;
    return out;
}

std::unique_ptr<Texture> Texture::FromDecoded(SDL_Renderer* renderer, Decoded& decoded) {
    if (!decoded.surface) {
        Log::Error(decoded.error);
        return nullptr;
    }
    SDL_Surface* s = decoded.surface;
    auto texture = Make(renderer, s->w, s->h, s->pixels, s->pitch, decoded.format);
    SDL_FreeSurface(s);
    decoded.surface = nullptr;
    if (texture) texture->opaque_ = decoded.opaque;
    return texture;
}

std::unique_ptr<Texture> Texture::LoadImage(SDL_Renderer* renderer, const std::string& path) {
    Decoded decoded = DecodeImage(path, NativeFormat(renderer));
    return FromDecoded(renderer, decoded);
}

SDL_Texture* Texture::Create(SDL_Renderer* renderer, int width, int height, const void* pixels, int pitch,
                             std::uint32_t format) {
    SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        Log::Error(std::string("render: cannot create texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (pixels) SDL_UpdateTexture(t, nullptr, pixels, pitch);
    DrawList::Changed(t);  // it may have the address of one drawn before
    return t;
}

std::unique_ptr<Texture> Texture::Make(SDL_Renderer* renderer, int width, int height, const void* pixels,
                                       int pitch, std::uint32_t format) {
    SDL_Texture* t = Create(renderer, width, height, pixels, pitch, format);
    return t ? std::make_unique<Texture>(renderer, t, width, height) : nullptr;
}

std::unique_ptr<Texture> Texture::OnDemand(SDL_Renderer* renderer, std::string path, int width, int height) {
    auto texture = std::make_unique<Texture>(renderer, nullptr, width, height);
    texture->path_ = std::move(path);
    return texture;
}

bool Texture::MakeResident() const {
    if (texture_) return true;
    if (path_.empty()) return false;
    if (reading_.valid()) {
        Decoded decoded = reading_.get();
        return Adopt(decoded);
    }
    // Read where it is used: that frame waits for the file (the game reads ahead what it knows).
    Log::Info("render: reading " + path_ + " when first needed");
    Decoded decoded = DecodeImage(path_, NativeFormat(renderer_));
    return Adopt(decoded);
}

void Texture::ReadAhead() const {
    if (texture_ || path_.empty() || reading_.valid()) return;
    failed_ = false;
    reading_ = std::async(std::launch::async, DecodeImage, path_, NativeFormat(renderer_));
}

bool Texture::AdoptIfRead() const {
    if (!reading_.valid() || reading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    MakeResident();
    return true;
}

bool Texture::Adopt(Decoded& decoded) const {
    if (texture_) return true;
    failed_ = true;
    if (!decoded.surface) {
        Log::Error(decoded.error);
        return false;
    }
    SDL_Surface* s = decoded.surface;
    if (s->w != width_ || s->h != height_) {
        Log::Error("render: " + path_ + " is " + std::to_string(s->w) + " x " + std::to_string(s->h) +
                   " pixels, not the " + std::to_string(width_) + " x " + std::to_string(height_) +
                   " expected");
    } else {
        texture_ = Create(renderer_, s->w, s->h, s->pixels, s->pitch, decoded.format);
        opaque_ = decoded.opaque;
    }
    SDL_FreeSurface(s);
    decoded.surface = nullptr;
    failed_ = texture_ == nullptr;
    return !failed_;
}

void Texture::Release() {
    if (path_.empty()) return;
    if (reading_.valid()) reading_ = {};  // waits for the decoding to end, then drops it
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    failed_ = false;
}

std::unique_ptr<Texture> Texture::FromPixels(SDL_Renderer* renderer, int width, int height,
                                             const std::uint32_t* rgba, int pitch) {
    if (pitch == 0) pitch = width * 4;
    std::vector<std::uint32_t> native;
    const std::uint32_t* pixels =
        rgba ? InNativeFormat(renderer, width, height, rgba, pitch, native) : nullptr;
    auto texture =
        Make(renderer, width, height, pixels, pixels == rgba ? pitch : width * 4, NativeFormat(renderer));
    if (texture && rgba) texture->opaque_ = AllOpaque(width, height, rgba, pitch);
    return texture;
}

const std::uint32_t* Texture::InNativeFormat(SDL_Renderer* renderer, int width, int height,
                                             const std::uint32_t* rgba, int pitch,
                                             std::vector<std::uint32_t>& out) {
    const std::uint32_t format = NativeFormat(renderer);
    if (pitch == 0) pitch = width * 4;
    if (format == SDL_PIXELFORMAT_RGBA32) return rgba;
    out.resize(static_cast<size_t>(width) * height);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, format, out.data(), width * 4);
    return out.data();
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
    SDL_Texture* source = Handle();
    if (!source) return false;
    PictureTarget canvas(renderer_, w, h);
    if (!canvas.Ok()) return false;
    canvas.Copy(source, SDL_BLENDMODE_NONE, SDL_Rect{x, y, w, h}, nullptr);
    return canvas.Read(rgba);
}

std::unique_ptr<Texture> Texture::Compose(SDL_Renderer* renderer, int width, int height,
                                          std::span<const Piece> pieces) {
    std::vector<std::uint32_t> pixels;
    // Pages read on demand are read before drawing into the picture starts.
    for (const Piece& p : pieces)
        if (!p.texture->Handle()) return nullptr;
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

namespace {

// Which source pixels cover each output pixel along one axis, and by how much (area weights).
struct AreaWeights {
    std::vector<int> first, count;
    std::vector<float> weight;  // count[i] entries for output i, one after another

    void Fill(int source, int output) {
        first.assign(static_cast<size_t>(output), 0);
        count.assign(static_cast<size_t>(output), 0);
        weight.clear();
        const double step = static_cast<double>(source) / output;
        weight.reserve(static_cast<size_t>(output) * (static_cast<size_t>(step) + 2));
        for (int o = 0; o < output; ++o) {
            const double a = o * step, b = a + step;
            first[o] = static_cast<int>(a);
            for (int p = first[o]; p < b && p < source; ++p) {
                const double wgt = std::min<double>(p + 1, b) - std::max<double>(p, a);
                if (wgt <= 0) continue;
                weight.push_back(static_cast<float>(wgt / step));
                ++count[o];
            }
        }
    }
};

// A pixel's four channels (R, G, B, A) added and scaled as one vector.
typedef float Channels __attribute__((vector_size(16)));
typedef std::uint8_t PixelBytes __attribute__((vector_size(4)));
typedef std::int32_t Rounded __attribute__((vector_size(16)));

Channels ChannelsOf(std::uint32_t rgba) {
    PixelBytes bytes;
    std::memcpy(&bytes, &rgba, 4);
    return __builtin_convertvector(bytes, Channels);
}

// Rounded to the nearest byte, out-of-range values clamped.
std::uint32_t PixelOf(Channels c) {
    Rounded r = __builtin_convertvector(c + 0.5f, Rounded);
    r = r > 255 ? 255 : r;
    r = r < 0 ? 0 : r;
    const PixelBytes bytes = __builtin_convertvector(r, PixelBytes);
    std::uint32_t pixel;
    std::memcpy(&pixel, &bytes, 4);
    return pixel;
}

// What a resample works in, kept from one to the next (one set per thread): a sprite seen at a
// new size on screen is copied during play, and its copy should not allocate more than itself.
struct ResampleScratch {
    std::vector<std::uint32_t> source, result;
    AreaWeights across, down;
    std::vector<float> rows, acc;
    std::vector<int> rowHeld;
};

// The visible tiles of a big picture, a row's neighbours joined, when they cover at most half of
// it; none otherwise (drawing it whole is then as cheap).
std::vector<PixelArea> VisibleAreasOf(int width, int height, const std::uint32_t* rgba) {
    constexpr int Tile = 32, Smallest = 256 * 256;
    std::vector<PixelArea> areas;
    if (static_cast<long>(width) * height < Smallest) return areas;
    long covered = 0;
    for (int ty = 0; ty < height; ty += Tile) {
        const int th = std::min(Tile, height - ty);
        bool open = false;
        for (int tx = 0; tx < width; tx += Tile) {
            const int tw = std::min(Tile, width - tx);
            bool visible = false;
            for (int y = ty; y < ty + th && !visible; ++y)
                for (int x = tx; x < tx + tw; ++x)
                    if (reinterpret_cast<const std::uint8_t*>(&rgba[static_cast<size_t>(y) * width + x])[3]) {
                        visible = true;
                        break;
                    }
            if (visible && open) {
                areas.back().w += tw;
            } else if (visible) {
                areas.push_back({tx, ty, tw, th});
            }
            open = visible;
            covered += visible ? static_cast<long>(tw) * th : 0;
        }
    }
    if (covered * 2 > static_cast<long>(width) * height) areas.clear();
    return areas;
}

}  // namespace

std::unique_ptr<Texture> Texture::Resampled(int x, int y, int w, int h, int width, int height) const {
    if (width <= 0 || height <= 0) return nullptr;
    thread_local ResampleScratch scratch;
    std::vector<std::uint32_t>& source = scratch.source;
    if (!ReadPixels(x, y, w, h, source)) return nullptr;
    // Area averaging of premultiplied colour (so edges do not darken), one axis at a time. The
    // rows resampled across are kept only as long as the output rows need them (a few), so a
    // full-screen picture costs no large buffer in between.
    AreaWeights& across = scratch.across;
    AreaWeights& down = scratch.down;
    across.Fill(w, width);
    down.Fill(h, height);
    int window = 1;
    for (int c : down.count) window = std::max(window, c);
    std::vector<float>& rows = scratch.rows;
    rows.resize(static_cast<size_t>(window) * width * 4);
    std::vector<int>& rowHeld = scratch.rowHeld;
    rowHeld.assign(static_cast<size_t>(window), -1);
    auto acrossRow = [&](int py) -> const Channels* {
        auto* out = reinterpret_cast<Channels*>(&rows[static_cast<size_t>(py % window) * width * 4]);
        if (rowHeld[static_cast<size_t>(py % window)] == py) return out;
        rowHeld[static_cast<size_t>(py % window)] = py;
        const std::uint32_t* in = &source[static_cast<size_t>(py) * w];
        const float* wgt = across.weight.data();
        for (int ox = 0; ox < width; ++ox) {
            Channels acc = {0, 0, 0, 0};
            for (int k = 0; k < across.count[ox]; ++k) {
                const Channels c = ChannelsOf(in[across.first[ox] + k]);
                const float a = c[3] * wgt[k];
                acc += c * Channels{a, a, a, wgt[k]};
            }
            wgt += across.count[ox];
            out[ox] = acc;
        }
        return out;
    };
    std::vector<std::uint32_t>& result = scratch.result;
    result.resize(static_cast<size_t>(width) * height);
    const float* wgt = down.weight.data();
    std::vector<float>& acc = scratch.acc;
    acc.resize(static_cast<size_t>(width) * 4);
    for (int oy = 0; oy < height; ++oy) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        auto* sum = reinterpret_cast<Channels*>(acc.data());
        for (int k = 0; k < down.count[oy]; ++k) {
            const Channels* row = acrossRow(down.first[oy] + k);
            const float weight = wgt[k];
            for (int ox = 0; ox < width; ++ox) sum[ox] += row[ox] * weight;
        }
        wgt += down.count[oy];
        std::uint32_t* out = &result[static_cast<size_t>(oy) * width];
        for (int ox = 0; ox < width; ++ox) {
            const float a = sum[ox][3];  // alpha x 255
            const float unpremultiply = a > 0 ? 1.0f / a : 0.0f;
            out[ox] = PixelOf(sum[ox] * Channels{unpremultiply, unpremultiply, unpremultiply, 1.0f});
        }
    }
    std::unique_ptr<Texture> copy = FromPixels(renderer_, width, height, result.data());
    if (copy) copy->visibleAreas_ = VisibleAreasOf(width, height, result.data());
    // A copy of a big picture (a whole screen) gives its working memory back.
    constexpr size_t KeptPixels = 128 * 128;
    if (source.capacity() > KeptPixels || result.capacity() > KeptPixels) scratch = ResampleScratch{};
    return copy;
}

}  // namespace eng
