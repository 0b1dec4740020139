// The attack machinery on the real scene: the first boss's shots in turn, the second boss's
// fighters from every firing point, the third's rockets and field sweep, the fourth boss's stones
// (grown at its spawn points, flying at the paddle, hurting it, held back while frozen) and its
// quake phase, which the sequencer starts after its timer and cycles, the fifth's seeds and rain.
#include <algorithm>

#include "BossFixture.h"
#include "game/boss/BossField.h"
#include "game/boss/BossPointBorn.h"
#include "game/boss/BossStone.h"
#include "game/boss/SwarmBlock.h"
#include "game/boss/SwarmManager.h"
#include "game/core/Block.h"
#include "game/play/BulletRadioactiv.h"
#include "game/play/Rocket.h"
#include "game/play/TurelBullet.h"

namespace {

// Adds to the boss fixture what the stone tests share: the way into the fourth fight and two ways
// of looking at the stones. Tests of the other bosses use the same class and start their own fight
// through FightAt.
class BossAttackTest : public BossFixture {
protected:
    // The fight at location 4, play running as after the first launch.
    void Fourth() {
        // A fatal assertion inside a helper returns only from that helper. The wrapper makes the
        // caller stop as well, which is why every test also wraps its call to Fourth.
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(FightAt(4));
        // Locations count from one and boss types from zero, so location 4 has type 3.
        ASSERT_EQ(TheBoss().type, 3);
        manager->GetStarted();
    }
    // Counts the stones still in play of one sort: falling ones for true, grown ones for false. A
    // stone that has stopped is left out even while it is still active.
    int ActiveStones(bool falling) const {
        int n = 0;
        for (const BossStone* s : Bosses().stones) n += s->Active && s->IsFall == falling && !s->stop ? 1 : 0;
        return n;
    }
    // Returns the first active stone that is not a falling one, or null when there is none, so it
    // can serve as the condition of a wait. Unlike ActiveStones it does not look at the stop flag.
    BossStone* FirstStone() const {
        for (BossStone* s : Bosses().stones)
            if (s->Active && !s->IsFall) return s;
        return nullptr;
    }
};

TEST_F(BossAttackTest, TheFourthBossGrowsStonesThatFlyAtThePaddleAndHurtIt) {
    ASSERT_NO_FATAL_FAILURE(Fourth());
    Boss& boss = TheBoss();
    // The wait covers the longest pause between shots, turned into frames, plus 60 spare frames.
    // Other waits for a shot in these tests are built the same way.
    ASSERT_TRUE(RunUntil([&] { return FirstStone() != nullptr; },
                         static_cast<int>(TheBoss().rateOfFireMax / Step) + 60))
        << "no stone after the first pause";
    BossStone& stone = *FirstStone();
    // Both halves are needed: the spawn point must refer to this very stone, and the stone must
    // also lie at that point's position.
    bool atBorn = false;
    for (const BossPointBorn* p : boss.borns)
        atBorn = atBorn || (p->stone == &stone &&
                            (p->GetTransform().Position() - stone.parent->Position()).Length() < 1e-3f);
    EXPECT_TRUE(atBorn) << "a stone grows at a spawn point";
    EXPECT_GE(boss.ix, 1);
    const eng::Vec2 born = stone.parent->Position();
    // Five frames short of the shortest hover time, so the stone must not have left yet whatever
    // hover time it got.
    Frames(static_cast<int>(stone.timerMin / Step) - 5);
    EXPECT_LT((stone.parent->Position() - born).Length(), 1e-3f) << "a grown stone hovers first";
    // Play must not move the paddle away: it stays where the stone aims.
    Platform::use->lockControls = true;
    const int hp = GameParam::HP;
    // Either sign ends the wait, a stone that has stopped or one that is already inactive, so the
    // test does not depend on which of them shows first.
    ASSERT_TRUE(RunUntil([&] { return stone.stop || !stone.Active; }, 60 * 5)) << "the stone never arrived";
    // The exact difference also proves that one stone hurts the paddle once and not on every frame
    // of contact.
    EXPECT_EQ(GameParam::HP, hp - boss.bulletDamage) << "the stone hits the paddle for the boss's damage";
}

TEST_F(BossAttackTest, AFrozenBossGrowsNoStones) {
    ASSERT_NO_FATAL_FAILURE(Fourth());
    Bosses().Freezed();
    // Long enough for even the longest pause to run out, so zero stones afterwards is due to the
    // freeze and not to a shot that was not yet due.
    Frames(static_cast<int>(TheBoss().rateOfFireMax / Step) + 60);
    EXPECT_EQ(ActiveStones(false), 0) << "the fire clock ran but a frozen boss fires nothing";
    Bosses().FreezOut();
    // The wait is a full longest pause again, because the clock may have just started a new pause
    // when the boss thaws.
    ASSERT_TRUE(RunUntil([&] { return ActiveStones(false) > 0; },
                         static_cast<int>(TheBoss().rateOfFireMax / Step) + 60))
        << "no stones after the thaw";
}

TEST_F(BossAttackTest, TheQuakeStartsAfterItsTimerDropsStonesAndTheSequenceCycles) {
    ASSERT_NO_FATAL_FAILURE(Fourth());
    Boss& boss = TheBoss();
    // The paddle stands still under the stones: it must outlive them for play to go on.
    GameParam::health_player = GameParam::HP = 1000;
    ASSERT_EQ(boss.scenarios.size(), 1u);
    const Boss::Scenario& quake = boss.scenarios.front();
    ASSERT_EQ(quake.name, "boss_04");
    const int wait = static_cast<int>(quake.timer / Step);
    // The start is pinned from both sides. With a wait of 600 frames, for example, the quake must
    // not have begun at frame 590 and must have begun by frame 610.
    Frames(wait - 10);
    EXPECT_FALSE(quake.complete) << "the quake waits for its timer";
    ASSERT_TRUE(RunUntil([&] { return quake.complete; }, 20));
    EXPECT_FALSE(boss.animatorEnabled) << "the quake holds the state machine";
    // Shaking is measured from the position the boss keeps as its original one, and the same point
    // is used at the end to see that it came back.
    const eng::Vec2 rest = boss.originalPos;
    bool shook = false, dropped = false;
    int frames = 0;
    // It lasts half its timer; a falling stone comes from above the screen from the second puff on.
    while (quake.complete && frames < 2 * wait) {
        Frames(1);
        ++frames;
        shook = shook || (boss.parent->localPosition - rest).Length() > 0.05f;
        for (const BossStone* s : Bosses().stones)
            if (s->Active && s->IsFall) dropped = true;
    }
    EXPECT_NEAR(frames * Step, quake.timer * 0.5f, 0.1f);
    EXPECT_TRUE(shook);
    EXPECT_TRUE(dropped) << "no stone fell during the quake";
    // The list holds a single phase, so stepping on from entry 0 runs past its end and comes back
    // to 0.
    EXPECT_EQ(boss.index, 0) << "a list of one phase starts over";
    EXPECT_NEAR((boss.parent->localPosition - rest).Length(), 0, 1e-4f) << "the boss settles where it was";
    EXPECT_TRUE(boss.animatorEnabled);
    EXPECT_EQ(boss.ix, 0);
}

TEST_F(BossAttackTest, TheFirstBossFiresFromItsPointsInTurnAndADeadPartLeavesAGap) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FightAt(1));
    manager->GetStarted();
    Boss& boss = TheBoss();
    ASSERT_EQ(boss.mz.size(), 3u);
    boss.rateOfFire = 1e9f;  // the shots below are the only ones
    // The point a shot fired from, or -1 when it released nothing.
    auto fire = [&] {
        const TurelBullet* before = boss.bullet;
        boss.Shot();
        RunUntil([&] { return boss.bullet != before; }, 30);
        return boss.bullet != before ? boss.ix : -1;
    };
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) order.push_back(fire());
    // The turn begins one past the first point and wraps after the last: 1, 2, then 0, then 1
    // again.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1}));
    ASSERT_NE(boss.bullet, nullptr);
    EXPECT_EQ(boss.bullet->damage, boss.bulletDamage);
    // A distance and not equality, because the bullet may already have moved. The last of the four
    // shots came from point 1, so that is the point to compare with.
    EXPECT_LT((boss.bullet->parent->Position() - boss.mz[1].point->Position()).Length(), 0.5f);
    // Its parts are not rebuilt: the dead one keeps its place in the turn and fires nothing.
    BossPart* arm = boss.mz[1].part;
    ASSERT_NE(arm, nullptr);
    // A hit as large as the part's remaining value destroys it in one blow.
    arm->Hit(arm->value);
    ASSERT_TRUE(arm->Dead);
    order.clear();
    for (int i = 0; i < 4; ++i) order.push_back(fire());
    // The turn goes on from point 1, where the first series ended: 2, 0, then the dead part's
    // place, which gives -1, then 2. Skipping the dead part would give 2, 0, 2, 0 instead.
    EXPECT_EQ(order, (std::vector<int>{2, 0, -1, 2}));
    Bosses().Freezed();
    EXPECT_EQ(fire(), -1) << "a frozen boss fires nothing";
}

