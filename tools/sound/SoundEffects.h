#pragma once

#include <string>
#include <vector>

#include "tools/sound/Dsp.h"

namespace snd {

struct Effect {
    std::string name;
    Buffer (*render)();
};

// Every sound effect of the game, rendered dry and normalised by the caller. Names ending in
// "_loop" repeat seamlessly, so their edges are left as they are.
const std::vector<Effect>& Effects();

Buffer PaddleHit();
Buffer WallHit();
Buffer BlockHit();
Buffer Blast();
Buffer LootboxBlast();
Buffer SwarmRelease();
Buffer CrystalBreak();
Buffer BonusPositive();
Buffer BonusNegative();
Buffer MenuOpen();
Buffer AccessDenied();
Buffer CountdownTick();
Buffer GunShot();
Buffer TurelShot();
Buffer TurelExplosion();
Buffer VortexIn();
Buffer VortexOut();
Buffer DangerWarning();
Buffer LaserLoop();
Buffer RocketFly();
Buffer RocketBlast();
Buffer ShieldUp();
Buffer BossBurst1();
Buffer BossBurst2();
Buffer BossDie();
Buffer StoneFly();
Buffer StoneGrow();
Buffer SwarmLaunch();
Buffer SwarmShot();
Buffer SwarmBurst();
Buffer SwarmHit();
Buffer BossCharge();
Buffer BossPlasma();
Buffer BossJaw();
Buffer BossIceFan();
Buffer BossClones();
Buffer BossVortex();
Buffer LevelWin();
Buffer LevelLose();
Buffer Star1();
Buffer Star2();
Buffer Star3();
Buffer UpgradeBuy();
Buffer ShopBuy();
Buffer CrystalsOpen();
Buffer RouletteTick1();
Buffer RouletteTick2();
Buffer RouletteTick3();
Buffer RoulettePrize();
Buffer DailyClaim();

}  // namespace snd
