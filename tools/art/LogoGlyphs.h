#pragma once

#include <cairo.h>

namespace art {

// The title lettering as stroked centre lines, not a font: square-ended strokes with chamfered corners
// (top-left and bottom-right; the O on all four), each letter clipped to its box so stroke ends sit flush.
struct GlyphMetrics {
    double width = 80;  // box of one letter
    double height = 132;
    double stroke = 24;
    double gap = 14;  // between boxes
};

// Width of `text` set with `m`; only the letters of the title are known (others leave a gap).
double WordWidth(const char* text, const GlyphMetrics& m);
// Strokes `text` with the current source, its first box's top-left at (x, y) in user space.
void PaintWord(cairo_t* cr, const char* text, double x, double y, const GlyphMetrics& m);

}  // namespace art
