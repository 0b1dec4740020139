#pragma once
// The rules every level of the pack keeps. A pack that breaks one is never written.
#include <string>
#include <vector>

#include "tools/levels/design/Board.h"
#include "tools/levels/design/Catalogue.h"

namespace levels {

struct LevelCounts {
    int breakableBlocks = 0;  // non-steel blocks: where the crystals can hide
    int steelBlocks = 0;
    int items = 0;
    int totalHits = 0;  // hits of damage 1 that clear the board (items included)
};

class LevelRules {
public:
    static constexpr int MinCrystalBlocks = 10;  // a crystal level hides ten crystals

    // Problems of one level, each a sentence naming the cell; empty when the level is fine.
    // `bossLevel`: the level is its location's last one.
    static std::vector<std::string> Check(const Board& board, const Catalogue& catalogue, bool bossLevel);
    static LevelCounts Count(const Board& board, const Catalogue& catalogue);
    static bool IsBossName(const std::string& name);
};

}  // namespace levels