TEST_F(BossAttackTest, TheSecondBossSendsAFighterFromEveryFiringPointOnItsClock) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FightAt(2));
    manager->GetStarted();
    Platform::use->lockControls = true;
    GameParam::health_player = GameParam::HP = 1000;
    Boss& boss = TheBoss();
    const SwarmManager& swarm = *SwarmManager::use;
    ASSERT_EQ(boss.mz.size(), 3u) << "two arms and the hull";
    const int pause = static_cast<int>(boss.rateOfFireMax / Step) + 60;
    // The fighters of the next volley, once the last one's have gone.
    auto volley = [&] {
        std::vector<const SwarmBlock*> launched;
        if (!RunUntil([&] { return swarm.InFlight() == 0; }, 60 * 10)) return launched;
        if (!RunUntil([&] { return swarm.InFlight() > 0; }, pause)) return launched;
        Frames(30);  // every flash has reached its mark
        for (const SwarmBlock* s : swarm.list)
            if (s->InUse()) launched.push_back(s);
        return launched;
    };
    std::vector<const SwarmBlock*> first = volley();
    ASSERT_EQ(first.size(), 3u) << "one fighter from every firing point";
    for (const SwarmBlock* s : first) {
        // Finds the firing point closest to where the fighter started. The start is compared and
        // not the present position, because the fighter has been flying for a while by now.
        float nearest = 1e9f;
        for (const Boss::PartShot& shot : boss.mz)
            nearest = std::min(nearest, (shot.point->Position() - s->sPos).Length());
        EXPECT_LT(nearest, 0.5f) << "a fighter left from no firing point";
        // A start right of the middle expects 1, anything else expects -1.
        EXPECT_EQ(s->inver, s->sPos.x > 0 ? 1 : -1) << "it loops out on its own side";
    }
    EXPECT_GE(boss.rateOfFire, boss.rateOfFireMin);
    EXPECT_LE(boss.rateOfFire, boss.rateOfFireMax);
    // Frozen, the clock runs but nothing leaves.
    ASSERT_TRUE(RunUntil([&] { return swarm.InFlight() == 0; }, 60 * 10));
    Bosses().Freezed();
    Frames(pause);
    EXPECT_EQ(swarm.InFlight(), 0) << "a frozen boss launched a fighter";
    Bosses().FreezOut();
    // A broken arm sends nothing until it is rebuilt.
    BossPart* arm = Part("armR");
    ASSERT_NE(arm, nullptr);
    // Copied before the arm breaks, so the comparison below uses the place the arm fired from,
    // whatever happens to the part or its entry afterwards.
    const eng::Vec2 armPoint = boss.mz[1].point->Position();
    arm->Hit(arm->value);
    ASSERT_TRUE(arm->Dead);
    const std::vector<const SwarmBlock*> without = volley();
    EXPECT_EQ(without.size(), 2u);
    // Two fighters alone would not show which point stayed silent, so each start must also lie
    // well away from the arm's old point.
    for (const SwarmBlock* s : without)
        EXPECT_GT((s->sPos - armPoint).Length(), 1) << "a fighter from the broken arm";
    // A dead boss launches nothing more, not even from a flash already playing.
    ASSERT_TRUE(RunUntil([&] { return swarm.InFlight() == 0; }, 60 * 10));
    // With both clock values at zero the next frame starts a volley, so the boss dies while its
    // flashes are still playing.
    boss.rateOfFire = 0;
    boss.rateTimeout = 0;
    Frames(1);
    boss.Die();
    Frames(pause);
    EXPECT_EQ(swarm.InFlight(), 0);
}

