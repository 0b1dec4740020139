#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/BackdropPaint.h"
#include "tools/art/Rng.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

// The base covers 10 x 22.25 world units: wide enough for the field and tall enough for 20:9 screens.
// It is all soft gradients, so a low resolution stretched up loses nothing.
constexpr int BaseW = 320, BaseH = 712, BasePpu = 32;
constexpr int NebulaW = 480, NebulaH = 1068, NebulaPpu = 48;
constexpr int StarTile = 512;

const BackdropTint Gameplay{Hex(0x070A1C), Hex(0x0B1030), Hex(0x100A24), Hex(0x3A2A8C), Hex(0x0E6A86)};
const BackdropTint Boss{Hex(0x14060C), Hex(0x220A18), Hex(0x0C0610), Hex(0x8C2040), Hex(0x5A1A78)};

// Stars that tile: any star near an edge is painted again on the opposite side.
void Stars(cairo_t* cr, int w, int h, const char* seed, int count, double minR, double maxR, bool glints) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Uniform(0, w), y = rng.Uniform(0, h);
        const double r = minR + (maxR - minR) * std::pow(rng.Uniform(0, 1), 3);
        const double bright = rng.Uniform(0.35, 1.0);
        const Rgba c =
            Mix(Hex(0xFFFFFF), rng.Uniform(0, 1) < 0.5 ? Hex(0x9CC8FF) : Hex(0xFFD6A8), rng.Uniform(0, 0.6));
        for (int ox = -1; ox <= 1; ++ox)
            for (int oy = -1; oy <= 1; ++oy) {
                const double px = x + ox * w, py = y + oy * h;
                if (px < -12 || px > w + 12 || py < -12 || py > h + 12) continue;
                RadialGlow(cr, px, py, r * 2.5, WithAlpha(c, bright * 0.5), 0.15);
                cairo_arc(cr, px, py, r * 0.6, 0, 2 * M_PI);
                SetColour(cr, WithAlpha(Lighter(c, 0.5), bright));
                cairo_fill(cr);
                if (glints && r > maxR * 0.45) {
                    StarPath(cr, px, py, r * 4, r * 0.35, 4, 0);
                    SetColour(cr, WithAlpha(c, bright * 0.7));
                    cairo_fill(cr);
                }
            }
    }
}

}  // namespace

void PaintSky(cairo_t* cr, int w, int h, const BackdropTint& tint, const char* seed) {
    cairo_rectangle(cr, 0, 0, w, h);
    FillVertical3(cr, 0, h, tint.top, tint.mid, tint.bottom);
    cairo_new_path(cr);
    Rng rng(seed);
    for (int i = 0; i < 7; ++i) {
        const double x = rng.Uniform(0, w), y = rng.Uniform(0, h), r = rng.Uniform(w * 0.35, w * 0.8);
        RadialGlow(cr, x, y, r, WithAlpha(rng.Uniform(0, 1) < 0.5 ? tint.cloudA : tint.cloudB, 0.22));
    }
}

void PaintNebula(cairo_t* cr, int w, int h, const BackdropTint& tint, const char* seed) {
    Rng rng(seed);
    // Two drifting bands of cloud made of many soft puffs, brighter at their spines.
    for (int band = 0; band < 2; ++band) {
        const double y0 = h * (0.28 + 0.4 * band), slope = rng.Uniform(-0.4, 0.4);
        for (int i = 0; i < 70; ++i) {
            const double x = rng.Uniform(-40, w + 40);
            const double y = y0 + slope * (x - w / 2.0) + rng.Uniform(-1, 1) * rng.Uniform(0, 120);
            const double r = rng.Uniform(30, 110);
            const Rgba c = Mix(tint.cloudA, tint.cloudB, rng.Uniform(0, 1));
            RadialGlow(cr, x, y, r, WithAlpha(Lighter(c, rng.Uniform(0, 0.3)), rng.Uniform(0.05, 0.14)));
        }
    }
}

void AddBackdrop(SpriteSet& set) {
    set.Add(
        "backdrop_gameplay", BaseW, BaseH,
        [](cairo_t* cr, int w, int h) { PaintSky(cr, w, h, Gameplay, "bg"); }, {}, BasePpu);
    set.Add(
        "backdrop_gameplay_nebula", NebulaW, NebulaH,
        [](cairo_t* cr, int w, int h) { PaintNebula(cr, w, h, Gameplay, "nebula"); }, {}, NebulaPpu);
    set.Add(
        "backdrop_boss", BaseW, BaseH, [](cairo_t* cr, int w, int h) { PaintSky(cr, w, h, Boss, "bg_boss"); },
        {}, BasePpu);
    set.Add(
        "backdrop_boss_nebula", NebulaW, NebulaH,
        [](cairo_t* cr, int w, int h) { PaintNebula(cr, w, h, Boss, "nebula_boss"); }, {}, NebulaPpu);
    // Tileable star layers for scrolling and parallax.
    // The near stars as one strip the width of the field (10 x 4 units), tileable along y: the
    // scrolling layer of play, blitted in a few pieces instead of a tile per 4 units.
    set.Add(
        "backdrop_stars_near_strip", 640, 256,
        [](cairo_t* cr, int w, int h) { Stars(cr, w, h, "stars_near_strip", 70, 1.0, 3.0, true); }, {}, 64);
    set.Add("backdrop_stars_far", StarTile, StarTile,
            [](cairo_t* cr, int w, int h) { Stars(cr, w, h, "stars_far", 260, 0.6, 1.6, false); });
    set.Add("backdrop_stars_near", StarTile, StarTile,
            [](cairo_t* cr, int w, int h) { Stars(cr, w, h, "stars_near", 45, 1.0, 3.2, true); });
}

}  // namespace art
