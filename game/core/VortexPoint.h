#pragma once
// A candidate spot for a vortex: the border between two stacked free cells.
#include <array>

#include "engine/core/Math.h"

class Block;

struct VortexPoint {
    eng::Vec2 point;
    std::array<Block*, 2> blocks{};  // the neighbour first, then the candidate cell
};