TEST_F(BossAttackTest, TheThirdBossFiresRocketsFromItsFiringPointsInTurn) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FightAt(3));
    manager->GetStarted();
    Boss& boss = TheBoss();
    ASSERT_EQ(boss.mz.size(), 3u) << "two arms and the body";
    // The launch point each rocket in flight left from.
    auto launched = [&](const eng::Transform*& from) {
        for (const Rocket* r : Bosses().rockets.items)
            if (r->Active && r->sPos != from) {
                from = r->sPos;
                return true;
            }
        return false;
    };
    const eng::Transform* from = nullptr;
    const int pause = static_cast<int>(boss.rateOfFireMax / Step) + 30;
    ASSERT_TRUE(RunUntil([&] { return launched(from); }, pause)) << "no rocket";
    EXPECT_EQ(boss.ix, 1) << "the first shot takes the next point after the first";
    EXPECT_EQ(from, boss.mz[1].point);
    // The right arm goes: its point leaves the list, the rhythm goes on over the rest.
    BossPart* arm = Part("armR");
    ASSERT_NE(arm, nullptr);
    arm->Hit(arm->value);
    // Here the dead part's entry is removed, three points becoming two. The first boss keeps such
    // an entry and leaves a gap in its turn instead.
    ASSERT_EQ(boss.mz.size(), 2u);
    for (const Boss::PartShot& shot : boss.mz) EXPECT_NE(shot.part, arm);
    const eng::Transform* before = from;
    // The wait asks for a launch point other than the previous one, so a shot that repeats the old
    // point is waited through. That is why two pauses are allowed.
    ASSERT_TRUE(RunUntil([&] { return launched(from) && from != before; }, 2 * pause)) << "no second rocket";
    EXPECT_TRUE(from == boss.mz[0].point || from == boss.mz[1].point) << "a rocket from a gone part";
    for (const Rocket* r : Bosses().rockets.items) {
        if (r->Active) {
            EXPECT_EQ(r->damage, boss.bulletDamage);
        }
    }
}

