#pragma once
// The location manager as far as a level needs it: the score and the crystals of the play, and
// the crystals a level has earned so far. The score is reset only when a win is booked; the
// crystals of the play at every new level. The map, the level grid and the booking of wins and
// losses join with their own issue.
class LocationManager {
public:
    static inline int Score = 0;
    static inline int Money = 0;  // crystals caught in the current play

    static constexpr int LevelsPerLocation = 100;
    // The crystals stored for level `lvl` of location `loc` in the profile: -1 for a level never
    // finished (nor failed), else the crystals earned on it so far.
    static int CheckCrystals(int lvl, int loc);
};
