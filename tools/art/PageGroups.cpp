#include "tools/art/PageGroups.h"

#include <cstdio>

namespace art {
namespace {

struct Rule {
    const char* prefix;
    const char* group;
};

// The first rule whose prefix starts the name decides; longer prefixes come before the shorter
// ones they would otherwise fall under.
constexpr Rule Rules[] = {
    {"backdrop_start", "start"},
    {"ui_logo", "start"},
    {"backdrop_map", "map"},
    {"map_", "map"},
    {"ui_level_", "map"},
    {"backdrop_stars_near_strip", "play"},  // scrolls in play; the other backdrop layers are flattened
    {"backdrop_main", "map"},               // the level grid, opened from the map
    {"backdrop_", "backdrop"},
    {"ui_wheel", "rewards"},
    {"ui_daily", "rewards"},
    {"ui_journal_row", "journal"},  // the journal's icon and the roulette's button are on the main screen
    {"ui_", "menu"},
};

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

std::string PageGroupOf(const std::string& name) {
    // Every boss has its own pages ("boss_01".."boss_11"); what they share goes to "boss".
    if (StartsWith(name, "boss_")) {
        int number = 0;
        char next = 0;
        if (std::sscanf(name.c_str(), "boss_%2d%c", &number, &next) == 2 && next == '_' && number > 0)
            return name.substr(0, 7);
        return "boss";
    }
    for (const Rule& rule : Rules)
        if (StartsWith(name, rule.prefix)) return rule.group;
    return "play";
}

}  // namespace art
