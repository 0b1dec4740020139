#pragma once
// The record of one level file: whether it hides crystals, the boss of a boss level, and one
// entry per board cell in row-major order (entry y * gridWidth + x is column x, row y from the top).
#include <string>
#include <vector>

#include "game/core/LevelMapBlocks.h"

struct LevelMap {
    bool crystall = false;
    std::string boss;  // empty for a normal level, else a BossType name
    std::vector<LevelMapBlocks> blocks;
};
