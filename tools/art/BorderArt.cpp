#include <cmath>

#include "tools/art/ArtCatalog.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

// A wall strip that looks the same all along x, so the game stretches it (scale x) to any length and
// turns it for the side walls. Symmetric across its width: it reads right on every side.
void Wall(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(p, 0, {0.3, 0.85, 1, 0.0});
    AddStop(p, 0.12, {0.55, 0.95, 1, 0.95});
    AddStop(p, 0.2, Hex(0x1A2238));
    AddStop(p, 0.5, Hex(0x2E3A58));
    AddStop(p, 0.8, Hex(0x1A2238));
    AddStop(p, 0.88, {0.55, 0.95, 1, 0.95});
    AddStop(p, 1, {0.3, 0.85, 1, 0.0});
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, {0.6, 0.75, 1, 0.25});
    cairo_rectangle(cr, 0, h * 0.48, w, 1.5);
    cairo_fill(cr);
}

void Corner(cairo_t* cr, int w, int h) {
    // Bracket for a top corner of the field, drawn for the top-left; mirror it for the right.
    const double t = 10;
    cairo_move_to(cr, 2, h - 2);
    cairo_line_to(cr, 2, 10);
    cairo_line_to(cr, 10, 2);
    cairo_line_to(cr, w - 2, 2);
    cairo_line_to(cr, w - 2, 2 + t);
    cairo_line_to(cr, 2 + t + 4, 2 + t);
    cairo_line_to(cr, 2 + t, 2 + t + 4);
    cairo_line_to(cr, 2 + t, h - 2);
    cairo_close_path(cr);
    FillVertical(cr, 0, h, Hex(0x4A5A80), Hex(0x1A2238));
    SetColour(cr, {0.55, 0.95, 1, 0.95});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    RadialGlow(cr, 8, 8, 8, {0.6, 0.95, 1, 0.9}, 0.2);
}

}  // namespace

void AddBorder(SpriteSet& set) {
    set.Add("border_wall", 64, 24, Wall);
    set.Add("border_corner", 48, 48, Corner);
}

}  // namespace art
