// The upgrade screen and the crystal shop: the armour upgrade's icon (the other rows wear the
// boosts' icons), the level segments lit, dark and empty, the purchase beam with its spark, and
// the plus and minus buttons of the quantity chooser (the plus also opens the free crystals).
// Interface sprites, painted at 1.5x.
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

constexpr double S = 1.5;

void HealthIcon(cairo_t* cr, int w, int h) {
    // A paddle under a heart, on the boosts' disc.
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 4, 0, 2 * M_PI);
    const Rgba c = Hex(0xB8862A);
    FillVertical(cr, 4, h - 4, Lighter(c, 0.25), Darker(c, 0.45));
    SetColour(cr, Lighter(c, 0.6));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    HeartPath(cr, w / 2.0, h * 0.42, w * 0.28);
    FillVertical(cr, h * 0.2, h * 0.62, Hex(0xFF8A8A), Hex(0xC8182C));
    RoundedRectPath(cr, w * 0.2, h * 0.68, w * 0.6, h * 0.12, h * 0.06);
    FillVertical(cr, h * 0.68, h * 0.8, Hex(0xE8F0FA), Hex(0x5A6478));
}

void Segment(cairo_t* cr, int w, int h, Rgba top, Rgba bottom, Rgba edge) {
    RoundedRectPath(cr, 2, 2, w - 4, h - 4, 4);
    FillVertical(cr, 2, h - 2, top, bottom);
    SetColour(cr, edge);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The same all along x: the beam stretches from the buy button to the segments.
void Beam(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, {0.3, 0.9, 1, 0});
    AddStop(p, 0.5, {0.9, 1, 1, 1});
    AddStop(p, 1, {0.3, 0.9, 1, 0});
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void SignButton(cairo_t* cr, int w, int h, bool plus) {
    cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 3, 0, 2 * M_PI);
    const Rgba c = plus ? Hex(0x2FCB6E) : Hex(0x3A6FD0);
    FillVertical(cr, 3, h - 3, Lighter(c, 0.35), Darker(c, 0.35));
    SetColour(cr, Lighter(c, 0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double len = w * 0.46, thick = w * 0.14;
    cairo_rectangle(cr, (w - len) / 2, (h - thick) / 2, len, thick);
    if (plus) cairo_rectangle(cr, (w - thick) / 2, (h - len) / 2, thick, len);
    SetColour(cr, {1, 1, 1, 1});
    cairo_fill(cr);
}

}  // namespace

void AddShop(SpriteSet& set) {
    const int icon = static_cast<int>(96 * S);
    set.Add("ui_upgrade_health", icon, icon, HealthIcon, {}, UiPpu);
    const int sw = static_cast<int>(44 * S), sh = static_cast<int>(16 * S);
    set.Add(
        "ui_upgrade_segment", sw, sh,
        [](cairo_t* cr, int w, int h) { Segment(cr, w, h, Hex(0xB8FFFF), Hex(0x1EA8D8), Hex(0xE8FFFF)); }, {},
        UiPpu);
    set.Add(
        "ui_upgrade_segment_off", sw, sh,
        [](cairo_t* cr, int w, int h) { Segment(cr, w, h, Hex(0x1A2238), Hex(0x0C1020), Hex(0x3A4868)); }, {},
        UiPpu);
    // The glow row's place of a segment not bought yet: a faint outline only.
    set.Add(
        "ui_upgrade_segment_clear", sw, sh,
        [](cairo_t* cr, int w, int h) {
            Segment(cr, w, h, {0, 0, 0, 0}, {0, 0, 0, 0}, {0.6, 0.95, 1, 0.35});
        },
        {}, UiPpu);
    set.Add("ui_upgrade_beam", 24, static_cast<int>(20 * S), Beam, {}, UiPpu);
    set.Add(
        "ui_upgrade_spark", static_cast<int>(32 * S), static_cast<int>(32 * S),
        [](cairo_t* cr, int w, int h) {
            RadialGlow(cr, w / 2.0, h / 2.0, w / 2.0, {1, 1, 1, 1}, 0.25);
        },
        {}, UiPpu);
    const int b = static_cast<int>(64 * S);
    set.Add(
        "ui_button_plus", b, b, [](cairo_t* cr, int w, int h) { SignButton(cr, w, h, true); }, {}, UiPpu);
    set.Add(
        "ui_button_minus", b, b, [](cairo_t* cr, int w, int h) { SignButton(cr, w, h, false); }, {}, UiPpu);
}

}  // namespace art
