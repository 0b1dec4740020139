// Loading-screen and menu controls: glossy pill buttons (a label is drawn on top by the interface), a
// round icon button, and the progress bar's frame and fill.
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

constexpr double S = 1.5;  // interface pieces are painted at 1.5x the reference size
constexpr double Lip = 8;  // px the face stands above its base

const Rgba Go = Hex(0x2FCB6E);
const Rgba Round = Hex(0x2F7BE8);

// A raised pill: a dark base with the face standing `Lip` above it. Pressed, the face sits on the base,
// its gloss dims and a shadow falls in from the top edge, so the two states differ in shape, not hue.
void Pill(cairo_t* cr, double x, double y, double w, double h, Rgba base, bool pressed) {
    const double r = h / 2;
    // Soft shadow under the whole button.
    for (int i = 3; i >= 1; --i) {
        RoundedRectPath(cr, x - i * 1.5, y + Lip - i + 3, w + i * 3, h + i * 2, r + i);
        SetColour(cr, {0, 0, 0, 0.12});
        cairo_fill(cr);
    }
    RoundedRectPath(cr, x, y + Lip, w, h, r);
    FillVertical(cr, y + Lip, y + Lip + h, Darker(base, 0.45), Darker(base, 0.7));
    SetColour(cr, Darker(base, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    const double fy = pressed ? y + Lip - 2 : y;
    RoundedRectPath(cr, x, fy, w, h, r);
    if (pressed) {
        FillVertical3(cr, fy, fy + h, Darker(base, 0.3), Darker(base, 0.12), Darker(base, 0.25));
    } else {
        FillVertical3(cr, fy, fy + h, Lighter(base, 0.45), base, Darker(base, 0.28));
    }
    cairo_new_path(cr);
    cairo_save(cr);
    RoundedRectPath(cr, x, fy, w, h, r);
    cairo_clip(cr);
    if (pressed) {
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, fy, 0, fy + h * 0.4);
        AddStop(shade, 0, {0, 0, 0, 0.45});
        AddStop(shade, 1, {0, 0, 0, 0});
        cairo_set_source(cr, shade);
        cairo_paint(cr);
        cairo_pattern_destroy(shade);
    }
    cairo_restore(cr);
    const double gloss = pressed ? 0.25 : 0.85;
    if (w > h * 1.5) {
        GlossHighlight(cr, x + r * 0.45, fy + h * 0.06, w - r * 0.9, h * 0.9, r * 0.8, gloss);
    } else {
        // On a round face a lens-shaped sheen follows the curve better than a band.
        cairo_save(cr);
        cairo_translate(cr, x + w / 2, fy + h * 0.3);
        cairo_scale(cr, w * 0.36, h * 0.22);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        FillVertical(cr, fy + h * 0.08, fy + h * 0.52, {1, 1, 1, 0.75 * gloss}, {1, 1, 1, 0.04 * gloss});
        cairo_new_path(cr);
    }
    // Light rim inside the dark outline.
    RoundedRectPath(cr, x + 3, fy + 3, w - 6, h - 6, r - 3);
    SetColour(cr, WithAlpha(Lighter(base, 0.7), pressed ? 0.25 : 0.6));
    cairo_set_line_width(cr, 1.5 * S);
    cairo_stroke(cr);
    RoundedRectPath(cr, x, fy, w, h, r);
    SetColour(cr, Darker(base, 0.75));
    cairo_set_line_width(cr, 2 * S);
    cairo_stroke(cr);
}

void Button(cairo_t* cr, int w, int h, bool pressed) {
    const double m = 4 * S;
    Pill(cr, m, m, w - 2 * m, h - 2 * m - Lip - 2, Go, pressed);
}

void RoundButton(cairo_t* cr, int w, int h) {
    const double m = 4 * S, d = h - 2 * m - Lip - 2;
    Pill(cr, (w - d) / 2, m, d, d, Round, false);
}

void BarFrame(cairo_t* cr, int w, int h) {
    const double r = h / 2.0;
    RoundedRectPath(cr, 1, 1, w - 2, h - 2, r - 1);
    FillVertical3(cr, 0, h, Hex(0xB8CCE6), Hex(0x4A5A7A), Hex(0x1C2438));
    SetColour(cr, {0.45, 0.9, 1, 0.8});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Recessed track the fill runs in: dark, shaded under its top edge.
    const double inset = 7;
    RoundedRectPath(cr, inset, inset, w - 2 * inset, h - 2 * inset, 6);
    FillVertical(cr, inset, h - inset, Hex(0x010208), Hex(0x0A1024));
    SetColour(cr, {0, 0, 0, 0.8});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The same all along x: the bar stretches it to the current value.
void BarFill(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 1, w, h - 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 1, 0, h - 1);
    AddStop(p, 0, Hex(0xE8FFFF));
    AddStop(p, 0.12, Hex(0x7FF2FF));
    AddStop(p, 0.45, Hex(0x28B4F4));
    AddStop(p, 0.55, Hex(0x1C8EE8));
    AddStop(p, 1, Hex(0x1A4FB8));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, 3, w, h * 0.32);
    SetColour(cr, {1, 1, 1, 0.3});
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h - 4, w, 2);
    SetColour(cr, {0.6, 0.95, 1, 0.5});
    cairo_fill(cr);
}

}  // namespace

void AddMenuControls(SpriteSet& set) {
    const int bw = static_cast<int>(360 * S), bh = static_cast<int>(96 * S);
    set.Add(
        "ui_button", bw, bh, [](cairo_t* cr, int w, int h) { Button(cr, w, h, false); }, {}, UiPpu);
    set.Add(
        "ui_button_pressed", bw, bh, [](cairo_t* cr, int w, int h) { Button(cr, w, h, true); }, {}, UiPpu);
    set.Add("ui_button_round", static_cast<int>(96 * S), static_cast<int>(96 * S), RoundButton, {}, UiPpu);
    set.Add("ui_bar_frame", static_cast<int>(480 * S), static_cast<int>(36 * S), BarFrame, {}, UiPpu);
    // Fits the frame's track (7 px inside each edge).
    set.Add("ui_bar_fill", static_cast<int>(480 * S) - 14, static_cast<int>(36 * S) - 14, BarFill, {}, UiPpu);
}

}  // namespace art
