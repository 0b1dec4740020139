#pragma once
// One running effect of a caught bonus. Entries are reused per mode and live until a new game.
#include "game/play/BonusMode.h"

struct BonusData {
    BonusMode mode = BonusMode::None;
    bool inWork = false;  // the effect is running
    bool active = false;  // its start action has run
    float timeout = 0;    // seconds run so far
    float time = 0;       // duration
    bool isOnce = false;  // ends right after it takes effect
};
