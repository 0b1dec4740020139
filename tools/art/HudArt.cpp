/*
 * Paints the in-game interface: top panel, ball, boss and crystal icons, health segments with
 * their marker, and the countdown digits. AddHud registers each painter with a pixel size, the
 * interface pieces at S times their canvas size and with UiPpu. Painters work from the width and
 * height they receive, though strokes and insets are often fixed pixels or multiples of S. Gem
 * serves both the crystal counter icon and the crystal that falls on the board.
 */
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

// Interface pieces are painted at 1.5x their size on the 720 x 1280 reference canvas.
constexpr double S = 1.5;

// Callers pass r = 0.4 of the width, so the glow at 1.25 r ends exactly at the canvas edge and the
// tip at cy + r stays inside. A larger r would cut the glow off.
void Gem(cairo_t* cr, double cx, double cy, double r) {
    // Cut crystal: crown facets over a pointed pavilion.
    const double top = cy - r * 0.55, girdle = cy - r * 0.1, tip = cy + r;
    const double half = r * 0.95, table = r * 0.5;
    RadialGlow(cr, cx, cy, r * 1.25, {1, 0.4, 0.9, 0.45}, 0.3);
    cairo_move_to(cr, cx - table, top);
    cairo_line_to(cr, cx + table, top);
    cairo_line_to(cr, cx + half, girdle);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx - half, girdle);
    cairo_close_path(cr);
    FillVertical(cr, top, tip, Hex(0xFFB8F4), Hex(0xB0208C));
    SetColour(cr, Hex(0x4A0838));
    // The lower limit keeps the outline visible on tiny gems and takes over below r = 12.5; the 60
    // px icon has r = 24 and gets 1.92.
    cairo_set_line_width(cr, std::fmax(1, r * 0.08));
    cairo_stroke(cr);
    // White lines mark the girdle and the two facet edges that meet at the tip.
    SetColour(cr, {1, 1, 1, 0.55});
    cairo_set_line_width(cr, std::fmax(0.8, r * 0.05));
    cairo_move_to(cr, cx - half, girdle);
    cairo_line_to(cr, cx + half, girdle);
    cairo_move_to(cr, cx - table * 0.4, girdle);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, cx + table * 0.4, girdle);
    cairo_stroke(cr);
    // A translucent triangle on the left of the crown reads as the facet that catches the light.
    cairo_move_to(cr, cx - table, top);
    cairo_line_to(cr, cx - table * 0.4, girdle);
    cairo_line_to(cr, cx - half, girdle);
    cairo_close_path(cr);
    SetColour(cr, {1, 1, 1, 0.45});
    cairo_fill(cr);
}

// At 1080 x 180 the side edge lies at y = 135 and the dip at 176, between x = 389 and 691 or so.
void TopPanel(cairo_t* cr, int w, int h) {
    // Glass panel across the top; its lower edge dips in the middle where the title sits.
    const double edge = h - 30 * S, dip = h - 4;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, edge);
    cairo_line_to(cr, w * 0.68, edge);
    cairo_line_to(cr, w * 0.64, dip);
    cairo_line_to(cr, w * 0.36, dip);
    cairo_line_to(cr, w * 0.32, edge);
    cairo_line_to(cr, 0, edge);
    cairo_close_path(cr);
    FillVertical(cr, 0, dip, Hex(0x0A0E22, 0.96), Hex(0x141B3C, 0.92));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    SetColour(cr, {0.5, 0.7, 1, 0.05});
    cairo_set_line_width(cr, 1);
    for (double x = 0; x < w; x += 18 * S) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    SetColour(cr, Hex(0x44E0FF));
    cairo_set_line_width(cr, 2 * S);
    cairo_stroke(cr);
    // Sockets: crystal counter on the left, balls and health on the right.
    for (const double x : {14 * S, w - 14 * S - 220 * S}) {
        // Both sockets are 330 px wide and sit 21 px from their side of a 1080 px panel, at x = 21
        // and x = 729. Their height follows the side edge, not the dip: 135 - 42 = 93.
        RoundedRectPath(cr, x, 14 * S, 220 * S, edge - 28 * S, 10 * S);
        SetColour(cr, {0.02, 0.03, 0.08, 0.7});
        cairo_fill_preserve(cr);
        SetColour(cr, {0.3, 0.6, 1, 0.45});
        cairo_set_line_width(cr, 1.5 * S);
        cairo_stroke(cr);
    }
}

