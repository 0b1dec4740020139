#pragma once
// A picture turned on the CPU into an upright picture of its own, for the software renderer.
// There a turned picture drawn as triangles costs about 14 ns a pixel (a turning prize wheel:
// over 4 ms a frame); turning the pixels here and copying the result 1:1 costs a fraction of
// that. Each thing drawn turned keeps its own, and turns it again only when its turn changes.
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

class Texture;

class TurnedPicture {
public:
    TurnedPicture() = default;
    ~TurnedPicture();
    TurnedPicture(const TurnedPicture&) = delete;
    TurnedPicture& operator=(const TurnedPicture&) = delete;

    // Where each screen pixel's centre falls on the source picture (pixels, y down): source x =
    // x0 + xx * X + xy * Y, source y = y0 + yx * X + yy * Y for the screen pixel (X, Y), y down.
    struct Map {
        float x0, xx, xy, y0, yx, yy;
        bool operator==(const Map&) const = default;
    };
    struct Placed {
        SDL_Texture* texture = nullptr;   // null: it could not be made
        int left = 0, top = 0, size = 0;  // a square of the screen, y down
    };
    // `source` (straight alpha, its pixels readable) drawn through `map` around the screen point
    // `centre` where the source's centre lands, at `scale` screen pixels per source pixel. The
    // square covers the source's visible pixels at any turn. Made again only when the source or
    // the map changed; `frame` (the draw list's) refuses a second, different turn in one frame,
    // since the picture of the first is still to be drawn.
    Placed Turn(const std::shared_ptr<const Texture>& source, const Map& map, float centreX, float centreY,
                float scale, int frame);
    // The same for a picture whose straight-alpha RGBA pixels the caller keeps (a text): read
    // again when `revision` changes.
    struct Pixels {
        const std::uint32_t* rgba;
        int width, height;
        long long revision;
        SDL_Renderer* renderer;
    };
    Placed Turn(const Pixels& source, const Map& map, float centreX, float centreY, float scale, int frame);

private:
    bool Read(const std::shared_ptr<const Texture>& source);
    void Load(const std::uint32_t* rgba, int width, int height, SDL_Renderer* renderer);
    Placed Place(SDL_Renderer* renderer, const Map& map, float centreX, float centreY, float scale,
                 int frame);

    std::shared_ptr<const Texture> source_;
    long long revision_ = -1;            // of the caller's pixels; -1: the pixels are a texture's
    std::vector<std::uint32_t> pixels_;  // the source's, in the renderer's layout
    int width_ = 0, height_ = 0;
    float radius_ = 0;  // from the source's centre to its farthest visible pixel corner
    SDL_Texture* texture_ = nullptr;
    int size_ = 0;
    Map map_{};
    int left_ = 0, top_ = 0;
    int frame_ = -1;
    bool drawn_ = false;
};

}  // namespace eng
