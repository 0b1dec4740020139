// The paddle's laser (muzzle, beam, contact, fade-out), the gun bullet, the bosses' rocket with
// its lamp and the plasma shot, and the two shields the boosts raise.
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

const Rgba LaserCore{1, 0.97, 0.95, 1};
const Rgba LaserGlow{1, 0.25, 0.35, 1};

// A ring of light pulsing with the frame.
void LaserMuzzle(cairo_t* cr, int w, int h, int frame, double) {
    const double k = 0.85 + 0.15 * std::sin(frame * M_PI / 2);
    RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0 * k, WithAlpha(LaserGlow, 0.9));
    RadialGlow(cr, w / 2.0, h / 2.0, w / 4.0 * k, LaserCore, 0.4);
}

// The beam runs along y and is the same in every row, so it stretches to any length; the
// frames shimmer across its width.
void LaserBeam(cairo_t* cr, int w, int h, int frame, double) {
    const double wobble = 1 + 0.12 * std::sin(frame * M_PI / 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    AddStop(p, 0, WithAlpha(LaserGlow, 0));
    AddStop(p, 0.5 - 0.3 * wobble, WithAlpha(LaserGlow, 0.45));
    AddStop(p, 0.5 - 0.12 * wobble, WithAlpha(Mix(LaserGlow, LaserCore, 0.5), 1));
    AddStop(p, 0.5, LaserCore);
    AddStop(p, 0.5 + 0.12 * wobble, WithAlpha(Mix(LaserGlow, LaserCore, 0.5), 1));
    AddStop(p, 0.5 + 0.3 * wobble, WithAlpha(LaserGlow, 0.45));
    AddStop(p, 1, WithAlpha(LaserGlow, 0));
    FillAllAndDestroy(cr, w, h, p);
}

// Where the beam burns: a hot spot with sparks thrown about.
void LaserContact(cairo_t* cr, int w, int h, int frame, double) {
    RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0, WithAlpha(LaserGlow, 0.85));
    RadialGlow(cr, w / 2.0, h / 2.0, w / 5.0, LaserCore, 0.5);
    SetColour(cr, WithAlpha(Mix(LaserGlow, LaserCore, 0.5), 0.9));
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 6; ++i) {
        const double a = (i * 60 + frame * 17) * M_PI / 180;
        cairo_move_to(cr, w / 2.0 + std::cos(a) * w * 0.12, h / 2.0 + std::sin(a) * h * 0.12);
        cairo_line_to(cr, w / 2.0 + std::cos(a) * w * 0.42, h / 2.0 + std::sin(a) * h * 0.42);
    }
    cairo_stroke(cr);
}

// The fade-out: the beam thins and dims frame by frame.
void LaserOut(cairo_t* cr, int w, int h, int frame, double) {
    const double k = 1 - frame / 6.0;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    AddStop(p, 0, WithAlpha(LaserGlow, 0));
    AddStop(p, 0.5 - 0.25 * k, WithAlpha(LaserGlow, 0));
    AddStop(p, 0.5, WithAlpha(LaserCore, 0.9 * k));
    AddStop(p, 0.5 + 0.25 * k, WithAlpha(LaserGlow, 0));
    AddStop(p, 1, WithAlpha(LaserGlow, 0));
    FillAllAndDestroy(cr, w, h, p);
}

void GunBullet(cairo_t* cr, int w, int h) {
    RadialGlow(cr, w / 2.0, h * 0.4, w / 2.0, {1, 0.7, 0.25, 0.8});
    RoundedRectPath(cr, w / 2.0 - 2.5, 2, 5, h - 6, 2.5);
    FillVertical(cr, 2, h - 4, {1, 1, 0.9, 1}, {1, 0.55, 0.15, 0.6});
}

// Nose to the right (+x), fins at the left.
void RocketBody(cairo_t* cr, int w, int h) {
    const double cy = h / 2.0;
    // Exhaust flame behind the fins.
    cairo_move_to(cr, 14, cy - 4);
    cairo_curve_to(cr, 8, cy - 3, 2, cy - 1, 0, cy);
    cairo_curve_to(cr, 2, cy + 1, 8, cy + 3, 14, cy + 4);
    cairo_close_path(cr);
    FillVertical(cr, cy - 4, cy + 4, {1, 0.8, 0.3, 0.2}, {1, 0.5, 0.1, 0.9});
    cairo_new_path(cr);
    // Fins.
    cairo_move_to(cr, 14, 2);
    cairo_line_to(cr, 24, cy - 3);
    cairo_line_to(cr, 24, cy + 3);
    cairo_line_to(cr, 14, h - 2);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x9E2A2B));
    cairo_fill(cr);
    // Hull.
    cairo_move_to(cr, 14, cy - 5);
    cairo_line_to(cr, w - 16, cy - 5);
    cairo_curve_to(cr, w - 6, cy - 5, w - 2, cy - 1, w - 1, cy);
    cairo_curve_to(cr, w - 2, cy + 1, w - 6, cy + 5, w - 16, cy + 5);
    cairo_line_to(cr, 14, cy + 5);
    cairo_close_path(cr);
    FillVertical3(cr, cy - 5, cy + 5, Hex(0x6B7385), Hex(0xE4E9F0), Hex(0x3A4050));
    SetColour(cr, Hex(0x151820));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, w - 20, cy - 5, 3, 10);
    SetColour(cr, Hex(0xC8352E));
    cairo_fill(cr);
}

