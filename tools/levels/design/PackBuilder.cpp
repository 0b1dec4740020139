/*
 * Runs one designer over the pack from the first level to the last, storing each board with its
 * figure note, and stops at the first level that cannot be designed.
 */
#include "tools/levels/design/PackBuilder.h"

#include "tools/levels/design/LevelDesigner.h"
#include "tools/levels/design/LevelOrder.h"

namespace levels {

bool PackBuilder::Design(const Catalogue& catalogue, Pack& pack, PackNotes& notes, std::string& error,
                         const Verdicts* verdicts) {
    LevelDesigner designer(catalogue, verdicts);
    for (int loc = 1; loc <= Pack::Locations; ++loc)
        for (int lvl = 1; lvl <= Pack::Levels; ++lvl) {
            DesignedLevel level;
            if (!designer.Design(loc, lvl, level, error)) return false;
            pack.At(loc, lvl) = std::move(level.board);
            notes.figures[loc - 1][lvl - 1] = std::move(level.figure);
        }
    // Sorting waits until all levels exist, because the designer must be asked for them in order.
    if (verdicts) LevelOrder::ByMeasuredDifficulty(pack, notes, catalogue, *verdicts);
    return true;
}

// Boss levels are left out: their boards are empty and are not ordered by difficulty.
std::vector<std::string> PackBuilder::Unproven(const Pack& pack, const Verdicts& verdicts) {
    std::vector<std::string> unproven;
    for (int loc = 1; loc <= Pack::Locations; ++loc)
        for (int lvl = 1; lvl < Pack::Levels; ++lvl)
            if (!verdicts.Find(pack.At(loc, lvl)))
                unproven.push_back("location " + std::to_string(loc) + " level " + std::to_string(lvl));
    return unproven;
}

}  // namespace levels
