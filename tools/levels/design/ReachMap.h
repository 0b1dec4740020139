#pragma once
// Which cells a ball can get to: it comes up from the open play area under the board and may
// pass any cell that is free or that it can break on the way; only steel stops it. A ball
// cannot slip between two steel cells that touch at a corner, so the fill goes four ways.
#include <array>
#include <vector>

#include "tools/levels/design/Board.h"
#include "tools/levels/design/Occupancy.h"

namespace levels {

class ReachMap {
public:
    explicit ReachMap(const Occupancy& occupancy);

    bool Reached(int x, int y) const { return reached[y * Board::Width + x]; }
    // Breakable cells the ball can never touch.
    std::vector<std::pair<int, int>> Sealed() const;

private:
    const Occupancy& occupancy;
    std::array<bool, Board::Width * Board::Height> reached{};
};

}  // namespace levels
