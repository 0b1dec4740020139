// The attacks of the sixth to the eleventh bosses on the real scene: each fires on its own clock
// or phase, hurts the paddle for its damage (or makes it glitch), fires nothing while frozen,
// and its phases run in the order of its template and start over.
#include <algorithm>
#include <cmath>

#include "BossFixture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossAnim.h"
#include "game/boss/BossClone.h"
#include "game/core/Block.h"
#include "game/play/Bonus.h"
#include "game/play/Laser.h"
#include "game/play/Rocket.h"
#include "game/play/TurelBullet.h"
#include "game/progress/LocationManager.h"
#include "game/ui/WinMenu.h"

namespace {

class BossLateAttackTest : public BossFixture {
protected:
    // The fight at location `loc` with play running, the paddle sturdy enough to stand still
    // under the fire and its regular pause never running out unless a test wants it.
    void Fight(int loc, int type) {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(FightAt(loc == 11 ? 10 : loc));
        if (loc == 11) {
            // The eleventh takes over when the tenth dies, and fights once its colliders are on.
            TheBoss().Hit(static_cast<int>(Bar()));
            ASSERT_TRUE(
                RunUntil([&] { return TheBoss().type == 10 && TheBoss().coll.front()->Enabled(); }, 60 * 20));
        }
        ASSERT_EQ(TheBoss().type, type);
        manager->GetStarted();
        GameParam::health_player = GameParam::HP = 1000;
        Platform::use->lockControls = true;
    }
    static int Sec(float seconds) { return static_cast<int>(seconds / Step); }
    int Plasmas() const { return Bosses().plasmas.ActiveCount(); }
    int Bullets(bool vortex) const {
        int n = 0;
        for (const TurelBullet* b : manager->turelBullets) n += b->Flying() && b->IsVortex == vortex ? 1 : 0;
        return n;
    }
    // The first moving bullet aimed within `slack` of the paddle.
    const TurelBullet* AimedAtPaddle(float slack) const {
        const eng::Vec2 paddle = Platform::use->parent->Position();
        for (const TurelBullet* b : manager->turelBullets) {
            if (!b->Flying() || !b->body) continue;
            const eng::Vec2 p = b->parent->Position(), dir = b->body->Velocity().Normalized();
            if (dir.y >= 0) continue;
            const float x = p.x + dir.x * (paddle.y - p.y) / dir.y;
            if (std::fabs(x - paddle.x) < slack) return b;
        }
        return nullptr;
    }
    // Places the paddle under `x`, where a beam or a bullet comes down.
    void PaddleAt(float x) {
        eng::Vec2 p = Platform::use->parent->Position();
        Platform::use->parent->SetPosition({x, p.y});
    }
};

// --- the sixth boss ---

TEST_F(BossLateAttackTest, TheSixthBossFiresTwoVolleysThenAnIceFanAndNothingWhileFrozen) {
    ASSERT_NO_FATAL_FAILURE(Fight(6, 5));
    Boss& boss = TheBoss();
    boss.scenarios.clear();  // the jaw has its own test
    const size_t barrels = boss.mz.size();
    ASSERT_EQ(barrels, 3u);
    ASSERT_EQ(boss.transforms.size(), 3u);
    // First volley after blinkTime (rateOfFireMax), the second one rateOfFireMax later.
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] { return ++frames, Plasmas() > 0; }, Sec(boss.rateOfFireMax + 1)));
    EXPECT_NEAR(frames * Step, boss.rateOfFireMax + boss.shotDelay, 0.1f);
    EXPECT_EQ(Plasmas(), static_cast<int>(barrels)) << "one plasma shot from every firing point";
    for (const Rocket* r : Bosses().plasmas.items) {
        if (r->Active) {
            EXPECT_EQ(r->damage, boss.bulletDamage);
        }
    }
    frames = 0;
    ASSERT_TRUE(RunUntil([&] { return ++frames, Plasmas() > static_cast<int>(barrels); },
                         Sec(boss.rateOfFireMax + 1)));
    EXPECT_NEAR(frames * Step, boss.rateOfFireMax, 0.1f);
    // Then the fan: one bullet from each barrel, the middle one at the paddle.
    frames = 0;
    ASSERT_TRUE(RunUntil([&] { return ++frames, Bullets(false) >= 3; }, Sec(boss.blinkTimer + 1)));
    EXPECT_NEAR(frames * Step, boss.blinkTimer - boss.shotDelay, 0.1f) << "counted from the volley's start";
    EXPECT_EQ(Bullets(false), 3);
    const TurelBullet* middle = AimedAtPaddle(0.3f);
    ASSERT_NE(middle, nullptr) << "the fan's middle bullet flies at the paddle";
    EXPECT_EQ(middle->damage, 1);
    // Frozen, its cycle stands still.
    Bosses().Freezed();
    const int plasmas = Plasmas();
    Frames(Sec(2 * boss.rateOfFireMax + 1));
    EXPECT_LE(Plasmas(), plasmas) << "a frozen boss fires no volley";
}

