#pragma once
// One row of the paddle width table; row 0 is the starting width.
#include "engine/core/Math.h"

struct PlatformScale {
    eng::Vec2 right;          // local position of the right end piece
    eng::Vec2 left;           // local position of the left end piece
    eng::Vec2 coll{1, 0.3f};  // the box collider's size
    eng::Vec2 magnet{1, 1};   // local scale of the magnet visual
};
