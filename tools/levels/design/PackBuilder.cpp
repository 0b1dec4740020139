#include "tools/levels/design/PackBuilder.h"

#include "tools/levels/design/LevelDesigner.h"

namespace levels {

bool PackBuilder::Design(const Catalogue& catalogue, Pack& pack, PackNotes& notes, std::string& error) {
    LevelDesigner designer(catalogue);
    for (int loc = 1; loc <= Pack::Locations; ++loc)
        for (int lvl = 1; lvl <= Pack::Levels; ++lvl) {
            DesignedLevel level;
            if (!designer.Design(loc, lvl, level, error)) return false;
            pack.At(loc, lvl) = std::move(level.board);
            notes.figures[loc - 1][lvl - 1] = std::move(level.figure);
        }
    return true;
}

}  // namespace levels