TEST_F(BossLateAttackTest, TheSixthBossesJawOpensChargesFiresAGlitchingBulletAndCloses) {
    ASSERT_NO_FATAL_FAILURE(Fight(6, 5));
    Boss& boss = TheBoss();
    ASSERT_EQ(boss.scenarios.size(), 1u);
    const Boss::Scenario& jaw = boss.scenarios.front();
    ASSERT_EQ(jaw.name, "boss_06");
    ASSERT_EQ(boss.coll.size(), 2u);
    EXPECT_TRUE(boss.coll[0]->Enabled());
    EXPECT_FALSE(boss.coll[1]->Enabled()) << "the closed jaw is the target";
    EXPECT_FALSE(boss.lamp[0]->Enabled()) << "no charge before the phase";
    ASSERT_TRUE(RunUntil([&] { return jaw.complete; }, Sec(jaw.timer + 0.5f)));
    ASSERT_TRUE(RunUntil([&] { return boss.coll[1]->Enabled(); }, Sec(1))) << "the jaw never opened";
    EXPECT_FALSE(boss.coll[0]->Enabled()) << "the open mouth is the target now";
    EXPECT_TRUE(boss.lamp[0]->Enabled());
    // The charge swells to full size at 1.5 a second (the warning), then the bullet leaves.
    const TurelBullet* before = boss.bullet;
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] { return ++frames, boss.bullet != before; }, Sec(3)));
    EXPECT_NEAR(frames * Step, std::sqrt(2.0f) * 3 / 1.5f, 0.1f);
    ASSERT_TRUE(boss.bullet->bossCallback);
    EXPECT_EQ(boss.bullet->damage, 0);
    EXPECT_TRUE(boss.bullet->coll->Enabled());
    EXPECT_NE(AimedAtPaddle(0.3f), nullptr) << "the jaw aims at the paddle";
    // When it meets the paddle the boss is told, and the paddle glitches.
    Bosses().BulletCallback();
    EXPECT_TRUE(Platform::use->Glitching());
    // The charge shrinks, the jaw closes, the closed hull is the target again and it starts over.
    ASSERT_TRUE(RunUntil([&] { return !boss.lamp[0]->Enabled(); }, Sec(3)));
    EXPECT_TRUE(boss.coll[0]->Enabled());
    EXPECT_FALSE(boss.coll[1]->Enabled());
    EXPECT_FALSE(jaw.complete);
    EXPECT_EQ(boss.index, 0);
}

// --- the seventh boss ---

TEST_F(BossLateAttackTest, TheSeventhBossFiresPlasmaFromItsBarrelsOnItsClock) {
    ASSERT_NO_FATAL_FAILURE(Fight(7, 6));
    Boss& boss = TheBoss();
    boss.scenarios.clear();
    ASSERT_EQ(boss.transforms.size(), 2u);
    ASSERT_TRUE(RunUntil([&] { return Plasmas() == 2; }, Sec(boss.rateOfFireMax + 1)));
    for (const Rocket* r : Bosses().plasmas.items) {
        if (r->Active) {
            EXPECT_EQ(r->damage, boss.bulletDamage);
        }
    }
    Bosses().Freezed();
    int most = Plasmas();
    const bool fired = RunUntil(
        [&] {
            const bool more = Plasmas() > most;
            most = std::min(most, Plasmas());
            return more;
        },
        Sec(boss.rateOfFireMax + 1));
    EXPECT_FALSE(fired) << "frozen, it fires nothing";
}

