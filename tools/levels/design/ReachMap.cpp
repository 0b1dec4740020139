/*
 * Works out which cells a ball can get to from below, and how tight the way is. The constructor
 * does all the searching: a plain flood fill marks what is reached, then FillNarrowRuns does a
 * second search that counts narrow cells in a row, using Open to tell narrow from roomy. Sealed
 * and Buried later compare those two results with the occupancy, which is held by reference and so
 * must outlive the map.
 */
#include "tools/levels/design/ReachMap.h"

#include <algorithm>
#include <deque>

namespace levels {
namespace {

constexpr int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
// Larger than any run on the board, so the first way to a cell counts as an improvement.
constexpr int Unreached = 1 << 20;

}  // namespace

ReachMap::ReachMap(const Occupancy& occ) : occupancy(occ) {
    std::vector<std::pair<int, int>> todo;
    const int bottom = Board::Height - 1;
    for (int x = 0; x < Board::Width; ++x) {
        if (occ.At(x, bottom) == Cell::Steel) continue;
        reached[Index(x, bottom)] = true;
        todo.emplace_back(x, bottom);
    }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (int k = 0; k < 4; ++k) {
            const int nx = x + dx[k], ny = y + dy[k];
            if (nx < 0 || nx >= Board::Width || ny < 0 || ny >= Board::Height) continue;
            bool& seen = reached[Index(nx, ny)];
            if (seen || occ.At(nx, ny) == Cell::Steel) continue;
            // Marked when it is queued and not when it is taken out, so no cell enters the list
            // twice.
            seen = true;
            todo.emplace_back(nx, ny);
        }
    }
    FillNarrowRuns();
}

bool ReachMap::Open(int x, int y) const {
    // Any of the four 2 x 2 squares holding (x, y), inside the board and free of steel.
    for (int ox = x - 1; ox <= x; ++ox)
        for (int oy = y - 1; oy <= y; ++oy) {
            // Squares over the edge do not count, so the board's sides act like steel: a cell at x
            // = 0 with steel at x = 1 is narrow. The room below the bottom row does not count
            // either.
            if (ox < 0 || oy < 0 || ox + 1 >= Board::Width || oy + 1 >= Board::Height) continue;
            if (occupancy.At(ox, oy) != Cell::Steel && occupancy.At(ox + 1, oy) != Cell::Steel &&
                occupancy.At(ox, oy + 1) != Cell::Steel && occupancy.At(ox + 1, oy + 1) != Cell::Steel)
                return true;
        }
    return false;
}

void ReachMap::FillNarrowRuns() {
    narrowRun.fill(Unreached);
    std::deque<std::pair<int, int>> todo;
    const int bottom = Board::Height - 1;
    for (int x = 0; x < Board::Width; ++x) {
        if (occupancy.At(x, bottom) == Cell::Steel) continue;
        // A narrow cell in the bottom row already counts as the first of its run.
        narrowRun[Index(x, bottom)] = Open(x, bottom) ? 0 : 1;
        todo.emplace_back(x, bottom);
    }
    // A cell is looked at again whenever a way with a shorter narrow run reaches it; runs past
    // the limit are not followed (the ball does not get through there).
    while (!todo.empty()) {
        const auto [x, y] = todo.front();
        todo.pop_front();
        const int run = narrowRun[Index(x, y)];
        for (int k = 0; k < 4; ++k) {
            const int nx = x + dx[k], ny = y + dy[k];
            if (nx < 0 || nx >= Board::Width || ny < 0 || ny >= Board::Height) continue;
            if (occupancy.At(nx, ny) == Cell::Steel) continue;
            // Open room sets the count back to 0. Going up a one-cell channel from open room, the
            // first cell gets 1 and the second 2, which is stored but not followed, so the third
            // stays Unreached.
            const int next = Open(nx, ny) ? 0 : run + 1;
            int& best = narrowRun[Index(nx, ny)];
            // Only a strictly shorter run goes on. This ends the search, since a cell's value can
            // drop only a few times.
            if (next >= best) continue;
            best = next;
            if (next <= MaxNarrowRun) todo.emplace_back(nx, ny);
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

// Sealed cells fail Playable as well, so the Reached test is what keeps them out of this list.
std::vector<std::pair<int, int>> ReachMap::Buried() const {
    std::vector<std::pair<int, int>> buried;
    for (int y = 0; y < Board::Height; ++y)
        for (int x = 0; x < Board::Width; ++x)
            if (occupancy.At(x, y) == Cell::Breakable && Reached(x, y) && !Playable(x, y))
                buried.emplace_back(x, y);
    return buried;
}

}  // namespace levels
