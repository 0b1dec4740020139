// The location map and the level grid: a deep-space backdrop, ten planets (one per location, each
// its own world), the rings that tell a location's state, the halo of the current one and the dots
// of the route between them; the level buttons with their stars, the boss button's marks, the
// category header with its close button and the HUD's pause button.
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/art/ArtCatalog.h"
#include "tools/art/BackdropPaint.h"
#include "tools/art/Rng.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

constexpr double S = 1.5;  // interface pieces are painted at 1.5x the reference size
// The reference sizes passed through this cast are even, so multiplying by 1.5 gives whole pixels
// and nothing is cut off: 112 becomes 168 and 150 becomes 225.
constexpr int PlanetPx = static_cast<int>(112 * S);
constexpr int RingPx = static_cast<int>(150 * S);

const BackdropTint Deep{Hex(0x030616), Hex(0x0A0F2E), Hex(0x04060F), Hex(0x3A1A7A), Hex(0x0E5A8A)};

// Colours and features of one planet. `light` also tints the glow, rim and ring, `band` is the
// middle colour of the body, and `bands` counts the cloud stripes, which alternate between `dark`
// and `light`.
struct World {
    Rgba light, dark, band;
    bool ringed;
    int bands;
};

// One look per location, from the warm inner worlds to the cold edge of the route.
const World Worlds[10] = {
    {Hex(0x7FE0FF), Hex(0x0C3A6A), Hex(0x3AA0E0), false, 3},  // ocean
    {Hex(0xFFC27A), Hex(0x6A2A0C), Hex(0xE07A3A), false, 4},  // desert
    {Hex(0xB8FF8A), Hex(0x1A5A1A), Hex(0x5AC04A), true, 2},   // jungle
    {Hex(0xFF8AA8), Hex(0x5A0C2A), Hex(0xE04A7A), false, 5},  // coral
    {Hex(0xE0E8FF), Hex(0x3A4A6A), Hex(0xA0B0D0), true, 3},   // ice
    {Hex(0xFF7A4A), Hex(0x4A0C04), Hex(0xFFB03A), false, 6},  // lava
    {Hex(0xC8A0FF), Hex(0x2A0C5A), Hex(0x8A5AE0), true, 4},   // amethyst
    {Hex(0x8AFFE0), Hex(0x0C4A3A), Hex(0x3AC0A0), false, 3},  // toxic
    {Hex(0xFFE87A), Hex(0x5A4A0C), Hex(0xE0C03A), true, 5},   // gas giant
    {Hex(0xFF5A6A), Hex(0x200410), Hex(0x8A1A3A), true, 2},   // the last, dark red world
};

// Layers go from back to front: sky, nebula, stars, then the two large glows. The sky has to come
// first, as the rest is laid over it.
void MapBackdrop(cairo_t* cr, int w, int h) {
    PaintSky(cr, w, h, Deep, "bg_map");
    PaintNebula(cr, w, h, Deep, "nebula_map");
    Rng rng("stars_map");
    // All stars draw from one generator in the order x, y, radius, alpha. An extra draw or a
    // changed order would shift the stars that follow.
    for (int i = 0; i < 160; ++i) {
        const double x = rng.Uniform(0, w), y = rng.Uniform(0, h), r = rng.Uniform(0.4, 1.6);
        RadialGlow(cr, x, y, r * 2.5, {0.8, 0.88, 1, rng.Uniform(0.25, 0.8)}, 0.3);
    }
    // A far galaxy and a glow at the route's far end, so the eye travels up the screen.
    cairo_save(cr);
    // Cairo applies the last transform to the points first: the circle is flattened to 0.35 of its
    // height, then tilted, then moved. Scaling before rotating in the code would skew the ellipse
    // instead.
    cairo_translate(cr, w * 0.78, h * 0.2);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, 1, 0.35);
    RadialGlow(cr, 0, 0, w * 0.16, {0.85, 0.7, 1, 0.45}, 0.05);
    cairo_restore(cr);
    RadialGlow(cr, w * 0.5, h * 0.08, w * 0.5, {0.9, 0.3, 0.4, 0.18}, 0.1);
}

