/*
 * Paints the short effects for breaking, exploding and appearing blocks, the paddle's blast and
 * the crystal glow, and registers them as frame series. Each painter draws one frame from nothing
 * but its frame number and t, with no state carried over. Where chance is involved, the generator
 * restarts from a fixed seed and is drawn from in the same order in each frame, so a shard or
 * ember keeps its identity while t moves it. An extra random draw made in only some frames would
 * make the pieces jump.
 */
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/BlockFace.h"
#include "tools/art/Rng.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

// Shards of a neutral, lit glass so the same break reads over every block colour.
void BlockBreak(cairo_t* cr, int w, int h, int frame, double t) {
    const double cx = w / 2.0, cy = h / 2.0;
    // Squaring t keeps the shards bright for longer: at t = 0.5 the fade is still 0.75.
    const double fade = 1 - t * t;
    // The flash alpha goes 0.7, 0.45, 0.2 and would turn negative at frame 3.
    if (frame < 3) {
        cairo_save(cr);
        cairo_translate(cr, cx - BlockW / 2.0, cy - BlockH / 2.0);
        BlockOutlinePath(cr, BlockW, BlockH);
        SetColour(cr, {1, 1, 1, 0.7 - frame * 0.25});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    Rng rng("block_break");
    for (int i = 0; i < 14; ++i) {
        const double sx = rng.Uniform(-BlockW / 2.0 + 8, BlockW / 2.0 - 8);
        const double sy = rng.Uniform(-BlockH / 2.0 + 6, BlockH / 2.0 - 6);
        const double vx = sx * rng.Uniform(0.6, 1.2), vy = sy * rng.Uniform(0.8, 1.6) - 10;
        // y grows downwards, so the -10 in vy throws the shards up and 40 * t * t pulls them down.
        // The two cancel at t = 0.25 and leave a 30 px fall at t = 1.
        const double px = cx + sx + vx * t, py = cy + sy + vy * t + 40 * t * t;
        const double size = rng.Uniform(5, 10) * (1 - 0.5 * t);
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, rng.Uniform(0, 6.28) + t * rng.Uniform(-5, 5));
        PolygonPath(cr, 0, 0, size, 3 + rng.Below(2), 0);
        // Cairo stores path points already transformed, so the shard keeps its turn after this
        // restore, while the gradient and outline that follow are laid in upright canvas space.
        cairo_restore(cr);
        FillVertical(cr, py - size, py + size, {1, 1, 1, fade}, {0.62, 0.72, 0.86, fade});
        SetColour(cr, {0.2, 0.25, 0.35, 0.7 * fade});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 10; ++i) {
        const double a = rng.Uniform(0, 2 * M_PI), d = 10 + t * rng.Uniform(30, 60);
        RadialGlow(cr, cx + d * std::cos(a), cy + d * std::sin(a) * 0.6, 3, {1, 1, 0.9, fade});
    }
}

// Flash, fire ball, smoke ring and flying embers.
void Explosion(cairo_t* cr, int w, int h, int frame, double t, Rgba hot, Rgba mid, const char* seed) {
    const double cx = w / 2.0, cy = h / 2.0, R = w / 2.0;
    const double fade = 1 - t;
    if (frame <= 2) RadialGlow(cr, cx, cy, R * (0.5 + 0.25 * frame), {1, 1, 0.95, 1 - frame * 0.3}, 0.3);
    Rng rng(seed);
    // The square root makes the fire ball swell quickly and then slow down: 0.42 R at the start,
    // 0.63 R at t = 0.25 and 0.84 R at t = 1.
    const double ball = R * (0.42 + 0.42 * std::sqrt(t));
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * M_PI * i / 9 + rng.Uniform(-0.3, 0.3), d = ball * rng.Uniform(0.2, 0.6);
        const double r = ball * rng.Uniform(0.45, 0.7);
        const double x = cx + d * std::cos(a), y = cy + d * std::sin(a);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
        // The two halves meet at `hot`: pale yellow turns into it up to t = 0.5, then it turns
        // into a dark smoke colour. Both formulas give `hot` at 0.5, so the colour does not jump.
        const Rgba inner = t < 0.5 ? Mix(Hex(0xFFF6C0), hot, t * 2) : Mix(hot, Hex(0x3A3036), (t - 0.5) * 2);
        AddStop(p, 0, WithAlpha(inner, 0.95 * fade + 0.05));
        AddStop(p, 0.6, WithAlpha(Mix(mid, Hex(0x2A2428), t), 0.7 * fade));
        AddStop(p, 1, WithAlpha(mid, 0));
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_arc(cr, cx, cy, R * (0.3 + 0.65 * t), 0, 2 * M_PI);
    SetColour(cr, WithAlpha(Lighter(hot, 0.5), 0.7 * fade * fade));
    cairo_set_line_width(cr, 5 * fade + 0.5);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 14; ++i) {
        const double a = rng.Uniform(0, 2 * M_PI), d = R * (0.2 + 0.75 * t * rng.Uniform(0.6, 1));
        const double x = cx + d * std::cos(a), y = cy + d * std::sin(a);
        SetColour(cr, WithAlpha(Lighter(hot, 0.6), fade));
        cairo_set_line_width(cr, 2.2 * fade + 0.4);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 6 * std::cos(a), y - 6 * std::sin(a));
        cairo_stroke(cr);
    }
}

