#pragma once
// The location manager's class-wide score of the play: raised and lowered by gameplay events,
// reset only when a win is booked. The rest of the location manager (locations, level progress,
// crystals of the play) joins with its own issue.
class LocationManager {
public:
    static inline int Score = 0;
};