// Draws half of the ring, so that the planet can sit between the two halves. Y points down, so the
// angles 0 to pi give the lower half, which passes in front and is more opaque; the other half
// goes behind.
void PlanetRing(cairo_t* cr, double cx, double cy, double r, Rgba c, bool nearHalf) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.3);
    cairo_scale(cr, 1, 0.3);
    cairo_arc(cr, 0, 0, r * 1.55, nearHalf ? 0 : M_PI, nearHalf ? M_PI : 2 * M_PI);
    // The path outlives the restore, but the squash does not. Stroking after it gives a line of
    // even width; stroking before it would thin the line wherever it runs sideways.
    cairo_restore(cr);
    SetColour(cr, WithAlpha(c, nearHalf ? 0.85 : 0.5));
    cairo_set_line_width(cr, r * 0.14);
    cairo_stroke(cr);
}

// Paints from back to front: glow, far half of the ring, body with clouds and shade, lit rim, near
// half of the ring. `seed` fixes the cloud bands.
void Planet(cairo_t* cr, int w, int h, const World& world, const char* seed) {
    // A ringed planet is smaller to make room for its ring. At 168 pixels r is 50.4, the ring
    // reaches 1.55 * r = 78 and half its line adds 3.5, which stays within the 84 from centre to
    // edge.
    const double cx = w / 2.0, cy = h / 2.0, r = w * (world.ringed ? 0.3 : 0.38);
    RadialGlow(cr, cx, cy, r * 1.35, WithAlpha(world.light, 0.35), 0.7);
    if (world.ringed) PlanetRing(cr, cx, cy, r, world.light, false);
    cairo_save(cr);
    // The clip holds the full-canvas paints and the overlong cloud bands inside the disc.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    // The inner circle is shifted up and left to place the highlight there. The outer one is a
    // little larger than the disc, so the gradient covers all of it.
    cairo_pattern_t* body =
        cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.1, cx, cy, r * 1.1);
    AddStop(body, 0, Lighter(world.light, 0.3));
    AddStop(body, 0.5, world.band);
    AddStop(body, 1, world.dark);
    cairo_set_source(cr, body);
    cairo_paint(cr);
    cairo_pattern_destroy(body);
    // Cloud bands across the face, each a little tilted.
    Rng rng(seed);
    for (int i = 0; i < world.bands; ++i) {
        // Each band sits in the middle of its equal slice: with three bands the centres lie r/3, r
        // and 5r/3 below the top. The tightest spacing, with six bands, is r/3, so a shift of at
        // most 0.08r cannot swap neighbours.
        const double y = cy - r + (i + 0.5) * 2 * r / world.bands + rng.Uniform(-r * 0.08, r * 0.08);
        cairo_save(cr);
        cairo_translate(cr, cx, y);
        cairo_rotate(cr, -0.25);
        // The ellipse is 1.2r long to each side, so at mid-height its ends fall outside the disc
        // and are clipped away.
        cairo_scale(cr, 1, 0.12 + rng.Uniform(0, 0.08));
        cairo_arc(cr, 0, 0, r * 1.2, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, WithAlpha(i % 2 ? world.light : world.dark, 0.25));
        cairo_fill(cr);
    }
    // Night side.
    cairo_pattern_t* night = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    AddStop(night, 0.45, {0, 0, 0, 0});
    AddStop(night, 1, {0, 0, 0.05, 0.7});
    cairo_set_source(cr, night);
    cairo_paint(cr);
    cairo_pattern_destroy(night);
    // Lifts the clip, which would otherwise cut off the outer half of the rim line and the parts
    // of the ring beyond the disc.
    cairo_restore(cr);
    // From just below the left side, over the top left, to just past the top: the side that faces
    // the highlight.
    cairo_arc(cr, cx, cy, r, M_PI * 0.9, M_PI * 1.6);
    SetColour(cr, WithAlpha(Lighter(world.light, 0.5), 0.8));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (world.ringed) PlanetRing(cr, cx, cy, r, world.light, true);
}

