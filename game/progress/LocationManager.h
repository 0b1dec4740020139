#pragma once
// The player's progress through the locations: the value of every level (see Location), wins
// and losses booked on the level just played, the run of levels won at their first attempt and
// the total score for the leaderboard. Wins move the progress pointer (Manager::locID/lvlID).
// The map, the level grid and the boss kills join with their own issues.
//
// The score and the crystals of the play are class-wide: gameplay raises them everywhere. The
// score is reset only when a win is booked; the crystals of the play at every new level.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/progress/Location.h"

namespace eng {
class GameServices;
}

class LocationManager : public eng::Component {
public:
    static constexpr int LevelsPerLocation = Location::LevelCount;
    static constexpr int MaxLocations = 10;
    static constexpr int ProfessionalRun = 100;  // first-attempt wins in a row for "professional"

    static inline LocationManager* use = nullptr;
    static inline int Score = 0;
    static inline int Money = 0;  // crystals caught in the current play
    static inline bool GameComplete = false;

    std::vector<Location> locations;            // entry i has ID i + 1
    eng::GameServices* gameServices = nullptr;  // none: no leaderboard nor achievements
    int toStars = 0;                            // levels won at their first attempt in a row
    std::int64_t totalScores = 0;               // the leaderboard's score

    void Init();
    // The played level (Manager::PlayedLoc/PlayedLvl) was won: its crystals are credited and a
    // first win moves the progress pointer on. Then the game is saved.
    void AddWin();
    // The played level was lost: a first attempt counts as played and ends the first-attempt run.
    void AddLose();
    // Writes the locations, "toStars" and "GameComplete" into the profile ("TScore" is written
    // as a win raises it).
    void Save();

    // The value of level `lvl` of location `loc` as stored in the profile (-1 when unknown).
    static int CheckCrystals(int lvl, int loc);
    static void ResetClassState();

private:
    // The value of the played level, or none when it is outside the locations.
    int* PlayedValue();
    void SetupLocations();
};
