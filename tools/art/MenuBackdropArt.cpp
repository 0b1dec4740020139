// Backdrops of the loading screen and the menus: soft and low-resolution like the gameplay ones (they
// cover the same 10 x 22.25 units), each in one piece. The star layers can scroll over them.
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/BackdropPaint.h"
#include "tools/art/Rng.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

constexpr int W = 480, H = 1068, Ppu = 48;

const BackdropTint Start{Hex(0x08061E), Hex(0x140A36), Hex(0x05081A), Hex(0x6A2AA8), Hex(0x1A5AC0)};
const BackdropTint Main{Hex(0x04101E), Hex(0x0A1C3A), Hex(0x060C1C), Hex(0x1A62A8), Hex(0x168A8C)};

// A few large soft stars; fine stars come from the scrolling layers.
void SoftStars(cairo_t* cr, int w, int h, const char* seed, int count) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Uniform(0, w), y = rng.Uniform(0, h * 0.8), r = rng.Uniform(1.2, 3);
        RadialGlow(cr, x, y, r * 2.5, {0.75, 0.85, 1, rng.Uniform(0.15, 0.4)}, 0.2);
    }
}

// The limb of a planet rising from the bottom, lit from above with a thin atmosphere.
void Planet(cairo_t* cr, double cx, double cy, double r, Rgba rim, Rgba body) {
    RadialGlow(cr, cx, cy, r * 1.18, WithAlpha(rim, 0.5), r / (r * 1.18) * 0.93);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy - r * 0.6, r * 0.2, cx, cy, r);
    AddStop(p, 0, Lighter(body, 0.15));
    AddStop(p, 0.85, body);
    AddStop(p, 0.97, Lighter(Mix(body, rim, 0.5), 0.1));
    AddStop(p, 1, Lighter(rim, 0.4));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void StartBackdrop(cairo_t* cr, int w, int h) {
    PaintSky(cr, w, h, Start, "bg_start");
    PaintNebula(cr, w, h, Start, "nebula_start");
    SoftStars(cr, w, h, "stars_start", 40);
    // A burst of light where the logo sits, and the planet under the start button.
    RadialGlow(cr, w * 0.5, h * 0.3, w * 0.7, {0.45, 0.3, 1, 0.35}, 0.1);
    RadialGlow(cr, w * 0.5, h * 0.3, w * 0.28, {0.7, 0.85, 1, 0.35}, 0.1);
    Planet(cr, w * 0.5, h + w * 0.55, w * 0.95, Hex(0x7AD8FF), Hex(0x0A0C2A));
}

// A glowing grid floor running to the horizon: the menus sit over a calm, open space.
void GridFloor(cairo_t* cr, int w, int h, double horizon) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.4);
    const double vx = w / 2.0;
    for (int i = -12; i <= 12; ++i) {
        cairo_move_to(cr, vx, horizon);
        cairo_line_to(cr, vx + i * w * 0.16, h + 40);
    }
    for (int i = 1; i < 14; ++i) {
        const double y = horizon + (h - horizon) * std::pow(i / 13.0, 2.2);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, horizon, 0, h);
    AddStop(fade, 0, {0.3, 0.8, 1, 0});
    AddStop(fade, 0.4, {0.3, 0.8, 1, 0.22});
    AddStop(fade, 1, {0.4, 0.9, 1, 0.4});
    cairo_set_source(cr, fade);
    cairo_stroke(cr);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
    // Haze along the horizon.
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, horizon);
    cairo_scale(cr, 1, 0.18);
    RadialGlow(cr, 0, 0, w * 0.8, {0.35, 0.85, 1, 0.4}, 0.1);
    cairo_restore(cr);
}

// Half of the ring: the far half (behind the planet) or the near half (in front of it).
void Ring(cairo_t* cr, double cx, double cy, double r, bool nearHalf) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 1, 0.28);
    cairo_arc(cr, 0, 0, r * 1.9, nearHalf ? 0 : M_PI, nearHalf ? M_PI : 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, {0.6, 0.9, 1, nearHalf ? 0.5 : 0.3});
    cairo_set_line_width(cr, r * 0.2);
    cairo_stroke(cr);
}

void RingedPlanet(cairo_t* cr, double cx, double cy, double r) {
    RadialGlow(cr, cx, cy, r * 1.6, {0.3, 0.7, 1, 0.25}, 0.4);
    Ring(cr, cx, cy, r, false);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillVertical(cr, cy - r, cy + r, Hex(0x3A8AD0), Hex(0x0A1A3A));
    cairo_new_path(cr);
    Ring(cr, cx, cy, r, true);
}

void MainBackdrop(cairo_t* cr, int w, int h) {
    PaintSky(cr, w, h, Main, "bg_main");
    PaintNebula(cr, w, h, Main, "nebula_main");
    SoftStars(cr, w, h, "stars_main", 30);
    // Above the logo, just inside the part that 16:9 screens still show.
    RingedPlanet(cr, w * 0.17, h * 0.135, w * 0.075);
    GridFloor(cr, w, h, h * 0.72);
}

}  // namespace

void AddMenuBackdrops(SpriteSet& set) {
    set.Add("backdrop_start", W, H, StartBackdrop, {}, Ppu);
    set.Add("backdrop_main", W, H, MainBackdrop, {}, Ppu);
}

}  // namespace art
