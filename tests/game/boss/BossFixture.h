#pragma once
// The real game at a boss level of the packaged pack: helpers to run the fly-in, to throw a
// ball of a given kind at the boss or one of its parts, and to read the boss bar.
#include "../flow/PlayFixture.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/boss/Boss.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossPart.h"

class BossFixture : public PlayFixture {
protected:
    BossManager& Bosses() const { return *parts.bossManager; }
    Boss& TheBoss() const { return *Bosses().boss; }
    float Bar() const { return Hud().BossBarValue(); }

    // Loads the boss level of `loc` and runs its fly-in until the fight starts.
    void FightAt(int loc) {
        ASSERT_TRUE(manager->Load(100, loc)) << Log();
        ASSERT_NE(Bosses().boss, nullptr) << Log();
        ASSERT_TRUE(RunUntil([&] { return Bosses().inStart; }, 60 * 8)) << "the fly-in never ended";
    }

    // A ball of the kind set by `prepare`, thrown straight up at `target` from under it.
    Ball* Throw(eng::Vec2 target, const std::function<void(Ball&)>& prepare = nullptr) {
        Ball* ball = BallManager::use->GetBall(target - eng::Vec2{0, 2.2f});
        if (!ball) return nullptr;
        if (prepare) prepare(*ball);
        ball->body->SetVelocity({0, GameParam::speed});
        return ball;
    }
    // Frames until the bar has moved from `before` or `limit` frames passed.
    void UntilBarMoves(float before, int limit = 120) {
        RunUntil([&] { return Bar() != before; }, limit);
    }
    BossPart* Part(const char* name) const {
        for (BossPart* p : TheBoss().bossParts)
            if (p->GetObject().name == name) return p;
        return nullptr;
    }
    eng::Vec2 PartCentre(const BossPart& part) const { return part.coll.front()->GetBounds().center; }
    eng::Vec2 HullCentre() const { return TheBoss().coll.front()->GetBounds().center; }
};
