#include "engine/render/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/Texture.h"

namespace eng {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); }
}  // namespace

void DrawList::Begin(SDL_Renderer* renderer, float screenWidth, float screenHeight, Vec2 cameraCenter,
                     float pixelsPerUnit) {
    renderer_ = renderer;
    width_ = screenWidth;
    height_ = screenHeight;
    center_ = cameraCenter;
    ppu_ = pixelsPerUnit;
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
    drawCalls_ = 0;
    pixelExact_ = Texture::PixelExactRenderer(renderer);
    ++frame_;
}

void DrawList::ScreenRect(SDL_Texture* texture, BlendMode blend, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
                          Color color) {
    if (!pixelExact_) {
        ScreenQuad(texture, blend, min, max, uvMin, uvMax, color);
        return;
    }
    Flush();
    texture_ = nullptr;
    const SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_FRect dst{min.x, height_ - max.y, max.x - min.x, max.y - min.y};
    if (!texture) {
        // An opaque fill needs no blending: a plain fill is many times faster.
        const bool opaque = blend == BlendMode::Normal && color.a >= 1;
        SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : mode);
        SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
        SDL_RenderFillRectF(renderer_, &dst);
    } else {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // uv y runs down the picture; the rectangle's min is its bottom edge.
        const float u0 = std::min(uvMin.x, uvMax.x), u1 = std::max(uvMin.x, uvMax.x);
        const float v0 = std::min(uvMin.y, uvMax.y), v1 = std::max(uvMin.y, uvMax.y);
        SDL_Rect src{static_cast<int>(u0 * tw + 0.5f), static_cast<int>(v0 * th + 0.5f),
                     static_cast<int>((u1 - u0) * tw + 0.5f), static_cast<int>((v1 - v0) * th + 0.5f)};
        const int flip =
            (uvMin.x > uvMax.x ? SDL_FLIP_HORIZONTAL : 0) | (uvMin.y < uvMax.y ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureBlendMode(texture, mode);
        SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
        SDL_SetTextureAlphaMod(texture, Byte(color.a));
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    ++drawCalls_;
}

void DrawList::PixelRect(SDL_Texture* texture, BlendMode blend, float left, float top, float w, float h,
                         Color color, bool opaque) {
    // A straight copy: SDL's software renderer blits it without scaling or rasterising.
    Flush();
    texture_ = nullptr;
    const bool plain = opaque && blend == BlendMode::Normal && color.a >= 1;
    SDL_SetTextureBlendMode(texture, plain                          ? SDL_BLENDMODE_NONE
                                     : blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                                                    : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
    SDL_FRect dst{left, top, w, h};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    ++drawCalls_;
}

Vec2 DrawList::WorldToScreen(Vec2 w) const {
    return {width_ * 0.5f + (w.x - center_.x) * ppu_, height_ * 0.5f - (w.y - center_.y) * ppu_};
}

void DrawList::Use(SDL_Texture* texture, BlendMode blend) {
    if (texture == texture_ && blend == blend_) return;
    Flush();
    texture_ = texture;
    blend_ = blend;
}

void DrawList::Push(float x, float y, Color c, float u, float v) {
    vertices_.push_back({x, y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a), u, v});
}

void DrawList::Quad(SDL_Texture* texture, BlendMode blend, const Affine& world, Vec2 min, Vec2 max,
                    Vec2 uvMin, Vec2 uvMax, Color color) {
    Use(texture, blend);
    const int base = static_cast<int>(vertices_.size());
    const Vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    const Vec2 uvs[4] = {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
    for (int i = 0; i < 4; ++i) {
        Vec2 s = WorldToScreen(world.Apply(corners[i]));
        Push(s.x, s.y, color, uvs[i].x, uvs[i].y);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void DrawList::ScreenQuad(SDL_Texture* texture, BlendMode blend, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
                          Color color) {
    Use(texture, blend);
    const int base = static_cast<int>(vertices_.size());
    Push(min.x, height_ - min.y, color, uvMin.x, uvMin.y);
    Push(max.x, height_ - min.y, color, uvMax.x, uvMin.y);
    Push(max.x, height_ - max.y, color, uvMax.x, uvMax.y);
    Push(min.x, height_ - max.y, color, uvMin.x, uvMax.y);
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void DrawList::Triangle(SDL_Texture* texture, BlendMode blend, const Vec2 p[3], const Vec2 uv[3],
                        const Color c[3], bool screenSpace) {
    Use(texture, blend);
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 3; ++i) {
        Vec2 s = screenSpace ? Vec2{p[i].x, height_ - p[i].y} : WorldToScreen(p[i]);
        Push(s.x, s.y, c[i], uv[i].x, uv[i].y);
        indices_.push_back(base + i);
    }
}

void DrawList::Flush() {
    if (indices_.empty()) return;
    SDL_Texture* t = texture_;
    if (t)
        SDL_SetTextureBlendMode(t, blend_ == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    else
        SDL_SetRenderDrawBlendMode(renderer_,
                                   blend_ == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                       static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace eng
