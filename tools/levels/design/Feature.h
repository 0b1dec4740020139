#pragma once
// The things a level can ask of the player, in the order the pack teaches them.
#include <array>
#include <string_view>

namespace levels {

enum class Feature {
    Stages2,  // blocks that take two hits
    Stages3,
    Stages4,
    Steel,
    CrystalBlock,  // the crystal block item
    Tnt,
    Lootbox,
    Gravity,
    Blink,
    Swarm,
    Turret,
    Glitch,
    Radioactive,
    Vortex,
    Generator,
    Count
};

constexpr int FeatureCount = static_cast<int>(Feature::Count);

inline std::string_view FeatureName(Feature f) {
    static constexpr std::array<std::string_view, FeatureCount> names{
        "two-hit blocks", "three-hit blocks", "four-hit blocks",
        "steel",          "crystal blocks",   "TNT",
        "loot boxes",     "gravity blocks",   "blinking",
        "swarm blocks",   "turrets",          "glitch blocks",
        "radioactive",    "vortices",         "block generators"};
    return names[static_cast<int>(f)];
}

}  // namespace levels
