#pragma once

#include <cairo.h>

#include "tools/art/Colour.h"

namespace art {

// Board cell: 0.9 x 0.45 world units at 128 px per unit.
constexpr int BlockW = 115;
constexpr int BlockH = 58;

// Every colour has its own mark and texture so blocks read apart without relying on hue.
enum class Emblem { Dot, Triangle, Star, Cross, Ring, Diamond, Hexagon, Heart, None };
enum class Texture { Stripes, Dots, Chevrons, Checks, Waves, Bars, Grid, Scales, None };

struct FaceStyle {
    Rgba base;
    Emblem emblem = Emblem::None;
    Texture texture = Texture::None;
    double gloss = 0.65;
};

// Body outline of a block face (inset so neighbouring blocks show a thin dark seam).
void BlockOutlinePath(cairo_t* cr, int w, int h);
// The complete glossy face: body gradient, texture, bevel, emblem, sheen and rim.
void DrawBlockFace(cairo_t* cr, int w, int h, const FaceStyle& style);
// Only the embossed emblem, centred at (cx, cy) with height `size`.
void DrawEmblem(cairo_t* cr, Emblem emblem, double cx, double cy, double size, Rgba base);
void EmblemPath(cairo_t* cr, Emblem emblem, double cx, double cy, double size);
void DrawTexture(cairo_t* cr, Texture texture, int w, int h, Rgba ink);
// Bevel, sheen and rim drawn over any custom body fill.
void DrawBlockFinish(cairo_t* cr, int w, int h, Rgba base, double gloss);

}  // namespace art
