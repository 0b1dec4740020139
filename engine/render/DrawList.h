#pragma once
// Triangles for one frame, batched by texture and blending. Renderers append quads in
// world units (through the camera) or in screen pixels (y up); the list turns them into
// SDL geometry calls. Buffers keep their capacity across frames.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

enum class BlendMode { Normal, Additive };

// Laid out exactly like SDL_Vertex (checked where it is handed to SDL).
struct Vertex {
    float x, y;  // screen pixels, y down (SDL's space)
    std::uint8_t r, g, b, a;
    float u, v;
};

class DrawList {
public:
    void Begin(SDL_Renderer* renderer, float screenWidth, float screenHeight, Vec2 cameraCenter,
               float pixelsPerUnit);
    // A textured quad: corners in the quad's local space (bottom-left, top-right) placed by
    // `world`; uv of the bottom-left and top-right corners; texture null = plain colour.
    void Quad(SDL_Texture* texture, BlendMode blend, const Affine& world, Vec2 min, Vec2 max, Vec2 uvMin,
              Vec2 uvMax, Color color);
    // The same in screen pixels (y up), for interface drawing.
    void ScreenQuad(SDL_Texture* texture, BlendMode blend, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
                    Color color);
    // Free triangles; points in world units or screen pixels (y up).
    void Triangle(SDL_Texture* texture, BlendMode blend, const Vec2 p[3], const Vec2 uv[3], const Color c[3],
                  bool screenSpace);
    // An axis-aligned rectangle in screen pixels (y up). On the software renderer it is a fill
    // or a copy, far cheaper than two rasterised triangles; elsewhere it is a quad.
    void ScreenRect(SDL_Texture* texture, BlendMode blend, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
                    Color color);
    // A picture copied 1:1 to whole pixels (y down): the software renderer's fast path.
    // An opaque picture is copied without blending.
    void PixelRect(SDL_Texture* texture, BlendMode blend, float left, float top, float w, float h,
                   Color color, bool opaque = false);
    void Flush();
    // True on renderers that blit unscaled pictures much faster than scaled ones.
    bool PixelExact() const { return pixelExact_; }
    int Frame() const { return frame_; }
    float ScreenHeight() const { return height_; }

    Vec2 WorldToScreen(Vec2 world) const;  // y down
    float PixelsPerUnit() const { return ppu_; }
    int DrawCalls() const { return drawCalls_; }

private:
    void Use(SDL_Texture* texture, BlendMode blend);
    void Push(float x, float y, Color c, float u, float v);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::Normal;
    float width_ = 0, height_ = 0, ppu_ = 1;
    Vec2 center_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
    bool pixelExact_ = false;
    int frame_ = 0;
};

}  // namespace eng