void Padlock(cairo_t* cr, double cx, double cy, double s, Rgba c) {
    // The half circle is centred on the top edge of the body, so its two ends meet the body there.
    cairo_arc(cr, cx, cy - s * 0.25, s * 0.32, M_PI, 2 * M_PI);
    SetColour(cr, c);
    cairo_set_line_width(cr, s * 0.14);
    cairo_stroke(cr);
    RoundedRectPath(cr, cx - s * 0.45, cy - s * 0.25, s * 0.9, s * 0.7, s * 0.12);
    FillVertical(cr, cy - s * 0.25, cy + s * 0.45, Lighter(c, 0.3), Darker(c, 0.3));
    cairo_arc(cr, cx, cy + s * 0.05, s * 0.09, 0, 2 * M_PI);
    SetColour(cr, Darker(c, 0.75));
    cairo_fill(cr);
}

void Check(cairo_t* cr, double cx, double cy, double s, Rgba c) {
    cairo_move_to(cr, cx - s * 0.4, cy);
    cairo_line_to(cr, cx - s * 0.1, cy + s * 0.3);
    cairo_line_to(cr, cx + s * 0.45, cy - s * 0.35);
    // Round caps and joins stay set on `cr` after the call, so later strokes inherit them unless
    // the caller saves and restores.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, c);
    cairo_set_line_width(cr, s * 0.2);
    cairo_stroke(cr);
}

