#pragma once

#include <cairo.h>

#include "tools/art/Colour.h"

namespace art {

// Layers shared by the gameplay and the menu backdrops.
struct BackdropTint {
    Rgba top, mid, bottom, cloudA, cloudB;
};

// Vertical gradient with a few wide soft clouds.
void PaintSky(cairo_t* cr, int w, int h, const BackdropTint& tint, const char* seed);
// Two drifting bands of puffs (sized for a canvas about 480 px wide).
void PaintNebula(cairo_t* cr, int w, int h, const BackdropTint& tint, const char* seed);

}  // namespace art
