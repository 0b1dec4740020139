#pragma once
// Which cells a ball can get to: it comes up from the open play area under the board and may
// pass any cell that is free or that it can break on the way; only steel stops it. A ball
// cannot slip between two steel cells that touch at a corner, so the fill goes four ways.
//
// Reaching a cell is not enough to hit it in play. A ball gets into a one-cell-wide steel
// channel only when it flies almost exactly along it, so a block at the far end of one waits
// for minutes (the autoplay stalled on such levels for the whole twenty-minute cap). A cell is
// "open" when some 2 x 2 square of cells without steel covers it: the ball has room there. A
// narrow cell (no such square) may be passed or hit only at the mouth of a channel or in a
// one-cell gap: the second narrow cell in a row is too deep.
#include <array>
#include <vector>

#include "tools/levels/design/Board.h"
#include "tools/levels/design/Occupancy.h"

namespace levels {

class ReachMap {
public:
    // Narrow cells the ball may go through in a row before it reaches open room again.
    static constexpr int MaxNarrowRun = 1;

    explicit ReachMap(const Occupancy& occupancy);

    bool Reached(int x, int y) const { return reached[Index(x, y)]; }
    // Reached through no more than MaxNarrowRun narrow cells in a row.
    bool Playable(int x, int y) const { return narrowRun[Index(x, y)] <= MaxNarrowRun; }
    // Breakable cells the ball can never touch.
    std::vector<std::pair<int, int>> Sealed() const;
    // Breakable cells it can touch, but only at the end of a deep one-cell channel.
    std::vector<std::pair<int, int>> Buried() const;

private:
    static int Index(int x, int y) { return y * Board::Width + x; }
    bool Open(int x, int y) const;
    void FillNarrowRuns();

    const Occupancy& occupancy;
    std::array<bool, Board::Width * Board::Height> reached{};
    // The fewest narrow cells in a row on the best way to each cell; large when unreached.
    std::array<int, Board::Width * Board::Height> narrowRun{};
};

}  // namespace levels
