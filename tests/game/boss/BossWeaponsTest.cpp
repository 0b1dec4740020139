// The paddle's weapons in a boss fight: a laser tick on a part takes the part's health and the
// boss's with it, a gun bullet on the hull takes the boss's, a gun bullet on a stone shoots it
// down for score; and a paddle that dies in the fight stops the boss's attacks.
#include "BossFixture.h"
#include "game/boss/BossStone.h"
#include "game/play/GunBullet.h"
#include "game/play/Laser.h"
#include "game/play/Platform.h"
#include "game/play/TurelBullet.h"
#include "game/progress/LocationManager.h"

namespace {

class BossWeaponsTest : public BossFixture {
protected:
    void Fight(int loc) {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(FightAt(loc));
        manager->GetStarted();
        Platform::use->lockControls = true;  // the paddle stays where the test puts it
    }
    void PaddleUnder(eng::Vec2 target) {
        eng::Transform* p = Platform::use->parent;
        p->SetPosition({target.x, p->Position().y});
    }
    // Frames the boss fires in (its last bullet changes) over `frames` frames.
    int Shots(int frames) {
        int n = 0;
        for (int i = 0; i < frames; ++i) {
            const TurelBullet* before = TheBoss().bullet;
            Frames(1);
            n += TheBoss().bullet != before ? 1 : 0;
        }
        return n;
    }
};

TEST_F(BossWeaponsTest, LaserTicksOnAPartLowerItsHealthAndTheBosses) {
    ASSERT_NO_FATAL_FAILURE(Fight(2));
    BossPart* arm = Part("armL");
    ASSERT_NE(arm, nullptr);
    const int health = arm->value;
    const float bar = Bar();
    PaddleUnder(PartCentre(*arm));
    Laser& laser = *Platform::use->laser;
    laser.Active(5);
    ASSERT_TRUE(RunUntil([&] { return arm->value < health; }, 60 * 3)) << "the beam never hurt the part";
    const int dealt = health - arm->value;
    EXPECT_EQ(dealt % laser.damage, 0) << "whole ticks";
    EXPECT_EQ(bar - Bar(), static_cast<float>(dealt)) << "a part hit also reaches the boss";
}

TEST_F(BossWeaponsTest, AGunBulletOnTheHullLowersTheBossesHealth) {
    ASSERT_NO_FATAL_FAILURE(Fight(1));
    const float bar = Bar();
    PaddleUnder(HullCentre());
    Platform::use->GunSet();
    ASSERT_TRUE(RunUntil([&] { return Bar() < bar; }, 60 * 3)) << "no bullet reached the boss";
    const float dealt = bar - Bar();
    EXPECT_EQ(dealt, static_cast<float>(static_cast<int>(dealt))) << "one point a bullet";
    EXPECT_LE(dealt, static_cast<float>(Platform::use->guns.size())) << "one volley so far";
}

TEST_F(BossWeaponsTest, AGunBulletShootsDownAStoneForScore) {
    ASSERT_NO_FATAL_FAILURE(Fight(4));
    BossStone* stone = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (BossStone* s : Bosses().stones)
                if (s->Active && !s->IsFall && !s->stop) stone = s;
            return stone != nullptr;
        },
        static_cast<int>(TheBoss().rateOfFireMax / Step) + 60))
        << "no stone grew";
    // A bullet from the pool, put just under the hovering stone and sent up into it.
    GunBullet* bullet = Platform::use->gunBullet.Get();
    ASSERT_NE(bullet, nullptr);
    LocationManager::Score = 0;
    bullet->Fire(stone->parent->Position() - eng::Vec2{0, 0.6f}, {0, 10});
    ASSERT_TRUE(RunUntil([&] { return stone->stop; }, 60)) << "the bullet never hit the stone";
    EXPECT_EQ(LocationManager::Score, GunBullet::ShotDownScore);
    EXPECT_FALSE(bullet->GetObject().ActiveSelf()) << "the bullet ends in the stone";
}

TEST_F(BossWeaponsTest, APaddleDeathInTheFightStopsTheBossesAttacks) {
    ASSERT_NO_FATAL_FAILURE(Fight(1));
    ASSERT_GT(Shots(static_cast<int>(TheBoss().rateOfFireMax / Step) + 60), 0) << "the boss never fired";
    Platform::use->HitBody(-GameParam::HP);
    ASSERT_TRUE(Platform::use->Dead);
    EXPECT_EQ(Shots(static_cast<int>(TheBoss().rateOfFireMax / Step) * 2 + 60), 0)
        << "the boss fires on at a dead paddle";
}

}  // namespace
