#pragma once
// The whole pack in memory: ten locations of a hundred levels each.
#include <array>

#include "tools/levels/design/Board.h"

namespace levels {

struct Pack {
    static constexpr int Locations = 10;
    static constexpr int Levels = 100;

    std::array<std::array<Board, Levels>, Locations> boards;

    Board& At(int location, int level) { return boards[location - 1][level - 1]; }
    const Board& At(int location, int level) const { return boards[location - 1][level - 1]; }
};

}  // namespace levels