void BallIcon(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 3;
    RadialGlow(cr, cx, cy, w / 2.0, {0.5, 0.85, 1, 0.5}, 0.5);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The inner circle is shifted up and left, which puts the highlight off centre and makes the
    // flat disc look like a sphere. At 42 px, r is 18 and the highlight sits near (15.6, 14.7).
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, 1, cx, cy, r);
    AddStop(p, 0, Hex(0xFFFFFF));
    AddStop(p, 0.75, Hex(0x9EC0E6));
    AddStop(p, 1, Hex(0x4E6E9C));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Drops the creator's reference; the context holds its own for as long as the pattern is its
    // source.
    cairo_pattern_destroy(p);
}

// A parallelogram leaning right: at 27 x 42 the top runs from x = 11 to 25 and the bottom from 2
// to 16. The 2 px inset leaves room for the outer half of the 2.25 px outline.
void SegmentPath(cairo_t* cr, int w, int h) {
    const double slant = 6 * S;
    cairo_move_to(cr, 2 + slant, 2);
    cairo_line_to(cr, w - 2, 2);
    cairo_line_to(cr, w - 2 - slant, h - 2);
    cairo_line_to(cr, 2, h - 2);
    cairo_close_path(cr);
}

// Each branch fills the shape and leaves its outline colour as the source for the shared stroke at
// the end, so the path has to survive the fill. Any state other than 0 or 1 gets the faint look.
void Segment(cairo_t* cr, int w, int h, int state) {
    SegmentPath(cr, w, h);
    if (state == 0) {  // filled
        FillVertical3(cr, 0, h, Hex(0xC8FFD8), Hex(0x3DE27A), Hex(0x159048));
        SetColour(cr, Hex(0x0A3A1C));
    } else if (state == 1) {  // empty, within the bar
        SetColour(cr, {0.06, 0.1, 0.16, 0.9});
        cairo_fill_preserve(cr);
        SetColour(cr, {0.3, 0.55, 0.7, 0.9});
    } else {  // beyond the bar
        SetColour(cr, {0.05, 0.07, 0.1, 0.35});
        cairo_fill_preserve(cr);
        SetColour(cr, {0.3, 0.35, 0.45, 0.35});
    }
    cairo_set_line_width(cr, 1.5 * S);
    cairo_stroke(cr);
}

void Marker(cairo_t* cr, int w, int h) {
    RoundedRectPath(cr, 2, 2, w - 4, h - 4, 3);
    FillVertical(cr, 0, h, Hex(0xFFFFFF), Hex(0x7FD8FF));
    // Nothing is outlined here, so any path left from the fill is dropped.
    cairo_new_path(cr);
}

void BossIcon(cairo_t* cr, int w, int h) {
    // The centre sits 2 px low to balance the horns, which rise 1.25 r above it while the chin
    // drops just r: at 60 px they end near y = 6.5 and 52.4.
    const double cx = w / 2.0, cy = h / 2.0 + 2, r = w * 0.34;
    RadialGlow(cr, cx, cy, w / 2.0, {1, 0.25, 0.3, 0.5}, 0.4);
    // Horned mask with two eye slits.
    cairo_move_to(cr, cx - r, cy - r * 0.2);
    cairo_line_to(cr, cx - r * 1.2, cy - r * 1.25);
    cairo_line_to(cr, cx - r * 0.45, cy - r * 0.7);
    cairo_line_to(cr, cx + r * 0.45, cy - r * 0.7);
    cairo_line_to(cr, cx + r * 1.2, cy - r * 1.25);
    cairo_line_to(cr, cx + r, cy - r * 0.2);
    cairo_line_to(cr, cx + r * 0.6, cy + r);
    cairo_line_to(cr, cx - r * 0.6, cy + r);
    cairo_close_path(cr);
    FillVertical(cr, cy - r, cy + r, Hex(0xFF7A6A), Hex(0x8A1020));
    SetColour(cr, Hex(0x2A0408));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // side mirrors the slit about the centre line; both triangles collect in one path and are
    // filled together.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * r * 0.15, cy - r * 0.05);
        cairo_line_to(cr, cx + side * r * 0.7, cy - r * 0.25);
        cairo_line_to(cr, cx + side * r * 0.55, cy + r * 0.2);
        cairo_close_path(cr);
    }
    SetColour(cr, Hex(0xFFF0A0));
    cairo_fill(cr);
}

