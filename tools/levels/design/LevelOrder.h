#pragma once
// Puts the levels of each location in the order the autoplay found them hard: the measured
// difficulty (game seconds and lost balls, Verdict::Difficulty) rises from the first level to the
// ninety-ninth. A teaching level keeps its place, and a level that uses a feature taught in the
// same location never comes before the level that teaches it. The boss stays at level 100.
#include "tools/levels/design/Catalogue.h"
#include "tools/levels/design/Pack.h"
#include "tools/levels/design/PackBuilder.h"
#include "tools/levels/design/Verdicts.h"

namespace levels {

class LevelOrder {
public:
    // A location with a level that has no verdict yet keeps the designed order.
    static void ByMeasuredDifficulty(Pack& pack, PackNotes& notes, const Catalogue& catalogue,
                                     const Verdicts& verdicts);
};

}  // namespace levels
