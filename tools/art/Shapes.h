#pragma once

#include <cairo.h>

#include "tools/art/Colour.h"

namespace art {

// Path builders (they only add to the current path) and a few fills shared by every subject.
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void PolygonPath(cairo_t* cr, double cx, double cy, double r, int sides, double rotation);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);
void HeartPath(cairo_t* cr, double cx, double cy, double size);
void CrossPath(cairo_t* cr, double cx, double cy, double size, double thickness);

// A soft radial glow: `c` at the centre fading to transparent at `radius`.
void RadialGlow(cairo_t* cr, double cx, double cy, double radius, Rgba c, double core = 0.0);
// Fills the whole `w` x `h` image with `p`, then releases `p`.
void FillAllAndDestroy(cairo_t* cr, int w, int h, cairo_pattern_t* p);
// Vertical gradient fill of the current path from `top` (at y0) to `bottom` (at y1); keeps the path.
void FillVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);
// Three-stop vertical gradient; keeps the path.
void FillVertical3(cairo_t* cr, double y0, double y1, Rgba top, Rgba mid, Rgba bottom);
// White sheen over the upper part of a rounded rectangle: the "glossy" highlight.
void GlossHighlight(cairo_t* cr, double x, double y, double w, double h, double r, double strength);
// Text centred on (cx, cy) in DejaVu Sans; returns the path set for further fills when keepPath is true.
void CentredTextPath(cairo_t* cr, const char* text, double cx, double cy, double size, bool bold);

}  // namespace art