void Digit(cairo_t* cr, int w, int h, const char* text) {
    const double cx = w / 2.0, cy = h / 2.0, size = h * 0.92;
    CentredTextPath(cr, text, cx, cy, size, true);
    // The copy is needed for the sheen, since the working path is cleared before then. It belongs
    // to this function and is destroyed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    // Outer glow: wide soft strokes.
    for (int i = 4; i >= 1; --i) {
        // Four strokes, 36, 27, 18 and 9 px wide, overlap to form a soft falloff: about 0.40
        // opacity where all four meet by the outline, 0.12 at the rim.
        SetColour(cr, {0.3, 0.8, 1, 0.12});
        cairo_set_line_width(cr, i * 9);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, Hex(0x06102A));
    // Reaches 8 px to either side of the outline; the face painted next covers the inner half,
    // leaving a dark rim.
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);
    FillVertical3(cr, cy - size / 2, cy + size / 2, Hex(0xFFFFFF), Hex(0x9FE8FF), Hex(0x2E86E0));
    cairo_new_path(cr);
    // Sheen across the upper half of the glyph.
    cairo_save(cr);
    cairo_append_path(cr, path);
    // Clipping uses up the glyph path, so the rectangle below starts a fresh one and its sheen
    // shows just inside the digit.
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, cy - size * 0.08);
    SetColour(cr, {1, 1, 1, 0.28});
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_path_destroy(path);
}

}  // namespace

// The casts lose nothing for the present sizes, for example 18 * 1.5 = 27. An odd base size would
// be cut down: 5 * 1.5 = 7.5 becomes 7.
void AddHud(SpriteSet& set) {
    set.Add("hud_top_panel", static_cast<int>(720 * S), static_cast<int>(120 * S), TopPanel, {}, UiPpu);
    set.Add("hud_ball_icon", static_cast<int>(28 * S), static_cast<int>(28 * S), BallIcon, {}, UiPpu);
    const int segW = static_cast<int>(18 * S), segH = static_cast<int>(28 * S);
    set.Add(
        "hud_health_normal", segW, segH, [](cairo_t* cr, int w, int h) { Segment(cr, w, h, 0); }, {}, UiPpu);
    set.Add(
        "hud_health_empty", segW, segH, [](cairo_t* cr, int w, int h) { Segment(cr, w, h, 1); }, {}, UiPpu);
    set.Add(
        "hud_health_disabled", segW, segH, [](cairo_t* cr, int w, int h) { Segment(cr, w, h, 2); }, {},
        UiPpu);
    set.Add("hud_health_marker", static_cast<int>(6 * S), static_cast<int>(36 * S), Marker, {}, UiPpu);
    set.Add(
        "hud_crystal_icon", static_cast<int>(40 * S), static_cast<int>(40 * S),
        [](cairo_t* cr, int w, int h) { Gem(cr, w / 2.0, h / 2.0, w * 0.4); }, {}, UiPpu);
    set.Add("hud_boss_icon", static_cast<int>(40 * S), static_cast<int>(40 * S), BossIcon, {}, UiPpu);
    // The lambda captures a pointer by value; it points to a string literal, which lives as long
    // as the program.
    for (const char* d : {"3", "2", "1"}) {
        set.Add(
            std::string("countdown_") + d, static_cast<int>(200 * S), static_cast<int>(260 * S),
            [d](cairo_t* cr, int w, int h) { Digit(cr, w, h, d); }, {}, UiPpu);
    }
    // The crystal as it falls on the board (a game sprite, 0.35 units across).
    set.Add("crystal", 46, 46, [](cairo_t* cr, int w, int h) { Gem(cr, w / 2.0, h / 2.0, w * 0.4); });
}

}  // namespace art
