/*
 * Sums a location base, a climb over the normal levels and a ten-level rhythm into one difficulty,
 * then scales that into a level's settings with a little random spread.
 */
#include "tools/levels/design/DifficultyCurve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace levels {

double DifficultyCurve::At(int location, int level) {
    // Within a ten-level run: a steady climb to the ninth level, then a breather.
    static constexpr std::array<double, 10> rhythm{-0.03, -0.02, -0.01, 0.0,  0.01,
                                                   0.02,  0.03,  0.05,  0.07, -0.07};
    // Runs from 0 at level 1 to 1 at level 99; levels start at 1, or the rhythm index turns
    // negative.
    const double progress = (level - 1) / static_cast<double>(LastNormalLevel - 1);
    const double base = 0.085 * (location - 1);
    const double trend = 0.42 * std::pow(progress, 0.85);
    return std::clamp(base + trend + rhythm[(level - 1) % 10], 0.0, 1.4);
}

Tuning DifficultyCurve::TuningFor(int location, int level, int maxHits, Rng& rng) {
    Tuning t;
    t.difficulty = At(location, level);
    const double d = t.difficulty;
    t.rows = std::clamp(static_cast<int>(std::lround(4 + d * 7 + rng.Range(-1, 1))), 4, 12);
    // Difficulty 1 gives 1 + 2 = 3 hits, cut to maxHits.
    t.baseHits =
        std::clamp(1 + static_cast<int>(std::floor(d * 2.1 + rng.Unit() * 0.6)), 1, std::max(1, maxHits));
    t.specials = static_cast<int>(std::lround(1 + d * 7));
    t.turretPairs = d > 0.95 ? 2 : 1;
    t.steelShapeChance = std::min(0.45, 0.12 + 0.3 * d);
    return t;
}

}  // namespace levels