TEST_F(BossLateAttackTest, TheSeventhBossVanishesCanStillBeHitAndComesBack) {
    ASSERT_NO_FATAL_FAILURE(Fight(7, 6));
    Boss& boss = TheBoss();
    const Boss::Scenario& out = boss.scenarios[0];
    ASSERT_EQ(out.name, "boss_07_out");
    ASSERT_FALSE(boss.renderers.empty());
    ASSERT_TRUE(RunUntil([&] { return out.complete; }, Sec(out.timer + 0.5f)));
    EXPECT_TRUE(boss.lockFire);
    ASSERT_TRUE(RunUntil([&] { return boss.renderers[0]->color.a <= 0; }, Sec(1.5f)));
    // Unseen, it takes hits, and only its muzzle shows the flash.
    const float bar = Bar();
    boss.Hit(1);
    EXPECT_EQ(Bar(), bar - 1);
    Frames(1);
    ASSERT_NE(boss.comps[0].muzzle, nullptr);
    EXPECT_GT(boss.comps[0].muzzle->color.a, 0.5f);
    const int plasmas = Plasmas();
    boss.Shot();
    Frames(30);
    EXPECT_LE(Plasmas(), plasmas) << "no fire while it is away";
    // It stays away for repeatSpeed seconds, then fades back and fires again.
    int frames = 0;
    ASSERT_TRUE(
        RunUntil([&] { return ++frames, boss.renderers[0]->color.a > 0; }, Sec(boss.repeatSpeed + 1)));
    EXPECT_NEAR((frames + 31) * Step, boss.repeatSpeed, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return !boss.lockFire; }, Sec(1.5f)));
    EXPECT_EQ(boss.renderers[0]->color.a, 1);
    EXPECT_EQ(boss.index, 1) << "the laser is next";
}

// The laser phases of the seventh and eleventh bosses share one shape.
struct LaserCase {
    int loc, type;
    size_t phase;
    bool ramps;  // the seventh slows its animation to a standstill while it fires
    bool locks;  // the eleventh holds its fire
};

class BossLaserTest : public BossLateAttackTest, public ::testing::WithParamInterface<LaserCase> {};

TEST_P(BossLaserTest, TheLampsWarnTheBeamBurnsThePaddleUnderItThenTheLampsGoDark) {
    const LaserCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Fight(c.loc, c.type));
    Boss& boss = TheBoss();
    ASSERT_NE(boss.laser, nullptr);
    // Straight to the laser phase.
    for (size_t i = 0; i < c.phase; ++i) boss.scenarios[i].complete = true;
    boss.index = static_cast<int>(c.phase);
    const Boss::Scenario& phase = boss.scenarios[c.phase];
    ASSERT_TRUE(phase.name == "boss_07_laser" || phase.name == "boss_11_laser") << phase.name;
    PaddleAt(boss.laser->direction->Position().x);
    const int hp = GameParam::HP;
    ASSERT_TRUE(RunUntil([&] { return phase.complete; }, Sec(phase.timer + 0.5f)));
    EXPECT_EQ(boss.lockFire, c.locks);
    // Half a second of warning: the lamps light up before the beam.
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] { return ++frames, boss.laser->IsActive; }, Sec(1)));
    EXPECT_NEAR(frames * Step, 0.5f, 0.05f);
    EXPECT_EQ(GameParam::HP, hp) << "no damage before the beam";
    // The beam lasts repeatSpeed seconds; the lamps stay lit until it has stopped.
    frames = 0;
    while (boss.laser->IsActive && frames < Sec(boss.repeatSpeed + 2)) {
        Frames(1);
        ++frames;
        if (c.ramps && frames == Sec(boss.repeatSpeed * 0.9f)) {
            EXPECT_LT(boss.animSpeed, 0.2f) << "the seventh stands still while it fires";
        }
        if (boss.laser->IsActive) {
            EXPECT_GT(boss.lamp[0]->color.a, 0.5f);
        }
    }
    EXPECT_GE(frames * Step, boss.repeatSpeed - 0.05f);
    EXPECT_LE(frames * Step, boss.repeatSpeed + 2.5f) << "with the beam's fade-out";
    EXPECT_LT(GameParam::HP, hp) << "the beam burnt the paddle under it";
    ASSERT_TRUE(RunUntil([&] { return !phase.complete || boss.index != static_cast<int>(c.phase); }, Sec(2)));
    EXPECT_EQ(boss.lamp[0]->color.a, 0);
    EXPECT_FALSE(boss.lockFire);
    if (c.ramps) {
        ASSERT_TRUE(RunUntil([&] { return boss.animSpeed >= 1; }, Sec(2))) << "back to normal speed";
    }
}

