#pragma once

#include <cairo.h>

namespace art {

// Effects built from a coverage mask (a pattern from cairo_pop_group, in the canvas's user space).
// A soft copy of `mask` (w x h canvas): shrunk by `factor`, then read back with bilinear filtering.
cairo_pattern_t* BlurredMask(cairo_pattern_t* mask, int w, int h, int factor);
// Paints the current source through `mask` moved by (dx, dy).
void MaskAt(cairo_t* cr, cairo_pattern_t* mask, double dx, double dy);
// Paints the current source through `mask` grown by `radius` (stamped around a circle).
void MaskGrown(cairo_t* cr, cairo_pattern_t* mask, double radius, int directions = 16);
// The part of `mask` that `mask` moved by (dx, dy) does not cover: a lit or shaded edge.
void MaskEdge(cairo_t* cr, cairo_pattern_t* mask, double dx, double dy);

}  // namespace art
