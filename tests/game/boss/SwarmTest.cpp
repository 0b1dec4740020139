// Swarm blocks in the real scene: a block loops to its side and dives at the paddle, turning
// after it; it shoots only while the paddle is in its line of fire; what ends it (a ball but not
// a tennis ball, a gun bullet, the laser, a blast, the border under the paddle, ramming the
// paddle, the boss's death, a new game); and what lets one out (a swarm block of the board, a
// loot box, the eighth and tenth bosses' swarm phases).
#include <algorithm>
#include <cmath>

#include "BossFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/boss/SwarmBlock.h"
#include "game/boss/SwarmBullet.h"
#include "game/boss/SwarmManager.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/play/GunBullet.h"
#include "game/play/Laser.h"
#include "game/progress/Journal.h"
#include "game/progress/JournalComp.h"
#include "game/progress/LocationManager.h"

namespace {

class SwarmTest : public BossFixture {
protected:
    SwarmManager& Swarm() const { return *SwarmManager::use; }
    // A board of one block in the top-left corner (the level is not won meanwhile), in play,
    // the paddle standing where the test puts it and hard to kill.
    void Board(const std::vector<std::string>& cells = {"block_red"}) {
        ASSERT_NO_FATAL_FAILURE(Start());
        WriteLevel(7, cells);
        ASSERT_NO_FATAL_FAILURE(Play(7));
        manager->GetStarted();
        Platform::use->lockControls = true;
        GameParam::health_player = GameParam::HP = 1000;
    }
    void PaddleAt(float x) {
        eng::Transform* p = Platform::use->parent;
        p->SetPosition({x, p->Position().y});
    }
    eng::Vec2 Paddle() const { return Platform::use->parent->Position(); }
    SwarmBlock* Launch(eng::Vec2 from, int inver, SwarmType type) {
        return Swarm().Add(from, Platform::use->parent, type, inver);
    }
    // Frames until the block's flight has reached `progress` (or it is gone).
    void FlyTo(const SwarmBlock& s, float progress) {
        RunUntil([&] { return !s.InUse() || s.time >= progress; }, 60 * 10);
    }
    static float Facing(const SwarmBlock& s, eng::Vec2 towards) {
        return eng::Vec2::Dot(s.parent->Right(), (towards - s.parent->Position()).Normalized());
    }
};

TEST_F(SwarmTest, ABlockLoopsToItsSideFacingAlongThePathThenDivesTurningAfterThePaddle) {
    ASSERT_NO_FATAL_FAILURE(Board());
    PaddleAt(0);
    for (int inver : {1, -1}) {
        SwarmBlock* s = Launch({0, 3}, inver, SwarmType::green);
        ASSERT_NE(s, nullptr);
        float highest = 3, farthest = 0, worstFacing = 1;
        eng::Vec2 last = s->parent->Position();
        while (s->InUse() && s->time < SwarmBlock::FacePath - 0.02f) {
            Frames(1);
            const eng::Vec2 at = s->parent->Position();
            highest = std::fmax(highest, at.y);
            farthest = std::fmax(farthest, (at.x - 0) * static_cast<float>(inver));
            if ((at - last).Length() > 1e-3f)
                worstFacing =
                    std::fmin(worstFacing, eng::Vec2::Dot(s->parent->Right(), (at - last).Normalized()));
            last = at;
        }
        EXPECT_GT(highest, 3.8f) << "the loop rises over its start (inver " << inver << ")";
        EXPECT_GT(farthest, 1.2f) << "and swings out to its side first";
        EXPECT_GT(worstFacing, 0.75f) << "while looping it faces along its path";
        FlyTo(*s, 0.75f);
        ASSERT_TRUE(s->InUse());
        ASSERT_GT(s->parent->Position().y, Paddle().y);
        EXPECT_GT(Facing(*s, Paddle()), 0.95f) << "diving, it has turned after the paddle";
        Swarm().Clear();
    }
}

TEST_F(SwarmTest, ItShootsOnlyWhileThePaddleIsInItsLineOfFireAndAtOnceWhenItComesIn) {
    ASSERT_NO_FATAL_FAILURE(Board());
    PaddleAt(0);
    eng::BoxCollider2D* paddle = Platform::use->box;
    paddle->SetEnabled(false);  // nothing in its line: the ray meets nothing
    SwarmBlock* s = Launch({0, 3}, 1, SwarmType::red);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->canAttack);
    FlyTo(*s, 0.5f);
    ASSERT_TRUE(s->InUse());
    EXPECT_GT(Facing(*s, Paddle()), 0.95f) << "it faces the paddle's place";
    EXPECT_EQ(Swarm().bullets.ActiveCount(), 0) << "no shot with nothing in its line";
    paddle->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Swarm().bullets.ActiveCount(), 1) << "the first shot leaves in the first frame in line";
    SwarmBullet* shot = nullptr;
    Swarm().bullets.ForEachActive([&](SwarmBullet& b) { shot = &b; });
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(eng::Vec2::Dot(shot->body->Velocity().Normalized(), s->parent->Right()), 0.99f)
        << "along its facing";
    EXPECT_NEAR(shot->body->Velocity().Length(), Swarm().bulletSpeed, 0.01f);
    const int hp = GameParam::HP;
    ASSERT_TRUE(RunUntil([&] { return !shot->Flying(); }, 60 * 3)) << "the shot never landed";
    EXPECT_EQ(GameParam::HP, hp - SwarmBullet::Damage) << "it hurts the paddle it meets";
}