// New block: a lit outline draws itself, then the cell floods with light that the block replaces.
void BlockBorn(cairo_t* cr, int w, int h, int, double t) {
    const double ox = (w - BlockW) / 2.0, oy = (h - BlockH) / 2.0;
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    // The outline reaches full size at t = 0.625 and holds it from there on.
    const double grow = std::fmin(1, t * 1.6);
    cairo_save(cr);
    cairo_translate(cr, BlockW / 2.0, BlockH / 2.0);
    cairo_scale(cr, 0.4 + 0.6 * grow, 0.4 + 0.6 * grow);
    cairo_translate(cr, -BlockW / 2.0, -BlockH / 2.0);
    BlockOutlinePath(cr, BlockW, BlockH);
    // This restore undoes the scale but not the path, so the outline stays shrunk around the
    // block's centre while its stroke keeps the full 3 px width.
    cairo_restore(cr);
    SetColour(cr, {0.6, 0.95, 1, 0.35 + 0.6 * t});
    cairo_fill_preserve(cr);
    SetColour(cr, {1, 1, 1, 1});
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    cairo_save(cr);
    // Keeps the scan lines inside the outline. Clipping uses up the path, which is why the fill
    // and stroke before it are the preserving kind.
    cairo_clip(cr);
    SetColour(cr, {1, 1, 1, 0.6});
    for (double y = 4; y < BlockH; y += 6) {
        // The shift wraps at the 6 px spacing, so the lines scroll without a visible jump: at t =
        // 0.25 it is 7.5 mod 6 = 1.5 px.
        cairo_rectangle(cr, 0, y + std::fmod(t * 30, 6), BlockW * grow, 1.2);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_restore(cr);
    RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0, {0.6, 0.9, 1, 0.5 * std::sin(M_PI * t)}, 0.2);
}

// Rays turning around a crystal's hidden spot; it rises and fades.
void CrystalGlow(cairo_t* cr, int w, int h, int, double t) {
    const double cx = w / 2.0, cy = h / 2.0, a = std::sin(M_PI * t);
    RadialGlow(cr, cx, cy, w * 0.3, {1, 0.55, 1, 0.8 * a}, 0.15);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, t * M_PI / 3);
    for (int i = 0; i < 8; ++i) {
        // The turns add up, so eight steps of 45 degrees cover the circle. The gradient is set in
        // the turned space too and fades outwards along its own ray.
        cairo_rotate(cr, M_PI / 4);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w * 0.48, -3.5);
        cairo_line_to(cr, w * 0.48, 3.5);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w * 0.48, 0);
        AddStop(p, 0, {1, 0.9, 1, 0.9 * a});
        AddStop(p, 1, {0.7, 0.5, 1, 0});
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
}

}  // namespace

void AddBlastEffects(SpriteSet& set) {
    set.AddSeries("fx_block_break", 10, 192, 128, BlockBreak);
    set.AddSeries("fx_explosion", 12, 160, 160, [](cairo_t* cr, int w, int h, int f, double t) {
        Explosion(cr, w, h, f, t, Hex(0xFF9A2E), Hex(0xD2381C), "explosion");
    });
    // The paddle's own blast: colder, electric, so it does not look like a TNT block.
    set.AddSeries("fx_paddle_explode", 12, 192, 192, [](cairo_t* cr, int w, int h, int f, double t) {
        Explosion(cr, w, h, f, t, Hex(0x7FE0FF), Hex(0x3058E0), "paddle_explode");
    });
    // BlockBorn centres the block in this canvas, which has to stay larger than BlockW by BlockH
    // to leave room for the stroke.
    set.AddSeries("fx_block_born", 10, 131, 74, BlockBorn);
    set.AddSeries("fx_crystal_glow", 8, 96, 96, CrystalGlow);
}

}  // namespace art
