/*
 * Repairs a board in place, one opening per round: each round rebuilds occupancy and reach from
 * the current board, gathers the sealed and buried cells, scores the steel beside them and
 * replaces the best cell. It ends when nothing is shut in or no steel can be opened.
 */
#include "tools/levels/design/SteelRepair.h"

#include <cstdlib>
#include <vector>

#include "tools/levels/design/Occupancy.h"
#include "tools/levels/design/ReachMap.h"

namespace levels {

int SteelRepair::OpenSealed(Board& board, const Catalogue& catalogue, const std::string& replacement) {
    int opened = 0;
    // The cell count bounds the rounds, so the loop ends even if a replacement changes nothing in
    // the reach.
    for (int guard = 0; guard < Board::Width * Board::Height; ++guard) {
        std::vector<std::string> ignored;
        const Occupancy occupancy(board, catalogue, ignored);
        const ReachMap reach(occupancy);
        auto sealed = reach.Sealed();
        const auto buried = reach.Buried();
        sealed.insert(sealed.end(), buried.begin(), buried.end());
        if (sealed.empty()) break;
        // Prefer a steel cell that touches both sides; else any steel next to a sealed
        // or buried cell.
        int bestX = -1, bestY = -1, bestScore = -1;
        constexpr int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
        for (const auto& [sx, sy] : sealed)
            for (int k = 0; k < 4; ++k) {
                const int x = sx + dx[k], y = sy + dy[k];
                if (!board.Inside(x, y) || occupancy.At(x, y) != Cell::Steel ||
                    board.At(x, y) != "block_steel")
                    continue;
                // Low steel near the middle first: the gate the ball would come to.
                int score = y * 10 + (Board::Width / 2 - std::abs(x - Board::Width / 2));
                // Each neighbour the ball already reaches adds 1000, so between two cells at the
                // same height and column distance the one touching the ball's side wins.
                for (int j = 0; j < 4; ++j) {
                    const int nx = x + dx[j], ny = y + dy[j];
                    if (board.Inside(nx, ny) && reach.Reached(nx, ny) && reach.Playable(nx, ny) &&
                        occupancy.At(nx, ny) != Cell::Steel)
                        score += 1000;
                }
                if (score > bestScore) bestX = x, bestY = y, bestScore = score;
            }
        // Cells may still be shut in here; the returned count does not tell.
        if (bestX < 0) break;
        board.Set(bestX, bestY, replacement);
        const int mirror = Board::Width - 1 - bestX;
        // A mirrored pair counts as one opening.
        if (board.At(mirror, bestY) == "block_steel") board.Set(mirror, bestY, replacement);
        ++opened;
    }
    return opened;
}

}  // namespace levels
