#include "tools/levels/design/ReachMap.h"

namespace levels {

ReachMap::ReachMap(const Occupancy& occ) : occupancy(occ) {
    std::vector<std::pair<int, int>> todo;
    const int bottom = Board::Height - 1;
    for (int x = 0; x < Board::Width; ++x) {
        if (occ.At(x, bottom) == Cell::Steel) continue;
        reached[bottom * Board::Width + x] = true;
        todo.emplace_back(x, bottom);
    }
    constexpr int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (int k = 0; k < 4; ++k) {
            const int nx = x + dx[k], ny = y + dy[k];
            if (nx < 0 || nx >= Board::Width || ny < 0 || ny >= Board::Height) continue;
            bool& seen = reached[ny * Board::Width + nx];
            if (seen || occ.At(nx, ny) == Cell::Steel) continue;
            seen = true;
            todo.emplace_back(nx, ny);
        }
    }
}

std::vector<std::pair<int, int>> ReachMap::Sealed() const {
    std::vector<std::pair<int, int>> sealed;
    for (int y = 0; y < Board::Height; ++y)
        for (int x = 0; x < Board::Width; ++x)
            if (occupancy.At(x, y) == Cell::Breakable && !Reached(x, y)) sealed.emplace_back(x, y);
    return sealed;
}

}  // namespace levels
