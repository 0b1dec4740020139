#pragma once
// How hard a level should be, 0 (the first level) to about 1.3 (the end of the last location).
// Inside a location it rises with a ten-level rhythm: nine levels climb, the tenth is a
// breather. Each location starts a little above where the previous one started.
#include "tools/levels/design/Rng.h"

namespace levels {

struct Tuning {
    double difficulty = 0;
    int rows = 5;      // rows the figure spans
    int baseHits = 1;  // hits of the plain blocks
    int specials = 0;  // special blocks to place
    int turretPairs = 0;
    double steelShapeChance = 0;
    int accentHits = 0;  // hits of the accent role when a level shows them off; 0: from the curve
};

class DifficultyCurve {
public:
    static constexpr int LastNormalLevel = 99;

    static double At(int location, int level);
    // Concrete numbers for one level. `maxHits` is what the pack has taught so far.
    static Tuning TuningFor(int location, int level, int maxHits, Rng& rng);
};

}  // namespace levels