// The state ring around a planet, with a badge at its foot.
void StateRing(cairo_t* cr, int w, int h, Rgba c, bool dashed, int badge) {
    const double cx = w / 2.0, cy = h / 2.0, r = w * 0.4;
    // A glow that hugs the ring, leaving the planet inside it clear.
    for (int i = 3; !dashed && i >= 1; --i) {
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        SetColour(cr, WithAlpha(c, 0.08));
        cairo_set_line_width(cr, (4 + i * 6) * S);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColour(cr, c);
    cairo_set_line_width(cr, 4 * S);
    if (dashed) {
        const double dash[] = {10 * S, 7 * S};
        cairo_set_dash(cr, dash, 2, 0);
    }
    cairo_stroke(cr);
    // Dashes stay on the context, so they are switched off here; the badge's outline would be
    // dashed too otherwise.
    cairo_set_dash(cr, nullptr, 0, 0);
    // 0 means no badge, 1 a padlock and 2 a check mark.
    if (badge == 0) return;
    // An offset of 0.7r both ways is 0.99r from the centre, so the badge sits on the ring at the
    // lower right. On a 225 pixel canvas it ends near 203, clear of the edge.
    const double bx = cx + r * 0.7, by = cy + r * 0.7, br = 17 * S;
    cairo_arc(cr, bx, by, br, 0, 2 * M_PI);
    FillVertical(cr, by - br, by + br, Lighter(c, 0.2), Darker(c, 0.45));
    SetColour(cr, Darker(c, 0.7));
    cairo_set_line_width(cr, 2 * S);
    cairo_stroke(cr);
    if (badge == 1) Padlock(cr, bx, by, br * 1.05, Hex(0xE8ECF4));
    if (badge == 2) Check(cr, bx, by, br * 1.1, Hex(0xFFFFFF));
}

void Hexagon(cairo_t* cr, double cx, double cy, double r) { PolygonPath(cr, cx, cy, r, 6, M_PI / 6); }

// A level button: a raised hexagon; `lit` for a level that is open to play.
void LevelButton(cairo_t* cr, int w, int h, Rgba face, bool lit) {
    // The face is raised by 3 and its dark base lies 6 lower, so the two together stay centred on
    // the canvas.
    const double cx = w / 2.0, cy = h / 2.0 - 3, r = w * 0.46;
    Hexagon(cr, cx, cy + 6, r);
    SetColour(cr, Darker(face, 0.75));
    cairo_fill(cr);
    Hexagon(cr, cx, cy, r);
    FillVertical3(cr, cy - r, cy + r, Lighter(face, lit ? 0.45 : 0.15), face, Darker(face, 0.35));
    SetColour(cr, lit ? Lighter(face, 0.7) : Darker(face, 0.2));
    cairo_set_line_width(cr, 2.5 * S);
    cairo_stroke(cr);
    Hexagon(cr, cx, cy, r * 0.82);
    SetColour(cr, WithAlpha(Lighter(face, 0.8), lit ? 0.35 : 0.12));
    cairo_set_line_width(cr, 1.5 * S);
    cairo_stroke(cr);
    if (lit) GlossHighlight(cr, cx - r * 0.55, cy - r * 0.8, r * 1.1, r * 0.7, r * 0.3, 0.5);
}

void BossButton(cairo_t* cr, int w, int h) {
    LevelButton(cr, w, h, Hex(0xC0283A), true);
    // Horns and eyes: a boss waits behind it.
    const double cx = w / 2.0, cy = h / 2.0 - 3, s = w * 0.22;
    cairo_move_to(cr, cx - s * 1.1, cy - s * 0.2);
    cairo_curve_to(cr, cx - s * 1.3, cy - s * 1.2, cx - s * 0.6, cy - s * 1.3, cx - s * 0.4, cy - s * 0.6);
    cairo_move_to(cr, cx + s * 1.1, cy - s * 0.2);
    cairo_curve_to(cr, cx + s * 1.3, cy - s * 1.2, cx + s * 0.6, cy - s * 1.3, cx + s * 0.4, cy - s * 0.6);
    SetColour(cr, {1, 0.85, 0.7, 0.9});
    cairo_set_line_width(cr, 3 * S);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        // Each eye gets its own transform, with `side` mirroring both the offset and the tilt. The
        // restore comes before the fill and keeps the flattened path.
        cairo_save(cr);
        cairo_translate(cr, cx + side * s * 0.45, cy + s * 0.1);
        cairo_rotate(cr, side * 0.35);
        cairo_scale(cr, 1, 0.55);
        cairo_arc(cr, 0, 0, s * 0.32, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, Hex(0xFFE84A));
        cairo_fill(cr);
    }
}

void Star(cairo_t* cr, int w, int h, bool lit) {
    // A star with a point at the top reaches r upwards but only about 0.81r downwards, so it is
    // lowered a little. At 120 pixels this leaves margins of roughly 8 above and 12 below instead
    // of 5 and 15.
    const double cx = w / 2.0, cy = h / 2.0 + h * 0.03, r = w * 0.46;
    StarPath(cr, cx, cy, r, r * 0.48, 5, -M_PI / 2);
    if (lit) {
        FillVertical3(cr, cy - r, cy + r, Hex(0xFFF6B0), Hex(0xFFC82A), Hex(0xE07A0C));
        SetColour(cr, Hex(0x7A3A04));
    } else {
        // The empty slot has the same outline as the lit star, so one drawn over the other matches
        // exactly.
        FillVertical(cr, cy - r, cy + r, Hex(0x1A2244, 0.9), Hex(0x0A0F24, 0.9));
        SetColour(cr, Hex(0x3A4A7A));
    }
    cairo_set_line_width(cr, w * 0.05);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    if (lit) {
        StarPath(cr, cx, cy - r * 0.08, r * 0.55, r * 0.26, 5, -M_PI / 2);
        SetColour(cr, {1, 1, 0.9, 0.45});
        cairo_fill(cr);
    }
}