// Each way a flying block ends, with what it costs or earns. A block that is to be hit stands
// still (outside play the swarm does not move) where it was launched.
TEST_F(SwarmTest, WhatEndsASwarmBlock) {
    ASSERT_NO_FATAL_FAILURE(Board());
    struct Case {
        const char* what;
        bool frozen;  // it hangs still at (0, 1) for the hit
        std::function<void(SwarmBlock&)> act;
        bool ends;
        int score, health;
        int task = -1;  // the journal task it counts, if any
    };
    const eng::Vec2 hang{0, 1};
    const Case cases[] = {
        {"a ball", true, [this](SwarmBlock& s) { Throw(s.parent->Position()); }, true, SwarmBlock::Score, 0,
         SwarmBlock::BallTask},
        {"an ice ball", true,
         [this](SwarmBlock& s) { Throw(s.parent->Position(), [](Ball& b) { b.SetIce(true); }); }, true,
         SwarmBlock::Score, 0, SwarmBlock::BallTask},
        {"a tennis ball", true,
         [this](SwarmBlock& s) { Throw(s.parent->Position(), [](Ball& b) { b.SetTennis(true); }); }, false, 0,
         0},
        {"a gun bullet", true,
         [](SwarmBlock& s) {
             Platform::use->gunBullet.Get()->Fire(s.parent->Position() - eng::Vec2{0, 1}, {0, 10});
         },
         true, GunBullet::ShotDownScore, 0},
        {"the laser", true,
         [this](SwarmBlock& s) {
             PaddleAt(s.parent->Position().x);
             Platform::use->laser->Active(3);
         },
         true, 0, 0},
        {"a blast", true,
         [this](SwarmBlock& s) { manager->StartRoutine(BlockComp::GetExpl(s.parent->Position())); }, true, 0,
         0},
        // The paddle steps aside late in the dive: the block goes on down past it.
        {"the border under the paddle", false,
         [this](SwarmBlock& s) {
             FlyTo(s, 0.7f);
             PaddleAt(-3.5f);
         },
         true, 0, 0},
        {"ramming the paddle", false, [this](SwarmBlock&) { PaddleAt(0); }, true, -SwarmBlock::Score,
         -SwarmBlock::RamDamage, SwarmBlock::RamTask},
    };
    const auto& unlocked = test.gameServices->unlocked;
    for (const Case& c : cases) {
        Manager::InGame = true;
        PaddleAt(c.frozen ? 2.5f : 0);
        SwarmBlock* s = Launch(hang, 1, SwarmType::green);
        ASSERT_NE(s, nullptr);
        FlyTo(*s, 0.15f);  // grown to its full size
        if (c.frozen) {
            Manager::InGame = false;
            s->parent->SetPosition(hang);
        }
        const int score = LocationManager::Score, hp = GameParam::HP;
        auto counted = [](int task) {
            return task < 0 ? 0 : Journal::use->comps[static_cast<size_t>(task)]->value;
        };
        const int before = counted(c.task);
        c.act(*s);
        RunUntil([&] { return !s->InUse(); }, 60 * 6);
        EXPECT_EQ(!s->InUse(), c.ends) << c.what;
        EXPECT_EQ(LocationManager::Score - score, c.score) << c.what;
        EXPECT_EQ(GameParam::HP - hp, c.health) << c.what;
        if (c.task >= 0) {
            EXPECT_EQ(counted(c.task) - before, 1) << c.what << ": journal task " << c.task;
        }
        for (Ball* b : BallManager::use->balls)
            if (b != Platform::use->isBallMagnet) b->obj->SetActive(false);
        Platform::use->laser->Clear();
        Swarm().Clear();
    }
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), "snowball_fight"), 1)
        << "an ice ball's kill, once";
}

