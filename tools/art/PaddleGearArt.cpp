/*
 * Paints the small parts that go with the paddle: a lamp, a gun, an aiming dot, and the animated
 * muzzle flash and magnet field. The still painters depend only on the canvas size, while the two
 * series painters also derive their shape from the frame number, so their frame counts in
 * AddPaddleGear must agree with the constants they use.
 */
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/PaddleArt.h"
#include "tools/art/Rng.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

void Lamp(cairo_t* cr, int w, int h) { RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0, {1, 1, 1, 1}, 0.22); }

void Gun(cairo_t* cr, int w, int h) {
    // Barrel pointing up, mount at the bottom.
    RoundedRectPath(cr, w / 2.0 - 4, 2, 8, h - 10, 2);
    // The gradient runs across the barrel, with the light stop off centre, which makes the flat
    // shape look round.
    cairo_pattern_t* p = cairo_pattern_create_linear(w / 2.0 - 4, 0, w / 2.0 + 4, 0);
    AddStop(p, 0, Hex(0x5A6475));
    AddStop(p, 0.4, Hex(0xD8E0EA));
    AddStop(p, 1, Hex(0x2A303C));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0x10141C));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Drawn after the barrel and overlapping its last 4 px, so the mount hides the barrel's lower
    // end.
    RoundedRectPath(cr, 2, h - 12, w - 4, 10, 3);
    FillVertical(cr, h - 12, h - 2, Hex(0x9AA8BA), Hex(0x2A303C));
    SetColour(cr, Hex(0x10141C));
    cairo_stroke(cr);
    cairo_rectangle(cr, w / 2.0 - 4, 6, 8, 2);
    SetColour(cr, Hex(0xFF6A3D));
    cairo_fill(cr);
}

void Muzzle(cairo_t* cr, int w, int h, int frame, double) {
    // Flash at the bottom centre, pointing up.
    const double cx = w / 2.0, base = h - 4;
    // One size factor per frame; the series must not have more frames than entries. At height 48
    // the flash is 40 px long in frame 0 and 12 px in frame 3, shrinking towards a fixed base.
    const double k[] = {1.0, 0.8, 0.55, 0.3};
    const double len = (h - 8) * k[frame], fat = 9 * k[frame];
    RadialGlow(cr, cx, base - len * 0.3, fat * 2, {1, 0.8, 0.4, 0.7 * k[frame]});
    cairo_move_to(cr, cx - fat, base);
    cairo_curve_to(cr, cx - fat * 0.8, base - len * 0.5, cx - 1.5, base - len * 0.8, cx, base - len);
    cairo_curve_to(cr, cx + 1.5, base - len * 0.8, cx + fat * 0.8, base - len * 0.5, cx + fat, base);
    cairo_close_path(cr);
    FillVertical(cr, base - len, base, {1, 0.95, 0.6, 0.2}, {1, 1, 0.9, 1});
    cairo_new_path(cr);
    RadialGlow(cr, cx, base - 2, fat, {1, 1, 1, k[frame]}, 0.3);
}

// Field lines arching over the paddle, breathing with the frame.
void Magnet(cairo_t* cr, int w, int h, int frame, double) {
    const double cx = w / 2.0, base = h - 8;
    const double phase = frame / 6.0;
    for (int i = 0; i < 4; ++i) {
        // Each arc moves a quarter of the cycle over six frames, so a seventh would equal the
        // first and the loop has no jump: arc 1 goes from 0.25 to 0.375 by frame 3.
        const double k = std::fmod(i / 4.0 + phase / 4.0 * 1.0, 1.0);
        const double rx = w * (0.2 + 0.28 * k), ry = (h - 14) * (0.35 + 0.65 * k);
        // Zero at both ends of the cycle, so an arc is invisible when it wraps from largest to
        // smallest.
        const double a = 0.85 * std::sin(M_PI * k);
        cairo_save(cr);
        cairo_translate(cr, cx, base);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
        // Restoring before the stroke keeps the line width even; under the ellipse's scale it
        // would be distorted.
        cairo_restore(cr);
        SetColour(cr, {0.45, 0.85, 1, a * 0.45});
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        SetColour(cr, {0.85, 0.97, 1, a});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, base);
    cairo_scale(cr, w * 0.5, 8);
    RadialGlow(cr, 0, 0, 1, {0.5, 0.9, 1, 0.5});
    cairo_restore(cr);
}

void AimDot(cairo_t* cr, int w, int h) {
    RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0, {0.6, 0.9, 1, 0.7}, 0.1);
    cairo_arc(cr, w / 2.0, h / 2.0, 3.2, 0, 2 * M_PI);
    SetColour(cr, {1, 1, 1, 1});
    cairo_fill(cr);
}

}  // namespace

// Pivots are fractions measured from the bottom. The magnet's 0.1 of 84 px lies close to its arcs'
// baseline, 8 px up.
void AddPaddleGear(SpriteSet& set) {
    set.Add("paddle_lamp", 24, 24, Lamp);
    set.Add("paddle_gun", 22, 40, Gun, {0.5, 0.0});
    set.AddSeries("paddle_muzzle", 4, 28, 48, Muzzle, {0.5, 0.0});
    set.AddSeries("paddle_magnet", 6, 220, 84, Magnet, {0.5, 0.1});
    set.Add("aim_dot", 16, 16, AimDot);
}

}  // namespace art