// The shared base of the round buttons. The face is raised by 2 and its base lies 4 lower; symbols
// drawn on top must use the same centre, h / 2 - 2.
void RoundIcon(cairo_t* cr, int w, int h, Rgba base) {
    const double cx = w / 2.0, cy = h / 2.0 - 2, r = w * 0.44;
    cairo_arc(cr, cx, cy + 4, r, 0, 2 * M_PI);
    SetColour(cr, Darker(base, 0.7));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillVertical3(cr, cy - r, cy + r, Lighter(base, 0.45), base, Darker(base, 0.3));
    SetColour(cr, Darker(base, 0.75));
    cairo_set_line_width(cr, 2 * S);
    cairo_stroke(cr);
    GlossHighlight(cr, cx - r * 0.6, cy - r * 0.85, r * 1.2, r * 0.75, r * 0.35, 0.6);
}

void CloseButton(cairo_t* cr, int w, int h) {
    RoundIcon(cr, w, h, Hex(0xD83A4A));
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0 - 2);
    // A quarter of pi turns the upright cross into an X.
    cairo_rotate(cr, M_PI / 4);
    CrossPath(cr, 0, 0, w * 0.46, w * 0.12);
    cairo_restore(cr);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
}

void PauseButton(cairo_t* cr, int w, int h) {
    RoundIcon(cr, w, h, Hex(0x2F7BE8));
    const double cx = w / 2.0, cy = h / 2.0 - 2, bw = w * 0.1, bh = h * 0.36;
    // The bars are 0.1w wide and their centres lie 0.1w to either side, so the gap between them
    // equals one bar: 10.8 pixels on a 108 pixel button.
    for (int side : {-1, 1}) {
        RoundedRectPath(cr, cx + side * w * 0.1 - bw / 2, cy - bh / 2, bw, bh, bw * 0.3);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
    }
}

void SettingsButton(cairo_t* cr, int w, int h) {
    RoundIcon(cr, w, h, Hex(0x2F7BE8));
    // A gear: eight teeth round a ring, with a hole through the middle.
    const double cx = w / 2.0, cy = h / 2.0 - 2, outer = w * 0.27, inner = w * 0.2, hole = w * 0.085;
    const int teeth = 8;
    // An arc is joined by a line to any current point, so the outline has to start from an empty
    // path.
    cairo_new_path(cr);
    for (int i = 0; i < teeth * 2; ++i) {
        // Sixteen steps of 22.5 degrees, even ones on the outer radius and odd ones on the inner.
        // Trimming 0.08 radians from both ends leaves a gap that cairo_arc bridges with a straight
        // line, which forms the sloping side of a tooth.
        const double a0 = M_PI * i / teeth, a1 = M_PI * (i + 1) / teeth;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_arc(cr, cx, cy, r, a0 + 0.08, a1 - 0.08);
    }
    cairo_close_path(cr);
    // Starts the hole as a separate outline; without it a line would run from the gear's edge to
    // the hole.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, hole, 2 * M_PI, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    // The fill rule persists on the context, so the default is put back for whatever is drawn
    // next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void BossCross(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, M_PI / 4);
    CrossPath(cr, 0, 0, w * 0.8, w * 0.16);
    cairo_restore(cr);
    SetColour(cr, {1, 0.95, 0.85, 0.95});
    // Keeps the path, so that the same cross can be outlined below.
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x5A0410));
    cairo_set_line_width(cr, 2 * S);
    cairo_stroke(cr);
}

// The bar across the top of a category panel: the title sits on it, the close button at its right.
void Header(cairo_t* cr, int w, int h) {
    // The radius is half the bar's height, which makes both ends full half circles: 64 for a bar
    // 128 high.
    RoundedRectPath(cr, 6, 8, w - 12, h - 16, (h - 16) / 2.0);
    FillVertical3(cr, 8, h - 8, Hex(0x2A4A9A), Hex(0x16285E), Hex(0x0C1638));
    SetColour(cr, Hex(0x55DDFF));
    cairo_set_line_width(cr, 2.5 * S);
    cairo_stroke(cr);
    GlossHighlight(cr, h * 0.4, 12, w - h * 0.8, h * 0.45, h * 0.2, 0.35);
}

}  // namespace

