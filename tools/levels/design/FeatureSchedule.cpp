#include "tools/levels/design/FeatureSchedule.h"

#include <array>

namespace levels {

LevelRef FeatureSchedule::Intro(Feature f) {
    static constexpr std::array<LevelRef, FeatureCount> intro{{
        {1, 6},   // two-hit blocks
        {1, 16},  // three-hit blocks
        {1, 41},  // four-hit blocks
        {1, 26},  // steel
        {1, 50},  // crystal blocks: the first treasure level
        {2, 1},   // TNT
        {2, 31},  // loot boxes
        {3, 1},   // gravity blocks
        {3, 31},  // blinking blocks
        {4, 1},   // swarm blocks
        {4, 31},  // turrets
        {5, 1},   // glitch blocks
        {6, 1},   // radioactive blocks
        {7, 1},   // vortex generators
        {8, 1},   // block generators
    }};
    return intro[static_cast<int>(f)];
}

std::optional<Feature> FeatureSchedule::IntroducedAt(int location, int level) {
    for (int i = 0; i < FeatureCount; ++i) {
        const LevelRef r = Intro(static_cast<Feature>(i));
        if (r.location == location && r.level == level) return static_cast<Feature>(i);
    }
    return std::nullopt;
}

int FeatureSchedule::MaxHits(int location, int level) {
    if (Unlocked(Feature::Stages4, location, level)) return 4;
    if (Unlocked(Feature::Stages3, location, level)) return 3;
    if (Unlocked(Feature::Stages2, location, level)) return 2;
    return 1;
}

int FeatureSchedule::Age(Feature f, int location, int level) {
    const LevelRef r = Intro(f);
    return (location - r.location) * 99 + (level - r.level);
}

}  // namespace levels
