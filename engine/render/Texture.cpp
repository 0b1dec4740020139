#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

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