INSTANTIATE_TEST_SUITE_P(SeventhAndEleventh, BossLaserTest,
                         ::testing::Values(LaserCase{7, 6, 1, true, false},
                                           LaserCase{11, 10, 0, false, true}));

// --- the ninth boss ---

TEST_F(BossLateAttackTest, TheNinthBossShootsVortexBulletsAtThePaddle) {
    ASSERT_NO_FATAL_FAILURE(Fight(9, 8));
    Boss& boss = TheBoss();
    boss.scenarios.clear();
    const int hp = GameParam::HP;
    ASSERT_TRUE(RunUntil([&] { return Bullets(true) > 0; }, Sec(boss.rateOfFireMax + 1)));
    const TurelBullet* b = AimedAtPaddle(0.3f);
    ASSERT_NE(b, nullptr) << "a vortex shot aimed at the paddle";
    EXPECT_TRUE(b->IsVortex);
    EXPECT_TRUE(b->coll->Enabled()) << "sent off, it can hit";
    EXPECT_EQ(b->damage, boss.bulletDamage);
    EXPECT_EQ(GameParam::HP, hp);
}

TEST_F(BossLateAttackTest, TheNinthBossesClonesStandOnMarkedCellsShootOnceAndLeave) {
    ASSERT_NO_FATAL_FAILURE(Fight(9, 8));
    Boss& boss = TheBoss();
    ASSERT_EQ(boss.clones.size(), 5u);
    const Boss::Scenario& phase = boss.scenarios.front();
    ASSERT_EQ(phase.name, "boss_09");
    boss.rateOfFire = 1e9f;
    ASSERT_TRUE(RunUntil([&] { return phase.complete; }, Sec(phase.timer + 0.5f)));
    Frames(1);
    EXPECT_TRUE(BossManager::noFreez) << "ice does not hold it now";
    EXPECT_FALSE(boss.coll.front()->Enabled()) << "the boss itself is away";
    EXPECT_TRUE(boss.lockFire);
    // One by one, a quarter to half a second apart, each on a cell marked for it.
    std::vector<int> cameAt;
    int frame = 0;
    while (cameAt.size() < 5 && frame < Sec(4)) {
        Frames(1);
        ++frame;
        int standing = 0;
        for (const BossClone* c : boss.clones) standing += c->Active ? 1 : 0;
        while (static_cast<int>(cameAt.size()) < standing) cameAt.push_back(frame);
    }
    ASSERT_EQ(cameAt.size(), 5u);
    for (size_t i = 1; i < cameAt.size(); ++i) {
        EXPECT_GE((cameAt[i] - cameAt[i - 1]) * Step, 0.24f);
        EXPECT_LE((cameAt[i] - cameAt[i - 1]) * Step, 0.52f);
    }
    for (const BossClone* c : boss.clones) {
        const Block* under = nullptr;
        for (Block* cell : manager->blocks)
            if (cell->marker && (cell->parent->Position() - c->parent->Position()).Length() < 1e-3f)
                under = cell;
        EXPECT_NE(under, nullptr) << "a clone stands on a marked cell";
    }
    // Each fires once at the paddle and leaves; a second after the last has gone the boss returns.
    std::vector<const BossClone*> fired;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const BossClone* c : boss.clones)
                if (c->bullet && std::find(fired.begin(), fired.end(), c) == fired.end()) fired.push_back(c);
            for (const BossClone* c : boss.clones)
                if (c->Active) return false;
            return true;
        },
        Sec(6)));
    EXPECT_EQ(fired.size(), 5u) << "each clone fires once";
    ASSERT_TRUE(RunUntil([&] { return !boss.lockFire; }, Sec(1.5f)));
    EXPECT_TRUE(boss.coll.front()->Enabled());
    EXPECT_FALSE(BossManager::noFreez);
    for (const Block* cell : manager->blocks) EXPECT_FALSE(cell->marker) << "the marks are cleared";
}

