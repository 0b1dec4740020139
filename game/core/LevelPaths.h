#pragma once
// Where level files live in the private storage: <storage>/Levels/Location_<loc>/<NNN>.json.
// Locations count from 1, levels from 1 to 100; level 100 is the location's boss level.
#include <string>
#include <string_view>

class LevelPaths {
public:
    static constexpr int BossLevel = 100;

    // The decimal number padded with zeros to three digits ("001", "042", "100", "1000").
    static std::string LevelName(int i);
    // `privateFolder` + "/Levels".
    static std::string LevelsPath(std::string_view privateFolder);
    static std::string LevelPath(std::string_view levelsPath, int lvl, int loc);
    static std::string BossLevelPath(std::string_view levelsPath, int loc) {
        return LevelPath(levelsPath, BossLevel, loc);
    }
};