TEST_F(BossAttackTest, TheThirdBossesFieldSweepsDownWhileTheBossIsOutOfReach) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FightAt(3));
    manager->GetStarted();
    Boss& boss = TheBoss();
    BossField& field = *Bosses().bossField;
    ASSERT_EQ(boss.scenarios.front().name, "boss_03");
    // The phase has to begin within ten frames after its timer. The checks that follow look at the
    // boss as it starts to climb, while it neither fires nor can be hit.
    ASSERT_TRUE(RunUntil([&] { return boss.scenarios.front().complete; },
                         static_cast<int>(boss.scenarios.front().timer / Step) + 10));
    EXPECT_TRUE(boss.lockFire);
    EXPECT_FALSE(boss.coll.front()->Enabled()) << "no target on its way up";
    ASSERT_TRUE(RunUntil([&] { return field.GetObject().ActiveSelf(); }, 60 * 6)) << "the field never came";
    EXPECT_NEAR(boss.parent->Position().y, boss.startPoint.y, 1e-3f) << "the boss is above the screen";
    // The collider is off only on the way up. By the time the field shows, with the boss at its
    // start height, it is on again.
    EXPECT_TRUE(boss.coll.front()->Enabled());
    // Rockets launched before the phase may still be flying when the field appears. Their number
    // may fall afterwards but must not rise, hence the comparison below and not a demand for zero.
    const int rocketsBefore = Bosses().rockets.ActiveCount();
    ASSERT_TRUE(RunUntil(
        [&] { return (field.parent->Position() - Bosses().bottom->Position()).Length() < 1e-3f; }, 60 * 8));
    EXPECT_NEAR(boss.parent->Position().y, Bosses().center->Position().y, 1e-3f) << "back where it fights";
    EXPECT_LE(Bosses().rockets.ActiveCount(), rocketsBefore) << "no rockets while the field is in play";
    // The field's own timer plus two seconds to spare. Its collider, the fire lock and the phase
    // flag must all be released by the time it is gone.
    ASSERT_TRUE(RunUntil([&] { return !field.GetObject().ActiveSelf(); },
                         static_cast<int>((field.timer + 2) / Step)));
    EXPECT_FALSE(field.coll->Enabled());
    EXPECT_FALSE(boss.lockFire) << "the sweep is over";
    EXPECT_FALSE(boss.scenarios.front().complete) << "the one phase starts over";
}

