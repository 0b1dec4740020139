#pragma once
// When the pack teaches each feature: its first level is an easy one built to show it, and
// only later levels lean on it.
#include <optional>

#include "tools/levels/design/Feature.h"

namespace levels {

struct LevelRef {
    int location = 1;
    int level = 1;
    int Order() const { return location * 1000 + level; }
};

class FeatureSchedule {
public:
    static LevelRef Intro(Feature f);
    static bool Unlocked(Feature f, int location, int level) {
        return LevelRef{location, level}.Order() >= Intro(f).Order();
    }
    // The feature this level introduces, if any.
    static std::optional<Feature> IntroducedAt(int location, int level);
    // Most hits a plain block may take here.
    static int MaxHits(int location, int level);
    // Levels since the feature came in (negative before).
    static int Age(Feature f, int location, int level);
};

}  // namespace levels
