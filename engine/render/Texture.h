#pragma once
// A picture on the renderer. Besides the picture itself a texture can make a white
// silhouette of itself (same alpha), which the renderer uses to tint sprites toward a flash
// colour.
#include <cstdint>
#include <memory>
#include <string>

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

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Texture* Handle() const { return texture_; }
    // White with the picture's alpha; the picture itself when it could not be made.
    SDL_Texture* Silhouette() const { return silhouette_ ? silhouette_ : texture_; }

private:
    void MakeSilhouette(const std::uint32_t* rgba);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    SDL_Texture* silhouette_ = nullptr;
    int width_, height_;
};

}  // namespace eng
