// The touch overlay's hint, the reverse-steering tab and the ball's mode sparks.
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

// A fingertip seen from above, pressing down: a rounded pad with a nail and a soft shadow.
void Finger(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
    cairo_save(cr);
    cairo_translate(cr, cx + 3, h * 0.58 + 4);
    cairo_scale(cr, 1, 1.25);
    RadialGlow(cr, 0, 0, w * 0.36, {0, 0, 0, 0.35});
    cairo_restore(cr);
    RoundedRectPath(cr, cx - w * 0.22, h * 0.12, w * 0.44, h * 0.8, w * 0.22);
    FillVertical3(cr, h * 0.12, h * 0.92, Hex(0xFFFFFF), Hex(0xE6F2FF), Hex(0xA9C6EA));
    SetColour(cr, Hex(0x3C5A86, 0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    RoundedRectPath(cr, cx - w * 0.13, h * 0.17, w * 0.26, h * 0.22, w * 0.1);
    FillVertical(cr, h * 0.17, h * 0.39, Hex(0xFFFFFF, 0.95), Hex(0xCFE0F6, 0.9));
    SetColour(cr, Hex(0x7F9CC6, 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// The pulse under the finger: a bright ring with a glow on both sides.
void Ring(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 10;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColour(cr, {0.45, 0.85, 1, 0.35});
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    SetColour(cr, {0.9, 0.98, 1, 1});
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

// Two arrows pointing away from each other on a dark rounded badge: the steering is mirrored.
void ReverseTab(cairo_t* cr, int w, int h) {
    RoundedRectPath(cr, 2, 2, w - 4, h - 4, (h - 4) / 2.0);
    FillVertical(cr, 2, h - 2, Hex(0x5B1E7A, 0.95), Hex(0x2A0C3C, 0.95));
    SetColour(cr, Hex(0xE59CFF));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double cy = h * 0.42, s = h * 0.2;
    for (int side = -1; side <= 1; side += 2) {
        const double tip = w / 2.0 + side * (w * 0.36), back = w / 2.0 + side * (w * 0.08);
        cairo_move_to(cr, back, cy);
        cairo_line_to(cr, tip - side * s, cy);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_move_to(cr, tip, cy);
        cairo_line_to(cr, tip - side * s, cy - s);
        cairo_line_to(cr, tip - side * s, cy + s);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// The time left on the tab: a bar drawn from its left edge (the pivot), filled by scale.
void ReverseFill(cairo_t* cr, int w, int h) {
    RoundedRectPath(cr, 0, 0, w, h, h / 2.0);
    FillVertical(cr, 0, h, Hex(0xFFD4FF), Hex(0xC45BEA));
}

// One spark of the fire and ice modes; the particles tint it.
void Spark(cairo_t* cr, int w, int h) { RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0, {1, 1, 1, 1}, 0.25); }

// The shade over the half of the screen the finger steers in: a see-through dark blue, solid below
// and fading out over its top quarter, so it has no hard edge across the middle of the screen.
// Coloured here rather than tinted, so it is drawn as a plain picture. The same in every column:
// it stretches.
void TouchShade(cairo_t* cr, int w, int h) {
    const Rgba shade = Hex(0x050A1A, 0.45);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, WithAlpha(shade, 0));
    AddStop(p, 0.25, shade);
    AddStop(p, 1, shade);
    FillAllAndDestroy(cr, w, h, p);
}

}  // namespace

void AddTouch(SpriteSet& set) {
    set.Add("touchpad_shade", 8, 128, TouchShade);
    set.Add("touchpad_finger", 72, 96, Finger);
    set.Add("touchpad_ring", 160, 160, Ring);
    set.Add("paddle_reverse_tab", 96, 40, ReverseTab);
    set.Add("paddle_reverse_fill", 64, 8, ReverseFill, {0.0, 0.5});
    set.Add("ball_spark", 16, 16, Spark);
}

}  // namespace art
