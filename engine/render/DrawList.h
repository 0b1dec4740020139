#pragma once
// Triangles and copies for one frame, batched by texture and blending. Renderers append quads
// in world units (through the camera) or in screen pixels (y up); the list records them as
// commands and hands them to SDL only at the end of the frame. Keeping the last frame's
// commands lets the end of the frame tell what changed on screen: a frame like the last one is
// not drawn again at all, and on a renderer that keeps its picture between frames (software)
// only the rectangles where commands differ are drawn again, so a still menu with one glowing
// button costs the glow's area rather than the whole screen. Buffers keep their capacity
// across frames.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/KeptPixels.h"
#include "engine/render/PixelBox.h"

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

struct PixelArea;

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
    // An opaque picture is copied without blending. With `part`, only that rectangle of the
    // texture (its size is w x h).
    void PixelRect(SDL_Texture* texture, BlendMode blend, float left, float top, float w, float h,
                   Color color, bool opaque = false, const PixelArea* part = nullptr);
    // Closes the batch being filled (the commands stay recorded until the frame is drawn).
    void Flush();

    // What the end of the frame does with the recorded commands.
    enum class Redraw {
        None,     // the same as the last frame: the picture on screen is already right
        Partial,  // only Damage() was drawn again
        Full,     // cleared and drawn
    };
    // Draws the frame: cleared to `background`, or only where it changed since the last frame
    // when `keepsPicture` (the renderer still holds the last frame's pixels, 1:1) and nothing
    // forces a full frame (`full`: first frame, a screenshot, a window uncovered or resized).
    Redraw Draw(Color background, bool keepsPicture, bool full);
    // The last frame's commands drawn again, cleared and whole (to check a partial frame).
    void DrawLastAgainWhole(Color background);
    // Where the last Draw drew again when it was Partial (at most a few rectangles).
    const std::vector<PixelBox>& Damage() const { return damage_; }
    // The pictures kept under rectangles drawn again frame after frame (see KeptPixels), and
    // how many commands the last frame replayed.
    int KeptCount() const;
    const KeptPixels& Kept(int i) const { return kept_[static_cast<size_t>(i)]; }
    int Replayed() const { return replayed_; }

    // A texture's pixels were made or changed: commands that use it count as changed in the next
    // frame even when they look the same (a text redrawn into its picture, an address reused).
    static void Changed(SDL_Texture* texture);

    // True on renderers that blit unscaled pictures much faster than scaled ones.
    bool PixelExact() const { return pixelExact_; }
    int Frame() const { return frame_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    float ScreenWidth() const { return width_; }
    float ScreenHeight() const { return height_; }

    Vec2 WorldToScreen(Vec2 world) const;  // y down
    float PixelsPerUnit() const { return ppu_; }
    // Commands the frame is made of (batches, fills and copies).
    int DrawCalls() const { return drawCalls_; }

private:
    enum class Kind : std::uint8_t { Geometry, Fill, Copy };
    struct Command {
        Kind kind;
        std::uint8_t blend;  // SDL_BlendMode
        std::uint8_t flip;   // SDL_RendererFlip
        bool turned;         // Copy: through SDL's turning copy (its own way of scaling, flips)
        bool scaled;         // Copy: drawn at another size than its picture's
        std::uint8_t r, g, b, a;
        SDL_Texture* texture;
        int src[4];    // Copy: the texture's rectangle (w = 0: all of it)
        float dst[4];  // Fill, Copy: x, y, w, h
        int firstVertex, vertexCount, firstIndex, indexCount;  // Geometry
        PixelBox bounds;
    };
    struct Recorded {
        std::vector<Command> commands;
        std::vector<Vertex> vertices;
        std::vector<int> indices;  // from each batch's first vertex
        void Clear() {
            commands.clear();
            vertices.clear();
            indices.clear();
        }
    };

    void Use(SDL_Texture* texture, BlendMode blend);
    void Push(float x, float y, Color c, float u, float v);
    void Add(const Command& c);
    PixelBox Box(float x0, float y0, float x1, float y1) const;
    bool Same(const Command& a, const Command& b) const;
    void FindDamage(Color background);
    void AddDamage(PixelBox box);
    void BatchDamage(const Command& was, const Command& is);
    void Replay(const Recorded& frame, const PixelBox* clip, size_t first, size_t end);
    bool CoveredAtOnce(const PixelBox& area) const;
    // A copy whose picture SDL scales on the way (see WholeScaledCopies).
    static void MarkScaled(Command& c);
    void WholeScaledCopies();
    bool WorthKeeping(const PixelBox& area);
    // The first command whose drawing in `area` may differ from the last frame's.
    size_t FirstChangeIn(const PixelBox& area) const;
    void DrawPart(const PixelBox& area, Color background);
    // Where a picture of `area` would be kept; null when every one kept is bigger.
    KeptPixels* SlotFor(const PixelBox& area);
    void LetGo(KeptPixels& kept);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::Normal;
    float width_ = 0, height_ = 0, ppu_ = 1;
    Vec2 center_;
    Recorded now_, last_;
    bool lastValid_ = false;
    Color lastBackground_;
    int batchFirst_ = 0, batchIndexFirst_ = 0;  // where the batch being filled starts
    std::vector<PixelBox> damage_;
    std::vector<PixelBox> lastDamage_;  // the last frame's, when it was drawn in parts
    size_t head_ = 0;                   // commands at the start the same as the last frame's
    bool aligned_ = false;              // as many commands as in the last frame, compared one for one
    std::vector<size_t> changed_;       // then those that differ
    // A turning wheel, and a scaled picture next to it that is drawn again whole with it.
    static constexpr size_t KeptPictures = 3;
    std::array<KeptPixels, KeptPictures> kept_;
    int keepPause_ = 0;  // frames drawn in parts before another picture may be kept
    int replayed_ = 0;
    std::vector<SDL_Texture*> changedNow_;  // the textures changed since the last frame, sorted
    unsigned long long changesSeen_ = 0;
    bool pixelExact_ = false;
    int frame_ = 0;
    int drawCalls_ = 0;
};

}  // namespace eng
