/*
 * Paints the frames for a block freezing and thawing, and for an ice flower growing and dying.
 * IceIn and IceOut both start from the sheet that IceSheet draws: one reveals it through a growing
 * mask, the other adds cracks and fades it. Offscreen cairo groups let them treat the finished
 * sheet as a single picture. The flower's two series share IceFlower and differ in the size, fade,
 * breakage and spin they pass in.
 */
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/BlockFace.h"
#include "tools/art/Cracks.h"
#include "tools/art/Rng.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

// Full ice sheet over a cell: frosted glass with facets, a white rim and a glint.
void IceSheet(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    BlockOutlinePath(cr, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w * 0.4, h);
    AddStop(p, 0, {0.92, 0.99, 1, 0.82});
    AddStop(p, 0.5, {0.6, 0.88, 1, 0.6});
    AddStop(p, 1, {0.4, 0.7, 1, 0.75});
    cairo_set_source(cr, p);
    // The path is kept because the clip below needs the same outline.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_clip(cr);
    // The fixed seed gives the same facets on each call, so the sheet doesn't flicker between
    // frames or change between freezing and thawing.
    Rng rng("ice_sheet");
    SetColour(cr, {1, 1, 1, 0.55});
    cairo_set_line_width(cr, 1.1);
    for (int i = 0; i < 9; ++i) {
        const double x = rng.Uniform(0, w), y = rng.Uniform(0, h);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.Uniform(-30, 30), y + rng.Uniform(-20, 20));
        cairo_line_to(cr, x + rng.Uniform(-30, 30), y + rng.Uniform(-20, 20));
    }
    cairo_stroke(cr);
    cairo_move_to(cr, 8, h - 8);
    cairo_line_to(cr, 40, 4);
    cairo_line_to(cr, 52, 4);
    cairo_line_to(cr, 20, h - 8);
    cairo_close_path(cr);
    SetColour(cr, {1, 1, 1, 0.35});
    cairo_fill(cr);
    cairo_restore(cr);
    // The clip used up the outline, so it is built again. Stroking after the restore keeps the
    // clip from cutting off the outer half of the rim.
    BlockOutlinePath(cr, w, h);
    SetColour(cr, {0.95, 1, 1, 0.95});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    StarPath(cr, w - 20, 13, 6, 1.3, 4, 0);
    SetColour(cr, {1, 1, 1, 1});
    cairo_fill(cr);
}

// Frost spreading from the corners until it covers the cell (the last frame is the frozen look).
void IceIn(cairo_t* cr, int w, int h, int frame, double) {
    // Uses the frame number, so the 8 must match the frame count in AddIceEffects: frame 0 gives
    // 0.125 and frame 7 gives 1, the full reach.
    const double k = (frame + 1) / 8.0;
    cairo_push_group(cr);
    IceSheet(cr, w, h);
    cairo_pattern_t* sheet = cairo_pop_group(cr);
    // The second group collects the mask. Its alpha alone counts, hence the black stops; the four
    // corner discs overlap and merge into one cover.
    cairo_push_group(cr);
    const Point seeds[] = {{0, 0},
                           {static_cast<double>(w), static_cast<double>(h)},
                           {static_cast<double>(w), 0},
                           {0, static_cast<double>(h)}};
    for (const Point& s : seeds) {
        cairo_pattern_t* m = cairo_pattern_create_radial(s.x, s.y, 0, s.x, s.y, w * 0.95 * k + 1);
        AddStop(m, 0, {0, 0, 0, 1});
        AddStop(m, 0.8, {0, 0, 0, 1});
        AddStop(m, 1, {0, 0, 0, 0});
        cairo_set_source(cr, m);
        cairo_paint(cr);
        cairo_pattern_destroy(m);
    }
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_set_source(cr, sheet);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_pattern_destroy(sheet);
}

