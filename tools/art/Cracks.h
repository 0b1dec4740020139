#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "tools/art/Colour.h"

namespace art {

struct Point {
    double x = 0, y = 0;
};

// Damage marks on a w x h face. Stages add up: stage 2 keeps the cracks of stage 1 and adds more,
// so a block looks worse with every hit rather than different.
struct CrackSet {
    std::vector<std::vector<Point>> lines;  // polylines; the first points are the thick end
    std::vector<std::vector<Point>> chips;  // chipped-off corners (polygons), heaviest stage only
};

CrackSet MakeCracks(uint64_t seed, double w, double h, int stage);
// Dark fissure with a thin lit lower lip; chips are filled with `dark`.
void DrawCracks(cairo_t* cr, const CrackSet& cracks, Rgba dark, Rgba light, double scale = 1.0);

}  // namespace art
