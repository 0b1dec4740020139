/*
 * Judges a single board and collects every broken rule as a sentence instead of stopping at the
 * first. A boss level is checked only for its boss name and an empty board. A normal level is
 * spread into an occupancy grid, which feeds the free-row check and the reach map, while the
 * counts are taken from the ids themselves.
 */
#include "tools/levels/design/LevelRules.h"

#include "tools/levels/design/Occupancy.h"
#include "tools/levels/design/ReachMap.h"

namespace levels {

bool LevelRules::IsBossName(const std::string& name) {
    if (name.size() != 7 || name.rfind("boss_", 0) != 0) return false;
    // The number means something only if both characters are digits, which the return tests:
    // "boss_07" passes, "boss_12" is out of range.
    const int n = (name[5] - '0') * 10 + (name[6] - '0');
    return name[5] >= '0' && name[5] <= '9' && name[6] >= '0' && name[6] <= '9' && n >= 1 && n <= 11;
}

// Counts ids, not covered cells, so an item spread over several cells counts once. Unknown ids are
// skipped, and steel adds no hits.
LevelCounts LevelRules::Count(const Board& board, const Catalogue& catalogue) {
    LevelCounts counts;
    for (const std::string& id : board.Cells()) {
        const TemplateInfo* t = id.empty() ? nullptr : catalogue.Find(id);
        if (!t) continue;
        if (t->isItem) {
            ++counts.items;
            counts.totalHits += t->hits;
        } else if (t->isSteel) {
            ++counts.steelBlocks;
        } else {
            ++counts.breakableBlocks;
            counts.totalHits += t->hits;
        }
    }
    return counts;
}

std::vector<std::string> LevelRules::Check(const Board& board, const Catalogue& catalogue, bool bossLevel) {
    std::vector<std::string> problems;
    if (bossLevel) {
        if (!IsBossName(board.boss)) problems.push_back("a boss level names no boss: \"" + board.boss + "\"");
        for (const std::string& id : board.Cells())
            if (!id.empty()) {
                problems.push_back("a boss level keeps its board empty, found " + id);
                break;
            }
        // Returning here keeps the empty board from being reported as having nothing to break.
        return problems;
    }
    if (!board.boss.empty()) problems.push_back("only level 100 is a boss level, found " + board.boss);

    // The constructor also appends its own problems, such as unknown ids and overlaps.
    const Occupancy occupancy(board, catalogue, problems);
    for (int y = Board::FirstFreeRow; y < Board::Height; ++y)
        for (int x = 0; x < Board::Width; ++x)
            if (occupancy.At(x, y) != Cell::Free)
                problems.push_back("row " + std::to_string(y) + " is kept free for play, cell (" +
                                   std::to_string(x) + "," + std::to_string(y) + ") is filled");

    const LevelCounts counts = Count(board, catalogue);
    // Items are enough to make a level playable here, but they do not count towards the crystal
    // minimum below.
    if (counts.breakableBlocks + counts.items == 0)
        problems.push_back("nothing to break: the level is all steel");
    if (board.crystall && counts.breakableBlocks < MinCrystalBlocks)
        problems.push_back("a crystal level needs " + std::to_string(MinCrystalBlocks) +
                           " breakable blocks, it has " + std::to_string(counts.breakableBlocks));

    const ReachMap reach(occupancy);
    for (const auto& [x, y] : reach.Sealed())
        problems.push_back("steel seals in cell (" + std::to_string(x) + "," + std::to_string(y) + ")");
    for (const auto& [x, y] : reach.Buried())
        problems.push_back("a one-cell steel channel buries cell (" + std::to_string(x) + "," +
                           std::to_string(y) + ")");
    return problems;
}

}  // namespace levels
