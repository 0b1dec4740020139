/*
 * Joins strings into the paths of level files without touching the disk, the number passing
 * through LevelName: level 7 of location 2 ends in "/Location_2/007.json".
 */
#include "game/core/LevelPaths.h"

std::string LevelPaths::LevelName(int i) {
    const std::string digits = std::to_string(i);
    if (i < 10) return "00" + digits;
    if (i < 100) return "0" + digits;
    return digits;
}

std::string LevelPaths::LevelsPath(std::string_view privateFolder) {
    return std::string(privateFolder) + "/Levels";
}

std::string LevelPaths::LevelPath(std::string_view levelsPath, int lvl, int loc) {
    return std::string(levelsPath) + "/Location_" + std::to_string(loc) + "/" + LevelName(lvl) + ".json";
}
