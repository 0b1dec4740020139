#pragma once
// A picture on the renderer. Besides the picture itself a texture can make a white
// silhouette of itself (same alpha), which the renderer uses to tint sprites toward a flash
// colour.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

class Texture {
public:
    Texture(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG through SDL file access (the APK on Android). Null with a log line on failure.
    static std::unique_ptr<Texture> LoadPng(SDL_Renderer* renderer, const std::string& path);
    // Straight-alpha RGBA pixels, row by row.
    static std::unique_ptr<Texture> FromPixels(SDL_Renderer* renderer, int width, int height,
                                               const std::uint32_t* rgba);

    // A software renderer blits 1:1 copies far faster than it scales: such renderers keep the
    // pixels so that sprites can be resampled once to their on-screen size.
    static bool PixelExactRenderer(SDL_Renderer* renderer);
    bool HasPixels() const { return !pixels_.empty(); }
    // Straight-alpha RGBA of a kept pixel (bytes R, G, B, A); only where HasPixels().
    std::uint32_t PixelAt(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    // Every pixel fully opaque (known for textures made from pixels): copies need no blending.
    bool Opaque() const { return opaque_; }
    // The rectangle (x, y, w, h; y down) resampled to width x height by area averaging.
    std::unique_ptr<Texture> Resampled(int x, int y, int w, int h, int width, int height) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Texture* Handle() const { return texture_; }
    // White with the picture's alpha; the picture itself when it could not be made.
    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Texture* Silhouette() const { return silhouette_ ? silhouette_ : texture_; }

private:
    void MakeSilhouette(const std::uint32_t* rgba);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    SDL_Texture* silhouette_ = nullptr;
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
    bool opaque_ = false;
};

}  // namespace eng
