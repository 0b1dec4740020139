#pragma once
// One spawn point of the fourth boss's stones: remembers the stone last grown there.
#include "engine/core/Component.h"

class BossStone;

class BossPointBorn : public eng::Component {
public:
    BossStone* stone = nullptr;
};
