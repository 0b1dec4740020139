#pragma once
// The player's progress through the locations: the value of every level (see Location), wins
// and losses booked on the level just played, the run of levels won at their first attempt and
// the total score for the leaderboard, the boss kills per location. Wins move the progress
// pointer (Manager::locID/lvlID). It also draws the location map (markers, the blinking current
// location, the route between the open ones) and the level grid of a location.
//
// The score and the crystals of the play are class-wide: gameplay raises them everywhere. The
// score is reset only when a win is booked; the crystals of the play at every new level.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/progress/Location.h"

namespace eng {
class GameServices;
class Image;
class Object;
struct Sprite;
}  // namespace eng
class BossInfo;
class LocationComp;
class PreGameMenu;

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
    std::array<int, MaxLocations> bossDeath{};  // boss kills per location; profile "BossDeath"

    // The map and the level grid, set by the scene.
    PreGameMenu* preGameMenu = nullptr;
    eng::Object* map = nullptr;                    // the location map
    eng::Object* menu = nullptr;                   // the level grid panel
    std::vector<LocationComp*> comps;              // level buttons, entry i is level i + 1
    std::vector<BossInfo*> bossInfos;              // the rating rows of the grid's boss panel
    eng::Image* bossIcon = nullptr;                // the boss picture on the grid
    std::vector<std::vector<eng::Object*>> route;  // route[i]: the dots from location i + 1 to i + 2
    float speed = 0.15f;                           // blink cycles per second
    float zoomOffset = 0.25f;                      // extra scale of the current location at full blink
    const eng::Sprite *locked = nullptr, *actived = nullptr, *complited = nullptr, *blink = nullptr;
    const eng::Sprite *lockedLevel = nullptr, *activedLevel = nullptr;

    void Init();
    // The map's frame step: the current location blinks, the route reaches it.
    void MyUpdate();
    // The level grid of `location`.
    void Open(Location& location);
    // Hides the level grid.
    void Exit();
    // The value of level `lvl` of location `loc` as the player has it now (-1 outside the game).
    int Value(int loc, int lvl) const;
    void ShowBossDie(int loc);
    // A boss was killed in the boss level being played.
    void BossDie();
    // Blink alpha over the cycle: dark at both ends, full in the middle.
    static float Blinked(float t);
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