TEST_F(BossAttackTest, TheFifthBossSeedsBlocksIntoRowSixteenAndRainsBlobs) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FightAt(5));
    manager->GetStarted();
    Boss& boss = TheBoss();
    auto rowBlocks = [&] {
        int n = 0;
        for (int x = 0; x < manager->gridWidth; ++x) n += manager->Cell(x, 16)->comp ? 1 : 0;
        return n;
    };
    // The row has to be empty at the start, otherwise a block found there later would not prove
    // that a seed grew it.
    ASSERT_EQ(rowBlocks(), 0);
    ASSERT_TRUE(
        RunUntil([&] { return boss.bullet != nullptr; }, static_cast<int>(boss.rateOfFireMax / Step) + 60))
        << "no seed";
    EXPECT_TRUE(boss.bullet->IsVortex) << "a seed is still and harmless";
    // The target cell is remembered while the seed is in flight, because the checks after the
    // landing still need it.
    Block* target = boss.block;
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->y, 16);
    // Landing and growing are waited for separately: first the seed leaves the boss's bullet
    // field, then the block may take up to two more seconds' worth of frames to appear in the
    // cell.
    ASSERT_TRUE(RunUntil([&] { return boss.bullet == nullptr; }, 60 * 5)) << "the seed never landed";
    ASSERT_TRUE(RunUntil([&] { return target->comp != nullptr; }, 60 * 2)) << "no block grew where it landed";
    EXPECT_FALSE(Manager::Win) << "blocks or not, the fight goes on";
    bool blob = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const BulletRadioactiv* b : manager->radioactivs) blob = blob || b->Falling();
            return blob;
        },
        static_cast<int>(boss.repeatSpeed / Step) + 30))
        << "no radioactive rain";
}

TEST_F(BossAttackTest, TheEighthBossCanBeHurtOnlyInItsTwentySecondsOfRockets) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FightAt(8));
    manager->GetStarted();
    GameParam::health_player = GameParam::HP = 1000;  // the paddle stands still under the fire
    Boss& boss = TheBoss();
    // The health at the start is the reference for all three hits. Only the one inside the phase
    // may count, so the bar must end exactly 3 below it.
    const float full = Bar();
    boss.Hit(3);
    EXPECT_EQ(Bar(), full) << "hits are ignored outside the rocket phase";
    auto bulletsFlying = [&] {
        int n = 0;
        for (const TurelBullet* b : manager->turelBullets) n += b->Flying() ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(
        RunUntil([&] { return bulletsFlying() > 0; }, static_cast<int>(boss.rateOfFireMax / Step) + 30))
        << "no quick bullets between its phases";
    const Boss::Scenario& phase = boss.scenarios.front();
    ASSERT_EQ(phase.name, "boss_08_Rocket");
    ASSERT_TRUE(RunUntil([&] { return boss.doWork; }, static_cast<int>(phase.timer / Step) + 10));
    boss.Hit(3);
    EXPECT_EQ(Bar(), full - 3) << "in the rocket phase it takes damage";
    int frames = 0;
    bool rockets = false;
    // The cap lies above the expected length: at sixty frames a second, twenty seconds are 1200
    // frames and the cap is 1500. A phase that never closes then fails the length check and does
    // not hang the test.
    while (boss.doWork && frames < 60 * 25) {
        Frames(1);
        ++frames;
        rockets = rockets || Bosses().rockets.ActiveCount() > 0;
    }
    EXPECT_TRUE(rockets) << "no rockets in the rocket phase";
    EXPECT_NEAR(frames * Step, 20, 0.5f) << "the phase lasts twenty seconds of play";
    boss.Hit(3);
    EXPECT_EQ(Bar(), full - 3);
}

