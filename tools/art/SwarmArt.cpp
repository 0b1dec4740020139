// The swarm: three small fighters (red, green, blue) that point along +x, the way they fly and
// fire, each with a pulsing aura; the bolt they fire and the burst they die in. At 128 px a unit
// a fighter is about half a block wide, so it reads as a ship and not as a spark on a phone.
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

struct Livery {
    const char* name;
    Rgba hull, trim, light;
};

const Livery Liveries[] = {
    {"red", Hex(0xB3202C), Hex(0xF2C14E), {1, 0.45, 0.35, 1}},
    {"green", Hex(0x1E8C5A), Hex(0xD7F26B), {0.45, 1, 0.6, 1}},
    {"blue", Hex(0x2456C8), Hex(0x9EE8FF), {0.45, 0.75, 1, 1}},
};

// Nose to the right; swept wings whose tip lights blink in turn; an exhaust that flickers.
void Fighter(cairo_t* cr, int w, int h, int frame, const Livery& c) {
    const double cy = h / 2.0;
    const double flame = 0.75 + 0.25 * std::sin(frame * M_PI / 2 + 0.6);
    // Exhaust.
    cairo_move_to(cr, 16, cy - 5);
    cairo_curve_to(cr, 10, cy - 4, 2 + (1 - flame) * 8, cy - 1, 1 + (1 - flame) * 8, cy);
    cairo_curve_to(cr, 2 + (1 - flame) * 8, cy + 1, 10, cy + 4, 16, cy + 5);
    cairo_close_path(cr);
    FillVertical(cr, cy - 5, cy + 5, WithAlpha(c.light, 0.3), {1, 0.95, 0.7, 0.95});
    cairo_new_path(cr);
    // Wings, swept back, with a darker underside.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, w * 0.62, cy + side * 4);
        cairo_line_to(cr, w * 0.30, cy + side * (h / 2.0 - 2));
        cairo_line_to(cr, w * 0.20, cy + side * (h / 2.0 - 4));
        cairo_line_to(cr, w * 0.30, cy + side * 5);
        cairo_close_path(cr);
        FillVertical(cr, side < 0 ? 2 : cy, side < 0 ? cy : h - 2, Lighter(c.hull, side < 0 ? 0.25 : 0),
                     Darker(c.hull, side < 0 ? 0 : 0.35));
        SetColour(cr, Darker(c.hull, 0.6));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Fuselage: a long lit body with a pointed nose.
    cairo_move_to(cr, 14, cy - 6);
    cairo_line_to(cr, w * 0.70, cy - 6);
    cairo_curve_to(cr, w * 0.86, cy - 6, w - 3, cy - 2, w - 1, cy);
    cairo_curve_to(cr, w - 3, cy + 2, w * 0.86, cy + 6, w * 0.70, cy + 6);
    cairo_line_to(cr, 14, cy + 6);
    cairo_close_path(cr);
    FillVertical3(cr, cy - 6, cy + 6, Lighter(c.hull, 0.45), c.hull, Darker(c.hull, 0.5));
    SetColour(cr, Darker(c.hull, 0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Trim stripe and cockpit.
    cairo_rectangle(cr, 20, cy - 1.2, w * 0.40, 2.4);
    SetColour(cr, c.trim);
    cairo_fill(cr);
    cairo_arc(cr, w * 0.64, cy, 3.6, 0, 2 * M_PI);
    cairo_pattern_t* glass = cairo_pattern_create_radial(w * 0.64 - 1, cy - 1.5, 0.5, w * 0.64, cy, 3.6);
    AddStop(glass, 0, {1, 1, 1, 1});
    AddStop(glass, 1, Darker(c.light, 0.4));
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    // Wing-tip lights blink in turn.
    const double on = frame % 2 == 0 ? 1 : 0.25;
    RadialGlow(cr, w * 0.24, 4, 4, WithAlpha(c.light, on), 0.4);
    RadialGlow(cr, w * 0.24, h - 4, 4, WithAlpha(c.light, 1.25 - on), 0.4);
}

// The aura behind a fighter, pulsing with its frames (drawn additively). It is round, so the
// game draws it upright whichever way the fighter faces.
void Aura(cairo_t* cr, int w, int h, int frame, const Livery& c) {
    const double k = 0.8 + 0.2 * std::sin(frame * M_PI / 2);
    RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0 * k, WithAlpha(c.light, 0.75));
    RadialGlow(cr, w / 2.0, h / 2.0, w / 5.0 * k, WithAlpha(Lighter(c.light, 0.5), 0.6), 0.3);
}

// A short hot bolt along +x.
void Bolt(cairo_t* cr, int w, int h) {
    RadialGlow(cr, w * 0.6, h / 2.0, h / 2.0 + 2, {1, 0.5, 0.7, 0.9});
    RoundedRectPath(cr, 2, h / 2.0 - 2, w - 4, 4, 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    AddStop(p, 0, {1, 0.3, 0.6, 0});
    AddStop(p, 0.6, {1, 0.75, 0.85, 1});
    AddStop(p, 1, {1, 1, 1, 1});
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A flash, a ring that grows and fades, and shards thrown out.
void Burst(cairo_t* cr, int w, int h, int frame, double t) {
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0;
    if (frame < 3) RadialGlow(cr, cx, cy, r * (0.4 + 0.2 * frame), {1, 0.95, 0.8, 1 - frame * 0.25}, 0.3);
    cairo_arc(cr, cx, cy, r * (0.2 + 0.75 * t), 0, 2 * M_PI);
    SetColour(cr, {1, 0.6, 0.3, 0.9 * (1 - t)});
    cairo_set_line_width(cr, 4 * (1 - t) + 1);
    cairo_stroke(cr);
    for (int i = 0; i < 7; ++i) {
        const double a = (i * 51.4 + 13) * M_PI / 180;
        const double d0 = r * (0.15 + 0.7 * t), d1 = d0 + r * 0.18 * (1 - t);
        cairo_move_to(cr, cx + std::cos(a) * d0, cy + std::sin(a) * d0);
        cairo_line_to(cr, cx + std::cos(a) * d1, cy + std::sin(a) * d1);
    }
    SetColour(cr, {1, 0.85, 0.5, 1 - t});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

}  // namespace

void AddSwarm(SpriteSet& set) {
    for (const Livery& c : Liveries) {
        const std::string name = std::string("swarm_") + c.name;
        set.AddSeries(name, 4, 72, 56,
                      [&c](cairo_t* cr, int w, int h, int frame, double) { Fighter(cr, w, h, frame, c); });
        set.AddSeries(name + "_glow", 4, 96, 96,
                      [&c](cairo_t* cr, int w, int h, int frame, double) { Aura(cr, w, h, frame, c); });
    }
    set.Add("swarm_bullet", 26, 10, Bolt);
    set.AddSeries("fx_swarm_burst", 8, 96, 96, Burst);
}

}  // namespace art