void RocketLamp(cairo_t* cr, int w, int h) {
    RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0, {1, 0.3, 0.2, 1}, 0.3);
}

// A ball of violet plasma, turning with the frame.
void Plasma(cairo_t* cr, int w, int h, int frame, double) {
    const double cx = w / 2.0, cy = h / 2.0;
    RadialGlow(cr, cx, cy, w / 2.0, {0.75, 0.35, 1, 0.9});
    SetColour(cr, {0.95, 0.8, 1, 0.8});
    cairo_set_line_width(cr, 1.6);
    for (int i = 0; i < 3; ++i) {
        const double a = (frame * 30 + i * 120) * M_PI / 180;
        cairo_arc(cr, cx, cy, w * 0.28, a, a + 1.4);
        cairo_new_sub_path(cr);
    }
    cairo_stroke(cr);
    RadialGlow(cr, cx, cy, w / 5.0, {1, 1, 1, 1}, 0.4);
}

// The player's shield: a shallow dome of light over the paddle, open at the bottom.
void DefenceDome(cairo_t* cr, int w, int h, bool flash) {
    const double cx = w / 2.0;
    cairo_save(cr);
    cairo_translate(cr, cx, h - 4);
    cairo_scale(cr, w / 2.0 - 4, h - 10);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    if (flash) {
        SetColour(cr, {1, 1, 1, 1});
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        return;
    }
    // A faint fill under the arc, a wide glow along it and a bright rim.
    cairo_save(cr);
    cairo_translate(cr, cx, h - 4);
    cairo_scale(cr, w / 2.0 - 4, h - 10);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
    FillVertical(cr, 6, h - 4, {0.4, 0.85, 1, 0.05}, {0.4, 0.85, 1, 0.3});
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, h - 4);
    cairo_scale(cr, w / 2.0 - 4, h - 10);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, {0.35, 0.8, 1, 0.55});
    cairo_set_line_width(cr, 14);
    cairo_stroke_preserve(cr);
    SetColour(cr, {0.85, 0.98, 1, 1});
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Hexagon cells along the arc.
    for (int i = 1; i < 12; ++i) {
        const double a = M_PI + i * M_PI / 12;
        const double x = cx + std::cos(a) * (w / 2.0 - 10), y = h - 4 + std::sin(a) * (h - 16);
        PolygonPath(cr, x, y, 5, 6, 0);
    }
    SetColour(cr, {0.6, 0.9, 1, 0.5});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The ball barrier: a band of light across the screen, the same in every column so it stretches.
void PowerFieldBand(cairo_t* cr, int w, int h) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, {0.3, 1, 0.7, 0});
    AddStop(p, 0.35, {0.3, 1, 0.7, 0.6});
    AddStop(p, 0.5, {0.9, 1, 0.95, 1});
    AddStop(p, 0.65, {0.3, 1, 0.7, 0.6});
    AddStop(p, 1, {0.3, 1, 0.7, 0});
    FillAllAndDestroy(cr, w, h, p);
}

}  // namespace

void AddWeapons(SpriteSet& set) {
    set.AddSeries("laser_muzzle", 4, 64, 64, LaserMuzzle);
    set.AddSeries("laser_beam", 4, 64, 16, LaserBeam);
    set.AddSeries("laser_contact", 4, 72, 72, LaserContact);
    set.AddSeries("laser_out", 6, 64, 16, LaserOut);
    set.Add("gun_bullet", 12, 28, GunBullet);
    set.Add("rocket", 64, 22, RocketBody);
    set.Add("rocket_lamp", 12, 12, RocketLamp);
    set.AddSeries("plasma", 4, 36, 36, Plasma);
    set.Add("shield_defence", 300, 70, [](cairo_t* cr, int w, int h) { DefenceDome(cr, w, h, false); },
            {0.5, 0.0});
    set.Add("shield_defence_hover", 300, 70, [](cairo_t* cr, int w, int h) { DefenceDome(cr, w, h, true); },
            {0.5, 0.0});
    set.Add("shield_power_field", 32, 40, PowerFieldBand);
}

}  // namespace art
