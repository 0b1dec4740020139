/*
 * Copies a rectangle of the rendered picture into a streaming texture and puts parts of it back on
 * request. Keep has to succeed before Restore does anything, and the texture is reused as long as
 * the renderer and the size stay the same. A failed lock or read-back sets failed_, which Release
 * does not reset, so Keep then refuses for the rest of the object's life.
 */
#include "engine/render/KeptPixels.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace eng {

KeptPixels::~KeptPixels() { Release(); }

void KeptPixels::Release() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    renderer_ = nullptr;
    width_ = height_ = 0;
    kept_ = false;
}

bool KeptPixels::Keep(SDL_Renderer* renderer, const PixelBox& box, size_t commands) {
    // Cleared first, so that each early return below leaves nothing kept.
    kept_ = false;
    if (box.Empty() || failed_) return false;
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    if (renderer != renderer_ || w != width_ || h != height_) {
        Release();
        // The screen's own layout: reading back and copying again are then plain row copies.
        texture_ =
            SDL_CreateTexture(renderer, Texture::NativeFormat(renderer), SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture_) {
            Log::Warning(std::string("render: cannot keep a picture of ") + std::to_string(w) + "x" +
                         std::to_string(h) + ": " + SDL_GetError());
            return false;
        }
        // Without blending, the copy replaces the pixels on screen instead of mixing with them.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        renderer_ = renderer;
        width_ = w;
        height_ = h;
    }
    void* pixels = nullptr;
    int pitch = 0;
    Uint32 format = 0;
    if (SDL_QueryTexture(texture_, &format, nullptr, nullptr, nullptr) != 0 ||
        SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) {
        failed_ = true;
        return false;
    }
    const SDL_Rect r{box.x0, box.y0, w, h};
    const bool read = SDL_RenderReadPixels(renderer, &r, format, pixels, pitch) == 0;
    // Unlocked before the result is looked at, so a failed read does not leave the texture locked.
    SDL_UnlockTexture(texture_);
    if (!read) {
        failed_ = true;
        Log::Warning(std::string("render: cannot read the screen back: ") + SDL_GetError());
        return false;
    }
    box_ = box;
    commands_ = commands;
    uses_ = 0;
    kept_ = true;
    return true;
}

void KeptPixels::Restore(const PixelBox& box) {
    if (!Covers(box)) return;
    ++uses_;
    // The source is relative to the kept box, the target to the screen: with a box kept from (100,
    // 50), restoring (120, 60) to (150, 90) reads 30x30 pixels at (20, 10).
    const SDL_Rect src{box.x0 - box_.x0, box.y0 - box_.y0, box.x1 - box.x0, box.y1 - box.y0};
    const SDL_Rect dst{box.x0, box.y0, src.w, src.h};
    SDL_RenderCopy(renderer_, texture_, &src, &dst);
}

}  // namespace eng