void AddMap(SpriteSet& set) {
    set.Add("backdrop_map", 480, 1068, MapBackdrop, {}, 48);
    for (int i = 0; i < 10; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "map_planet_%02d", i);
        // The name is both the sprite's key and the seed of its clouds, so renaming a planet
        // changes its look. The lambda copies `i` and the whole character array, so it does not
        // depend on this iteration's locals.
        set.Add(
            name, PlanetPx, PlanetPx,
            [i, name](cairo_t* cr, int w, int h) { Planet(cr, w, h, Worlds[i], name); }, {}, UiPpu);
    }
    // The three state rings and the blink halo share one canvas size and centre, so swapping or
    // stacking them keeps them aligned.
    set.Add(
        "map_location_locked", RingPx, RingPx,
        [](cairo_t* cr, int w, int h) { StateRing(cr, w, h, Hex(0x6A7494), true, 1); }, {}, UiPpu);
    set.Add(
        "map_location_actived", RingPx, RingPx,
        [](cairo_t* cr, int w, int h) { StateRing(cr, w, h, Hex(0x55DDFF), false, 0); }, {}, UiPpu);
    set.Add(
        "map_location_complited", RingPx, RingPx,
        [](cairo_t* cr, int w, int h) { StateRing(cr, w, h, Hex(0xFFC82A), false, 2); }, {}, UiPpu);
    set.Add(
        "map_location_blink", RingPx, RingPx,
        [](cairo_t* cr, int w, int h) {
            RadialGlow(cr, w / 2.0, h / 2.0, w * 0.5, {1, 1, 1, 0.55}, 0.72);
        },
        {}, UiPpu);
    set.Add(
        "map_route_dot", static_cast<int>(12 * S), static_cast<int>(12 * S),
        [](cairo_t* cr, int w, int h) {
            RadialGlow(cr, w / 2.0, h / 2.0, w * 0.5, {0.55, 0.9, 1, 1}, 0.45);
        },
        {}, UiPpu);

    const int level = static_cast<int>(104 * S);
    set.Add(
        "ui_level_locked", level, level,
        [](cairo_t* cr, int w, int h) { LevelButton(cr, w, h, Hex(0x27305A), false); }, {}, UiPpu);
    set.Add(
        "ui_level_actived", level, level,
        [](cairo_t* cr, int w, int h) { LevelButton(cr, w, h, Hex(0x1E7AD8), true); }, {}, UiPpu);
    set.Add("ui_level_boss", level, level, BossButton, {}, UiPpu);
    set.Add(
        "ui_level_lock", static_cast<int>(44 * S), static_cast<int>(44 * S),
        [](cairo_t* cr, int w, int h) { Padlock(cr, w / 2.0, h / 2.0, w * 0.8, Hex(0xC8D0E4)); }, {}, UiPpu);
    set.Add("ui_level_cross", static_cast<int>(80 * S), static_cast<int>(80 * S), BossCross, {}, UiPpu);
    const int star = static_cast<int>(80 * S);
    set.Add(
        "ui_star", star, star, [](cairo_t* cr, int w, int h) { Star(cr, w, h, true); }, {}, UiPpu);
    set.Add(
        "ui_star_slot", star, star, [](cairo_t* cr, int w, int h) { Star(cr, w, h, false); }, {}, UiPpu);
    const int round = static_cast<int>(72 * S);
    set.Add("ui_close", round, round, CloseButton, {}, UiPpu);
    set.Add("hud_pause", round, round, PauseButton, {}, UiPpu);
    set.Add("ui_settings", round, round, SettingsButton, {}, UiPpu);
    set.Add("ui_header", static_cast<int>(680 * S), static_cast<int>(96 * S), Header, {}, UiPpu);
}

}  // namespace art