TEST_F(SwarmTest, SwarmBlocksAndLootBoxesOfTheBoardLetOneOutToTheirSide) {
    // Swarm blocks left and right of the middle, a fire-broken one, and loot boxes far enough
    // apart that one's blast reaches no other.
    std::vector<std::string> cells(11 * 17);
    auto at = [&](int x, int y) -> std::string& { return cells[static_cast<size_t>(y * 11 + x)]; };
    at(2, 0) = at(8, 0) = at(5, 0) = "block_swarm";
    for (int y : {4, 8, 12})
        for (int x : {0, 5, 10}) at(x, y) = "block_lootbox";
    ASSERT_NO_FATAL_FAILURE(Board(cells));
    for (int x : {2, 8}) {
        manager->Cell(x, 0)->comp->Hit(100, false);
        Frames(1);
        ASSERT_EQ(Swarm().InFlight(), 1) << "column " << x;
        for (SwarmBlock* s : Swarm().list)
            if (s->InUse()) {
                EXPECT_EQ(s->inver, x < BlockComp::SwarmSideColumn ? 1 : -1) << "column " << x;
            }
        Swarm().Clear();
    }
    BlockComp* burnt = manager->Cell(5, 0)->comp;
    burnt->fireHit = true;
    burnt->Hit(100, false);
    Frames(2);
    EXPECT_EQ(Swarm().InFlight(), 0) << "a swarm block broken by fire lets nothing out";
    for (int y : {4, 8, 12})
        for (int x : {0, 5, 10}) manager->Cell(x, y)->comp->Hit(100, false);
    Frames(2);
    EXPECT_GT(Swarm().InFlight(), 0) << "some loot boxes let a swarm block out";
    EXPECT_LT(Swarm().InFlight(), 9) << "and the others blast";
}

// The eighth boss lets two out of its hangar bay, one to each side, after the bay has glowed
// up; the tenth sends one from each flank, looping in towards the middle. Both fly on past the
// phase and burst when the boss dies.
TEST_F(SwarmTest, TheEighthAndTenthBossesSwarmPhasesLaunchPairsThatBurstWithTheBoss) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (int loc : {8, 10}) {
        ASSERT_NO_FATAL_FAILURE(FightAt(loc));
        manager->GetStarted();
        Platform::use->lockControls = true;
        GameParam::health_player = GameParam::HP = 1000;
        Boss& boss = TheBoss();
        const std::string phase = loc == 8 ? "boss_08_Swarm" : "boss_10_swarm";
        boss.index = -1;
        for (size_t i = 0; i < boss.scenarios.size(); ++i)
            if (boss.scenarios[i].name == phase) boss.index = static_cast<int>(i);
        ASSERT_GE(boss.index, 0) << phase << " is not in the template";
        boss.scenarios[static_cast<size_t>(boss.index)].timer = 0;
        ASSERT_TRUE(RunUntil([&] { return Swarm().InFlight() == 2; }, 90)) << phase << " launched none";
        int sides = 0;
        for (SwarmBlock* s : Swarm().list)
            if (s->InUse()) {
                sides += s->inver;
                if (loc == 10) {
                    EXPECT_EQ(s->inver, s->sPos.x > 0 ? -1 : 1) << "the flanks loop inwards";
                } else {
                    EXPECT_LT(s->sPos.y, boss.center->Position().y) << "from the bay under the hull";
                }
            }
        EXPECT_EQ(sides, 0) << "one to each side";
        Frames(60);
        EXPECT_EQ(Swarm().InFlight(), 2) << "they outlive the phase";
        boss.Die();
        Frames(1);
        EXPECT_EQ(Swarm().InFlight(), 0) << "the boss's death bursts them";
        GameParam::health_player = GameParam::HP = 5;  // the HUD's health bar has room for the usual few
        manager->NewGame();
    }
}

TEST_F(SwarmTest, ANewGameSwitchesBlocksAndShotsOffWithoutABurst) {
    ASSERT_NO_FATAL_FAILURE(Board());
    PaddleAt(0);
    SwarmBlock* s = Launch({0, 3}, 1, SwarmType::red);
    FlyTo(*s, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return Swarm().bullets.ActiveCount() > 0; }, 60)) << "no shot to clear";
    const int score = LocationManager::Score;
    GameParam::health_player = GameParam::HP = 5;  // the HUD's health bar has room for the usual few
    ASSERT_NO_FATAL_FAILURE(Play(7));
    EXPECT_EQ(Swarm().InFlight(), 0);
    EXPECT_EQ(Swarm().bullets.ActiveCount(), 0) << "no shot of the last level in the next";
    EXPECT_EQ(LocationManager::Score, 0) << "a new game books nothing for them (was " << score << ")";
}

}  // namespace
