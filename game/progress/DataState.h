#pragma once
// The whole profile: a freshness stamp and the entries in insertion order.
#include <vector>

#include "game/progress/SaveData.h"

struct DataState {
    // Seconds; grows at every save. The copy with the larger stamp is the fresher one.
    float realtimeSinceStartup = 0;
    std::vector<SaveData> items;
};
