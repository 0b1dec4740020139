#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

// One rendered picture before packing. Pixels are cairo ARGB32 (premultiplied), tightly packed.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    double pivotX = 0.5;  // 0 = left
    double pivotY = 0.5;  // 0 = bottom (y up)
    int ppu = 128;
    std::vector<uint32_t> pixels;
};

struct Pivot {
    double x = 0.5;
    double y = 0.5;
};

constexpr int GamePpu = 128;
// Interface pictures are painted at 1.5x the 720-wide reference so they stay sharp on 1080-wide screens.
constexpr int UiPpu = 192;

using DrawFn = std::function<void(cairo_t* cr, int w, int h)>;

// The ordered list of every sprite the game ships. Names must be unique; Add refuses a repeat.
class SpriteSet {
public:
    // Paints a w x h canvas with `draw` (origin top-left, y down) and keeps the result.
    bool Add(const std::string& name, int w, int h, const DrawFn& draw, Pivot pivot = {}, int ppu = GamePpu);
    // Frame series: name_00, name_01, ... each painted by draw(cr, w, h, frame, t) with t = (frame + 0.5) /
    // frames.
    bool AddSeries(const std::string& name, int frames, int w, int h,
                   const std::function<void(cairo_t*, int, int, int, double)>& draw, Pivot pivot = {},
                   int ppu = GamePpu);

    const Sprite* Find(const std::string& name) const;
    const std::vector<Sprite>& Sprites() const { return sprites; }
    const std::vector<std::string>& Errors() const { return errors; }

    static std::string FrameName(const std::string& name, int frame);

private:
    std::vector<Sprite> sprites;
    std::vector<std::string> errors;
};

}  // namespace art
