/*
 * Holds the fixed look of the ten locations in one table and translates palette letters into
 * colour names. A lookup picks the row by location number and hands out a reference to it, so
 * nothing is copied. Every letter used in the palettes has a case in the colour switch; a new
 * letter needs one too, or its name comes back empty.
 */
#include "tools/levels/design/LocationTheme.h"

#include <algorithm>

namespace levels {

const LocationTheme& LocationTheme::Of(int location) {
    using K = ShapeKind;
    // Rows stand in location order, and each lists name, palette, favourite shapes and pictures in
    // the order the fields are declared. Pictures are chosen by index, so moving one within its
    // list changes which level draws it. The table is built on the first call and lives until the
    // program ends, which keeps returned references valid.
    static const std::array<LocationTheme, 10> themes{{
        {"Meadow",
         {'G', 'Y', 'O', 'K'},
         {K::Bands, K::Pyramid, K::Disc, K::Islands},
         {"heart", "flower", "tree", "mushroom", "butterfly", "leaf", "sun"}},
        {"Harbour",
         {'B', 'C', 'Y', 'R'},
         {K::Waves, K::Bands, K::Arch, K::Formation},
         {"fish", "anchor", "boat", "star", "penguin", "heart", "hourglass"}},
        {"Desert",
         {'O', 'Y', 'R', 'P'},
         {K::Pyramid, K::Stairs, K::Chevrons, K::Bricks},
         {"pyramid", "cactus", "camel", "sun", "hourglass", "skull", "key"}},
        {"Glacier",
         {'C', 'B', 'P', 'K'},
         {K::Diamond, K::Ring, K::Checker, K::Cross},
         {"snowflake", "penguin", "crystal", "star", "fish", "ufo", "shield"}},
        {"Night Forest",
         {'P', 'G', 'B', 'Y'},
         {K::Skyline, K::Arch, K::Waves, K::Ring},
         {"owl", "leaf", "ghost", "mushroom", "tree", "eye", "butterfly"}},
        {"Volcano",
         {'R', 'O', 'Y', 'P'},
         {K::Chevrons, K::Pyramid, K::Fortress, K::Bricks},
         {"flame", "volcano", "skull", "crown", "camel", "boat", "snowflake"}},
        {"Neon City",
         {'K', 'P', 'C', 'Y'},
         {K::Skyline, K::Checker, K::Corridors, K::Formation},
         {"invader", "robot", "chip", "ghost", "owl", "flower", "cactus"}},
        {"Citadel",
         {'B', 'Y', 'R', 'O'},
         {K::Fortress, K::Baffles, K::Cage, K::Frame},
         {"castle", "crown", "sword", "shield", "key", "spiral", "anchor"}},
        {"Deep Space",
         {'B', 'P', 'C', 'Y'},
         {K::Ring, K::Formation, K::Diamond, K::Cross},
         {"rocket", "planet", "ufo", "invader", "eye", "volcano", "sword"}},
        {"The Core",
         {'P', 'R', 'C', 'G'},
         {K::Cage, K::Corridors, K::Baffles, K::Diamond},
         {"chip", "spiral", "crystal", "robot", "flame", "planet", "rocket"}},
    }};
    // Locations count from 1 and rows from 0. Out-of-range numbers go to the nearest end: 0 gives
    // the first row, 12 the tenth.
    return themes[std::clamp(location, 1, 10) - 1];
}

std::string_view LocationTheme::ColourName(char letter) {
    switch (letter) {
        case 'R':
            return "red";
        case 'O':
            return "orange";
        case 'Y':
            return "yellow";
        case 'G':
            return "green";
        case 'C':
            return "cyan";
        case 'B':
            return "blue";
        case 'P':
            return "purple";
        case 'K':
            return "pink";
        default:
            return {};
    }
}

}  // namespace levels
