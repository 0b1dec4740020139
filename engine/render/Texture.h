#pragma once
// A picture on the renderer. The texture keeps no copy of its pixels: what needs them later
// (a sprite resampled to its size on screen, a hit-flash silhouette) reads them back from the
// renderer once, so an atlas is held only by the renderer after loading. An atlas page can
// also be read from its file only when first needed and given back when no longer shown.
#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

// A rectangle of a picture's pixels, y down.
struct PixelArea {
    int x, y, w, h;
};

class Texture {
public:
    Texture(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a picture (PNG or QOI) through SDL file access (the APK on Android). Null with a log
    // line on failure.
    static std::unique_ptr<Texture> LoadImage(SDL_Renderer* renderer, const std::string& path);
    // The same in two steps, so that large pictures can be decoded side by side: decoding is
    // safe on any thread (pixels in `format`, see NativeFormat), making the texture only on the
    // renderer's. At most two copies of the picture exist at any moment.
    struct Decoded {
        SDL_Surface* surface = nullptr;
        std::uint32_t format = 0;  // the layout of the surface's pixels (SDL_PIXELFORMAT_*)
        bool opaque = false;
        std::string error;
        Decoded() = default;
        Decoded(Decoded&& o) noexcept
            : surface(o.surface), format(o.format), opaque(o.opaque), error(std::move(o.error)) {
            o.surface = nullptr;
        }
        Decoded& operator=(Decoded&&) = delete;
        ~Decoded();
    };
    static Decoded DecodeImage(const std::string& path, std::uint32_t format);
    static std::unique_ptr<Texture> FromDecoded(SDL_Renderer* renderer, Decoded& decoded);
    // A picture read from its file the first time it is drawn from or its pixels are asked for
    // (an atlas page), whose pixels can be given back and read again when next needed. Its size
    // is known before any pixel is read, so the sprites on it lay out at once.
    static std::unique_ptr<Texture> OnDemand(SDL_Renderer* renderer, std::string path, int width, int height);
    bool Resident() const { return texture_ != nullptr; }
    // Reads the file now unless the pixels are here. False with a log line when the file is
    // missing, broken or of another size; the texture then draws nothing and is not read
    // again until it is released.
    bool MakeResident() const;
    // The same with a picture decoded beforehand (DecodeImage, possibly on another thread).
    bool Adopt(Decoded& decoded) const;
    // Starts decoding the file on another thread and returns; the texture is made from it when
    // first needed (MakeResident waits for the decoding then) or by AdoptIfRead. Nothing when the
    // pixels are here or already being read.
    void ReadAhead() const;
    // Makes the texture from a finished read-ahead without waiting; true when it did.
    bool AdoptIfRead() const;
    // Gives the pixels back (a texture read from a file only) and forgets a failed read.
    void Release();
    const std::string& Path() const { return path_; }
    // Set by every Handle() call: the atlas tells pages in use from idle ones by it.
    bool TakeUsed() const {
        const bool was = used_;
        used_ = false;
        return was;
    }

    // Straight-alpha RGBA pixels, row by row (`pitch` bytes apart; 0: tightly packed).
    static std::unique_ptr<Texture> FromPixels(SDL_Renderer* renderer, int width, int height,
                                               const std::uint32_t* rgba, int pitch = 0);

    // One rectangle of a texture placed on a picture being composed (pixels, y down).
    struct Piece {
        const Texture* texture;
        int srcX, srcY, srcW, srcH;
        float left, top, width, height;
    };
    // The pieces drawn back to front with "over" blending onto an opaque black picture of
    // width x height, done once by the renderer itself; null with a log line on failure.
    static std::unique_ptr<Texture> Compose(SDL_Renderer* renderer, int width, int height,
                                            std::span<const Piece> pieces);

    // A software renderer blits 1:1 copies far faster than it scales: there sprites are
    // resampled once to their on-screen size.
    static bool PixelExactRenderer(SDL_Renderer* renderer);
    // The pixel layout pictures are kept in on this renderer (SDL_PIXELFORMAT_*).
    static std::uint32_t NativeFormat(SDL_Renderer* renderer);
    // Straight-alpha RGBA pixels (rows `pitch` bytes apart; 0: tightly packed) in that layout:
    // `rgba` itself where it is RGBA, else converted into `out` (tightly packed).
    static const std::uint32_t* InNativeFormat(SDL_Renderer* renderer, int width, int height,
                                               const std::uint32_t* rgba, int pitch,
                                               std::vector<std::uint32_t>& out);
    // Straight-alpha RGBA (bytes R, G, B, A) of the rectangle (x, y, w, h; y down), read back
    // from the renderer. False with a log line when it cannot.
    bool ReadPixels(int x, int y, int w, int h, std::vector<std::uint32_t>& rgba) const;
    // Every pixel fully opaque (known for textures made from pixels): copies need no blending.
    bool Opaque() const { return opaque_; }
    // For a big, mostly transparent copy made by Resampled (a layer of stars): the rectangles
    // outside which every pixel is transparent, so that it is drawn as those alone. Empty when
    // the picture is better drawn whole.
    const std::vector<PixelArea>& VisibleAreas() const { return visibleAreas_; }
    // The rectangle (x, y, w, h; y down) resampled to width x height by area averaging.
    std::unique_ptr<Texture> Resampled(int x, int y, int w, int h, int width, int height) const;
    // The rectangle as a white picture with its alpha (for tinting toward a flash colour).
    std::unique_ptr<Texture> Silhouette(int x, int y, int w, int h) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The renderer's texture; for a texture read on demand, the file is read now if needed (null
    // when it cannot be).
    SDL_Texture* Handle() const {
        used_ = true;
        if (!texture_ && !path_.empty() && !failed_) MakeResident();
        return texture_;
    }
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    static std::unique_ptr<Texture> Make(SDL_Renderer* renderer, int width, int height, const void* pixels,
                                         int pitch, std::uint32_t format);

    static SDL_Texture* Create(SDL_Renderer* renderer, int width, int height, const void* pixels, int pitch,
                               std::uint32_t format);

    SDL_Renderer* renderer_;
    mutable SDL_Texture* texture_;
    int width_, height_;
    mutable bool opaque_ = false;
    std::string path_;                      // the file behind a texture read on demand
    mutable std::future<Decoded> reading_;  // a read-ahead not adopted yet
    mutable bool failed_ = false;           // its last read failed
    mutable bool used_ = false;
    std::vector<PixelArea> visibleAreas_;
};

}  // namespace eng
