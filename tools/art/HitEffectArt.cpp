/*
 * Paints the animation frames for ball hits, plus one still flash for the border. The painters
 * take a progress t from 0 to 1 that pushes pieces outwards while they shrink and fade. Frames are
 * drawn independently, so the generators restart from a fixed seed in each one: a streak or shard
 * keeps its direction and t alone moves it. Fire, ice and radioactive hits share Burst and differ
 * in colours, seed, shard count and shard shape.
 */
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Rng.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

// Streaks from the centre, mostly along +x (the game turns the effect to the bounce direction).
void Spark(cairo_t* cr, int w, int h, int, double t) {
    const double cx = w / 2.0, cy = h / 2.0;
    RadialGlow(cr, cx, cy, 14 * (1 - t) + 2, {1, 0.95, 0.75, 1 - t}, 0.2);
    Rng rng("spark");
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 9; ++i) {
        const double a = rng.Uniform(-1.1, 1.1), speed = rng.Uniform(0.6, 1.0);
        // The streak flies out and shortens: at speed 1 it spans 4 to 16 px at t = 0, 15 to 22 at
        // t = 0.5 and 26 to 28 at t = 1, which stays inside the 32 px half-width of the 64 px
        // canvas.
        const double d0 = 4 + t * 22 * speed, d1 = d0 + 10 * (1 - t) + 2;
        SetColour(cr, {1, 0.9 - 0.3 * t, 0.55 - 0.3 * t, 1 - t * 0.9});
        cairo_set_line_width(cr, 2.2 * (1 - t) + 0.6);
        cairo_move_to(cr, cx + d0 * std::cos(a), cy + d0 * std::sin(a));
        cairo_line_to(cr, cx + d1 * std::cos(a), cy + d1 * std::sin(a));
        cairo_stroke(cr);
    }
}

// Distances scale with the canvas width, but shard sizes and line widths are in plain pixels, so
// shards look relatively bigger on a 64 px canvas than on a 96 px one.
void Burst(cairo_t* cr, int w, int h, double t, const char* seed, Rgba hot, Rgba cool, int shards,
           bool crystals) {
    const double cx = w / 2.0, cy = h / 2.0, R = w / 2.0;
    const double fade = 1 - t;
    RadialGlow(cr, cx, cy, R * (0.35 + 0.5 * t), WithAlpha(Mix(hot, cool, t), 0.9 * fade), 0.15);
    cairo_arc(cr, cx, cy, R * (0.2 + 0.7 * t), 0, 2 * M_PI);
    SetColour(cr, WithAlpha(Lighter(hot, 0.4), 0.8 * fade));
    cairo_set_line_width(cr, 2.5 * fade + 0.4);
    cairo_stroke(cr);
    Rng rng(seed);
    for (int i = 0; i < shards; ++i) {
        const double a = 2 * M_PI * i / shards + rng.Uniform(-0.25, 0.25);
        // Shards start together at 0.15 R and reach at most 0.85 R, just behind the ring, which
        // ends at 0.9 R.
        const double d = R * (0.15 + 0.7 * t * rng.Uniform(0.7, 1.0));
        const double s = rng.Uniform(3, 6) * (1 - 0.7 * t);
        const double px = cx + d * std::cos(a), py = cy + d * std::sin(a);
        if (crystals) {
            cairo_save(cr);
            cairo_translate(cr, px, py);
            cairo_rotate(cr, a);
            // Stretches the shard along its flight direction. Cairo keeps path points already
            // transformed, so the shape survives the restore below and the fill needs no scaling.
            cairo_scale(cr, 2.2, 0.8);
            PolygonPath(cr, 0, 0, s, 4, 0);
            cairo_restore(cr);
            SetColour(cr, WithAlpha(Lighter(cool, 0.6), fade));
            cairo_fill(cr);
        } else {
            RadialGlow(cr, px, py, s * 1.6, WithAlpha(Mix(Lighter(hot, 0.5), cool, t), fade), 0.3);
        }
    }
}

void FireHit(cairo_t* cr, int w, int h, int, double t) {
    Burst(cr, w, h, t, "fire_hit", Hex(0xFFC040), Hex(0xE0301A), 10, false);
}
void IceHit(cairo_t* cr, int w, int h, int, double t) {
    Burst(cr, w, h, t, "ice_hit", Hex(0xD8F6FF), Hex(0x4AA8FF), 8, true);
}
void RadioactiveHit(cairo_t* cr, int w, int h, int, double t) {
    Burst(cr, w, h, t, "radioactive_hit", Hex(0xE6FF6A), Hex(0x38C41A), 9, false);
}

// Flash where a ball touches the border: a bright bar along the wall, soft around.
void BorderFlik(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    // Scaling turns the unit circle into an ellipse that fills the canvas, 64 by 20 px in
    // half-size at 128 x 40.
    cairo_scale(cr, w / 2.0, h / 2.0);
    RadialGlow(cr, 0, 0, 1, {0.55, 0.9, 1, 0.8}, 0.1);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    // The same trick with a height of 3 px flattens the second glow into the bar.
    cairo_scale(cr, w * 0.42, 3);
    RadialGlow(cr, 0, 0, 1, {1, 1, 1, 1}, 0.5);
    cairo_restore(cr);
}

}  // namespace

void AddHitEffects(SpriteSet& set) {
    set.AddSeries("fx_spark", 6, 64, 64, Spark);
    set.AddSeries("fx_fire_hit", 8, 96, 96, FireHit);
    set.AddSeries("fx_ice_hit", 8, 96, 96, IceHit);
    set.AddSeries("fx_radioactive_hit", 6, 64, 64, RadioactiveHit);
    set.Add("fx_border_flik", 128, 40, BorderFlik);
}

}  // namespace art
