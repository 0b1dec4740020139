/*
 * Spreads each id over its template's footprint to give a grid of free, steel and breakable cells,
 * reporting unknown ids, overlaps and overhangs on the way.
 */
#include "tools/levels/design/Occupancy.h"

namespace levels {
namespace {

std::string CellName(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

}  // namespace

Occupancy::Occupancy(const Board& board, const Catalogue& catalogue, std::vector<std::string>& problems) {
    std::array<bool, Board::Width * Board::Height> covered{};
    for (int y = 0; y < Board::Height; ++y) {
        for (int x = 0; x < Board::Width; ++x) {
            const std::string& id = board.At(x, y);
            if (id.empty()) continue;
            const TemplateInfo* t = catalogue.Find(id);
            if (!t) {
                problems.push_back("cell " + CellName(x, y) + " names no template: " + id);
                // A cell with an unknown id stays Free unless another footprint covers it.
                continue;
            }
            for (const auto& [dx, dy] : t->cells) {
                const int cx = x + dx, cy = y + dy;
                if (!board.Inside(cx, cy)) {
                    problems.push_back(id + " at " + CellName(x, y) + " reaches off the board");
                    continue;
                }
                const int i = cy * Board::Width + cx;
                // Offset (0,0) is the thing's own cell, which is filled by its own id and so is no
                // clash.
                if ((dx != 0 || dy != 0) && !board.Empty(cx, cy))
                    problems.push_back(id + " at " + CellName(x, y) + " covers the filled cell " +
                                       CellName(cx, cy));
                if (covered[i]) problems.push_back("two things cover cell " + CellName(cx, cy));
                covered[i] = true;
                // When two footprints overlap, the one visited later in row-major order decides
                // the cell.
                cells[i] = t->isSteel ? Cell::Steel : Cell::Breakable;
            }
        }
    }
}

}  // namespace levels
