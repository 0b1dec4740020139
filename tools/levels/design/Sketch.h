#pragma once
// A level drawn in roles before it is painted with templates. One character per cell:
//   '.'            free
//   'a' 'b' 'c' 'd' the theme's colours (d is the accent, painted tougher)
//   'R' 'O' 'Y' 'G' 'C' 'B' 'P' 'K'  a fixed colour: red, orange, yellow, green, cyan, blue,
//                  purple, pink (pictures)
//   '#'            steel where the level may have it, else a tough accent block
#include <string>
#include <vector>

#include "tools/levels/design/Board.h"

namespace levels {

class Sketch {
public:
    static constexpr int W = Board::Width;
    static constexpr int H = Board::FirstFreeRow;  // rows a design may use

    Sketch() : cells(W * H, '.') {}

    bool Inside(int x, int y) const { return x >= 0 && x < W && y >= 0 && y < H; }
    char At(int x, int y) const { return Inside(x, y) ? cells[y * W + x] : '.'; }
    void Set(int x, int y, char role) {
        if (Inside(x, y)) cells[y * W + x] = role;
    }
    // Sets the cell and its mirror across the middle column.
    void SetMirrored(int x, int y, char role) {
        Set(x, y, role);
        Set(W - 1 - x, y, role);
    }
    bool Filled(int x, int y) const { return At(x, y) != '.'; }
    int FilledCount() const;
    // First and last rows with anything in them (-1 when empty).
    int TopRow() const;
    int BottomRow() const;
    // Moves everything down (positive) or up; what leaves the sketch is lost.
    void Shift(int rows);
    const std::string& Text() const { return cells; }

private:
    std::string cells;
};

}  // namespace levels
