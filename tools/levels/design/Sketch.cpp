/*
 * Scans and rewrites the sketch's row-major cell string, in which only '.' counts as empty.
 */
#include "tools/levels/design/Sketch.h"

#include <algorithm>

namespace levels {

int Sketch::FilledCount() const {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](char c) { return c != '.'; }));
}

int Sketch::TopRow() const {
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (Filled(x, y)) return y;
    return -1;
}

int Sketch::BottomRow() const {
    for (int y = H - 1; y >= 0; --y)
        for (int x = 0; x < W; ++x)
            if (Filled(x, y)) return y;
    return -1;
}

void Sketch::Shift(int rows) {
    // A separate grid keeps rows from being overwritten before they are read. With rows = 2, row 0
    // lands in row 2 and the top two rows end up free.
    std::string moved(W * H, '.');
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (Inside(x, y + rows)) moved[(y + rows) * W + x] = cells[y * W + x];
    cells = std::move(moved);
}

}  // namespace levels
