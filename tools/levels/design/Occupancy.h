#pragma once
// What fills each cell once the items are spread over the cells they cover.
#include <array>
#include <string>
#include <vector>

#include "tools/levels/design/Board.h"
#include "tools/levels/design/Catalogue.h"

namespace levels {

enum class Cell { Free, Steel, Breakable };

class Occupancy {
public:
    // Problems with ids and item footprints go to `problems`; the cells are filled anyway.
    Occupancy(const Board& board, const Catalogue& catalogue, std::vector<std::string>& problems);

    Cell At(int x, int y) const { return cells[y * Board::Width + x]; }

private:
    std::array<Cell, Board::Width * Board::Height> cells{};
};

}  // namespace levels