TEST_F(BossLateAttackTest, ABallThatCatchesAChargingCloneBreaksTheTrick) {
    ASSERT_NO_FATAL_FAILURE(Fight(9, 8));
    Boss& boss = TheBoss();
    const Boss::Scenario& phase = boss.scenarios.front();
    boss.rateOfFire = 1e9f;
    ASSERT_TRUE(RunUntil([&] { return phase.complete; }, Sec(phase.timer + 0.5f)));
    BossClone* charging = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (BossClone* c : boss.clones)
                if (c->charging) charging = c;
            return charging != nullptr;
        },
        Sec(6)));
    // A ball passes through it (the board's blocks may stand between a thrown ball and the clone).
    Ball* ball = BallManager::use->GetBall(charging->parent->Position());
    ASSERT_NE(ball, nullptr);
    charging->OnTriggerEnter2D(*ball->circle);
    EXPECT_GT(charging->flash, 0);
    EXPECT_EQ(charging->bullet, nullptr) << "caught before its shot";
    for (const BossClone* c : boss.clones)
        if (c != charging) {
            EXPECT_TRUE(c->stop) << "every other clone leaves";
        }
    // Its flash fades (half a second), then the phase ends two seconds later.
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] { return ++frames, !boss.lockFire; }, Sec(4)));
    EXPECT_NEAR(frames * Step, 1 / Bosses().fadeHit + 2, 0.2f);
    EXPECT_EQ(boss.index, 0) << "one phase: it starts over";
}

// --- the tenth boss's jaw ---

TEST_F(BossLateAttackTest, TheTenthBossesJawChargesAndFiresAGlitchingBullet) {
    ASSERT_NO_FATAL_FAILURE(Fight(10, 9));
    Boss& boss = TheBoss();
    boss.rateOfFire = 1e9f;
    boss.scenarios[0].complete = true;
    boss.index = 1;
    const Boss::Scenario& jaw = boss.scenarios[1];
    ASSERT_EQ(jaw.name, "boss_10_jaw");
    ASSERT_TRUE(RunUntil([&] { return jaw.complete; }, Sec(jaw.timer + 0.5f)));
    Frames(1);
    EXPECT_TRUE(boss.anims[0]->play) << "the jaw works while it charges";
    int frames = 0;
    const TurelBullet* before = boss.bullet;
    ASSERT_TRUE(RunUntil([&] { return ++frames, boss.bullet != before; }, Sec(3)));
    EXPECT_NEAR(frames * Step, std::sqrt(2.0f) * 2 / 1.5f, 0.1f) << "the charge grows to 2 at 1.5 a second";
    EXPECT_TRUE(boss.bullet->bossCallback);
    EXPECT_EQ(boss.bullet->damage, 0);
    Bosses().BulletCallback();
    EXPECT_TRUE(Platform::use->Glitching()) << "its bullet makes the paddle glitch";
    ASSERT_TRUE(RunUntil([&] { return boss.index != 1; }, Sec(3))) << "the jaw phase never ended";
    EXPECT_FALSE(boss.anims[0]->play);
    EXPECT_FALSE(boss.scenarios[static_cast<size_t>(boss.index)].complete) << "the next phase waits its time";
}

// --- what a boss's hits and death give ---

TEST_F(BossLateAttackTest, BallHitsOnABossDropBonusesExceptATennisBallsAndAKillIsCounted) {
    ASSERT_NO_FATAL_FAILURE(Fight(1, 0));
    TheBoss().rateOfFire = 1e9f;
    Hud().SetupBossBar(1000, 1000);  // it outlives the hits
    auto dropsAfter = [&](int balls, bool tennis) {
        int drops = 0, falling = Bonus::Counter;
        auto count = [&] {
            drops += std::max(0, Bonus::Counter - falling);
            falling = Bonus::Counter;
        };
        for (int i = 0; i < balls; ++i) {
            Ball* ball = Throw(HullCentre(), [&](Ball& b) {
                if (tennis) b.SetTennis(true);
            });
            if (!ball) break;
            RunUntil([&] { return count(), ball->body->Velocity().y < 0; }, 60);
            for (int f = 0; f < 5; ++f) Frames(1), count();
            ball->SetTennis(false);
            ball->obj->SetActive(false);
        }
        return drops;
    };
    EXPECT_GT(dropsAfter(40, false), 0) << "no bonus from forty hits (one in ten drops)";
    EXPECT_EQ(dropsAfter(20, true), 0) << "a tennis ball drops nothing";
    const int loc = Manager::PlayedLoc;
    const int kills = LocationManager::use->bossDeath[static_cast<size_t>(loc - 1)];
    TheBoss().Hit(static_cast<int>(Bar()));
    ASSERT_TRUE(RunUntil([&] { return parts.win->Shown(); }, 60 * 12));
    EXPECT_EQ(LocationManager::use->bossDeath[static_cast<size_t>(loc - 1)], kills + 1)
        << "the location's boss kills";
}

}  // namespace