TEST_F(BossAttackTest, TheTenthBossesSalvoSkipsABrokenPartAndItsSidesFirePlasma) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FightAt(10));
    manager->GetStarted();
    GameParam::health_player = GameParam::HP = 1000;
    Boss& boss = TheBoss();
    // Points 0 to 3 belong to the salvo, 4 and 5 to the side shots. The indexes used below depend
    // on this layout.
    ASSERT_EQ(boss.mz.size(), 6u);
    // Its side shots come on the regular clock from points 4 and 5.
    boss.Shot();
    ASSERT_TRUE(RunUntil([&] { return Bosses().plasmas.ActiveCount() == 2; }, 30)) << "two side plasma shots";
    // The right arm carries points 1 and 3 of the salvo (and side point 5): it breaks.
    BossPart* arm = boss.mz[1].part;
    ASSERT_NE(arm, nullptr);
    arm->Hit(arm->value);
    // The regular clock is put out of reach, so it adds no shots of its own while the salvo is
    // recorded.
    boss.rateOfFire = 1e9f;
    std::vector<const eng::Transform*> salvo;
    const Boss::Scenario& phase = boss.scenarios.front();
    ASSERT_EQ(phase.name, "boss_10_rocket");
    ASSERT_TRUE(RunUntil([&] { return phase.complete; }, static_cast<int>(phase.timer / Step) + 10));
    // Leaving entry 0 of the phase list ends the recording too, so rockets of a following phase
    // are not taken for part of this salvo.
    while (phase.complete && boss.index == 0) {
        Frames(1);
        // A rocket is seen on many frames but should be recorded once. Comparing with the last
        // entry skips repeats, and the age limit keeps an older rocket from being added again
        // after a later one has become the last entry.
        for (const Rocket* r : Bosses().rockets.items)
            if (r->Active && (salvo.empty() || salvo.back() != r->sPos) && r->time < 0.2f)
                salvo.push_back(r->sPos);
    }
    // The order is part of the check: point 0 must fire before point 2.
    EXPECT_EQ(salvo, (std::vector<const eng::Transform*>{boss.mz[0].point, boss.mz[2].point}))
        << "points 0 and 2 fire, 1 and 3 (on the broken arm) stay silent";
    boss.Shot();
    Frames(20);
    int fromLeft = 0;
    for (const Rocket* r : Bosses().plasmas.items)
        fromLeft += r->Active && r->sPos == boss.mz[4].point ? 1 : 0;
    EXPECT_GE(fromLeft, 1);
    // Plasma from point 5 may still be flying from the shot made before the arm broke, so only
    // shots younger than a tenth of a second are held against the broken side.
    for (const Rocket* r : Bosses().plasmas.items) {
        if (r->Active && r->time < 0.1f) {
            EXPECT_NE(r->sPos, boss.mz[5].point) << "the broken side is silent";
        }
    }
}

TEST_F(BossAttackTest, TheNextLevelTakesTheStonesAway) {
    ASSERT_NO_FATAL_FAILURE(Fourth());
    ASSERT_TRUE(RunUntil([&] { return FirstStone() != nullptr; },
                         static_cast<int>(TheBoss().rateOfFireMax / Step) + 60));
    ASSERT_TRUE(manager->Load(1, 1)) << Log();
    Frames(2);
    // The boss manager's list and the scene are checked separately, because an emptied list alone
    // would not show that the stone objects are gone.
    EXPECT_TRUE(Bosses().stones.empty());
    int stones = 0;
    for (const auto& o : scene->Objects()) stones += o->name == "BossStone" ? 1 : 0;
    EXPECT_EQ(stones, 1) << "only the template is left";
}

}  // namespace
