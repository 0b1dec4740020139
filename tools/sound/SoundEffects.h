#pragma once

#include <string>
#include <vector>

#include "tools/sound/Dsp.h"

namespace snd {

struct Effect {
    std::string name;
    Buffer (*render)();
};

// Every one-shot sound of the game, rendered dry and normalised by the caller.
const std::vector<Effect>& Effects();

Buffer PaddleHit();
Buffer WallHit();
Buffer BlockHit();
Buffer Blast();
Buffer LootboxBlast();
Buffer SwarmRelease();
Buffer BonusPositive();
Buffer BonusNegative();
Buffer MenuOpen();
Buffer AccessDenied();
Buffer CountdownTick();
Buffer GunShot();
Buffer BossBurst1();
Buffer BossBurst2();
Buffer BossDie();
Buffer StoneFly();
Buffer StoneGrow();

}  // namespace snd
