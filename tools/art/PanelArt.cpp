// Modal panels: one panel to stretch, the same frame cut into 9-slice pieces, and a dim square for
// behind them.
#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

constexpr double S = 1.5;  // interface pieces are painted at 1.5x the reference size
constexpr double RimInset = 10, RimRadius = 28;
constexpr int Slice = 60;  // corner and edge thickness of the 9-slice pieces, px
constexpr int Span = 400;  // the panel the pieces are cut from

// Opaque: whatever lies under a modal must not show through its text.
const Rgba Body = Hex(0x0C1334);

// Glass panel: outer glow, a cyan rim and a flat body; every feature lies within `Slice` of the edge,
// so the slices cut from it join without seams.
void Frame(cairo_t* cr, double x, double y, double w, double h) {
    const double rx = x + RimInset, ry = y + RimInset, rw = w - 2 * RimInset, rh = h - 2 * RimInset;
    for (int i = 4; i >= 1; --i) {
        RoundedRectPath(cr, rx, ry, rw, rh, RimRadius);
        SetColour(cr, {0.25, 0.7, 1, 0.07});
        cairo_set_line_width(cr, i * 4.5);
        cairo_stroke(cr);
    }
    RoundedRectPath(cr, rx, ry, rw, rh, RimRadius);
    SetColour(cr, Body);
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x55DDFF));
    cairo_set_line_width(cr, 2.5 * S);
    cairo_stroke(cr);
    RoundedRectPath(cr, rx + 6, ry + 6, rw - 12, rh - 12, RimRadius - 6);
    SetColour(cr, {0.5, 0.7, 1, 0.22});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Panel(cairo_t* cr, int w, int h) {
    Frame(cr, 0, 0, w, h);
    // A whole panel can afford what slices cannot: a sheen over the top and a faint grid.
    cairo_save(cr);
    RoundedRectPath(cr, RimInset + 8, RimInset + 8, w - 2 * RimInset - 16, h - 2 * RimInset - 16,
                    RimRadius - 8);
    cairo_clip(cr);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, RimInset, 0, h * 0.35);
    AddStop(sheen, 0, {0.6, 0.8, 1, 0.16});
    AddStop(sheen, 1, {0.6, 0.8, 1, 0});
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    SetColour(cr, {0.5, 0.7, 1, 0.04});
    cairo_set_line_width(cr, 1);
    for (double gx = 0; gx < w; gx += 24 * S) {
        cairo_move_to(cr, gx, 0);
        cairo_line_to(cr, gx, h);
    }
    for (double gy = 0; gy < h; gy += 24 * S) {
        cairo_move_to(cr, 0, gy);
        cairo_line_to(cr, w, gy);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void AddPanels(SpriteSet& set) {
    set.Add("ui_panel", static_cast<int>(600 * S), static_cast<int>(400 * S), Panel, {}, UiPpu);
    // 9-slice pieces: the corner is the top-left (mirror it for the others), the edge is the top edge
    // with the outside up (turn it for the others, stretch it along x), the fill is flat body.
    set.Add(
        "ui_panel_corner", Slice, Slice, [](cairo_t* cr, int, int) { Frame(cr, 0, 0, Span, Span); }, {},
        UiPpu);
    set.Add(
        "ui_panel_edge", 24, Slice, [](cairo_t* cr, int, int) { Frame(cr, -Span / 2, 0, Span, Span); }, {},
        UiPpu);
    set.Add(
        "ui_panel_fill", 24, 24, [](cairo_t* cr, int, int) { Frame(cr, -Span / 2, -Span / 2, Span, Span); },
        {}, UiPpu);
    // Behind a modal: see-through dark, stretched over the screen.
    set.Add(
        "ui_dim", 16, 16,
        [](cairo_t* cr, int, int) {
            SetColour(cr, Hex(0x02040C, 0.72));
            cairo_paint(cr);
        },
        {}, UiPpu);
}

}  // namespace art
