#pragma once
// The rules that span the whole pack: every level keeps the level rules, level 100 of each
// location is its boss, no two levels look alike, every feature is first met on an easy level,
// and the levels get harder along each location and from one location to the next.
#include <set>
#include <string>
#include <vector>

#include "tools/levels/design/Catalogue.h"
#include "tools/levels/design/Feature.h"
#include "tools/levels/design/Pack.h"

namespace levels {

class PackRules {
public:
    static std::vector<std::string> Check(const Pack& pack, const Catalogue& catalogue);
    // How much work a level asks of the player: hits to clear it, turrets and hazards weighed in.
    static double Rating(const Board& board, const Catalogue& catalogue);
    // The features a level uses.
    static std::set<Feature> FeaturesOf(const Board& board, const Catalogue& catalogue);

private:
    static void CheckUnique(const Pack& pack, std::vector<std::string>& problems);
    static void CheckIntroductions(const Pack& pack, const Catalogue& catalogue,
                                   std::vector<std::string>& problems);
    static void CheckCurve(const Pack& pack, const Catalogue& catalogue, std::vector<std::string>& problems);
};

}  // namespace levels