// Thaw: the sheet cracks, clears and drips away.
void IceOut(cairo_t* cr, int w, int h, int frame, double t) {
    cairo_push_group(cr);
    IceSheet(cr, w, h);
    // Restarting the seed keeps earlier cracks in place while the loop adds one per frame, from 2
    // in frame 0 to 9 in frame 7.
    Rng rng("ice_out");
    SetColour(cr, {0.2, 0.45, 0.7, 0.8});
    cairo_set_line_width(cr, 1.4);
    for (int i = 0; i < 2 + frame; ++i) {
        const double x = rng.Uniform(10, w - 10), y = rng.Uniform(6, h - 6);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.Uniform(-18, 18), y + rng.Uniform(-14, 14));
    }
    cairo_stroke(cr);
    // Sheet and cracks fade as one image; fading each stroke separately would let overlapping
    // parts show through.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1 - t);
    for (int i = 0; i < 4; ++i) {
        // Four drops at x = 18, 44, 70 and 96 slide down 8 px as t goes from 0 to 1, while their
        // radius shrinks from 3.3 to 0.8.
        const double x = 18 + i * 26, y = h - 6 + t * 8;
        cairo_arc(cr, x, y, 2.5 * (1 - t) + 0.8, 0, 2 * M_PI);
        SetColour(cr, {0.8, 0.95, 1, 0.9 * (1 - t)});
        cairo_fill(cr);
    }
}

// A four-cornered leaf from the origin towards -y, widest at 45 percent of its length. Callers
// turn the canvas to aim it.
void Petal(cairo_t* cr, double len, double width) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, width, -len * 0.45);
    cairo_line_to(cr, 0, -len);
    cairo_line_to(cr, -width, -len * 0.45);
    cairo_close_path(cr);
}

// Six-fold ice flower; `grow` 0..1 sizes the petals, `alpha` fades it, `broken` drops petals.
void IceFlower(cairo_t* cr, int w, int h, double grow, double alpha, int broken, double spin) {
    const double cx = w / 2.0, cy = h / 2.0, R = w * 0.46 * grow;
    RadialGlow(cr, cx, cy, R * 1.1 + 2, {0.55, 0.9, 1, 0.45 * alpha});
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, spin);
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * M_PI / 3);
        // The first `broken` petals slide outwards by a quarter of R and fade to 40 percent of
        // alpha. After the rotation, -y points away from the centre. Counts above 6 change nothing
        // more.
        if (i < broken) cairo_translate(cr, 0, -R * 0.25);
        const double a = i < broken ? alpha * 0.4 : alpha;
        Petal(cr, R, R * 0.22);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, -R);
        AddStop(p, 0, {0.6, 0.9, 1, 0.9 * a});
        AddStop(p, 1, {0.95, 1, 1, 0.95 * a});
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        SetColour(cr, {1, 1, 1, a});
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // Side twigs.
        cairo_rotate(cr, M_PI / 6);
        Petal(cr, R * 0.55, R * 0.1);
        SetColour(cr, {0.8, 0.96, 1, 0.7 * a});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    RadialGlow(cr, cx, cy, R * 0.3 + 1, {1, 1, 1, alpha}, 0.3);
}

}  // namespace

void AddIceEffects(SpriteSet& set) {
    set.AddSeries("fx_ice_in", 8, BlockW, BlockH, IceIn);
    set.AddSeries("fx_ice_out", 8, BlockW, BlockH, IceOut);
    set.AddSeries("fx_ice_flower_born", 10, 128, 128, [](cairo_t* cr, int w, int h, int, double t) {
        // Growth is fast at first and then settles: t = 0.5 already gives a size of about 0.82.
        IceFlower(cr, w, h, 1 - std::pow(1 - t, 2.5), 1, 0, t * 0.3);
    });
    set.AddSeries("fx_ice_flower_die", 8, 128, 128, [](cairo_t* cr, int w, int h, int f, double t) {
        // Starts at full size and a spin of 0.3, the values the birth series approaches as t nears
        // 1, so the two join without a jump. The frame number serves as the count of broken
        // petals.
        IceFlower(cr, w, h, 1 + 0.1 * t, 1 - t, f, 0.3 + t * 0.2);
    });
}

}  // namespace art
