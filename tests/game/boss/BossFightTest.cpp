// The boss fight on the real scene, headless: fly-in and bar, hits by kind, freezing, parts that
// break off, the death and victory, the eleventh boss after the tenth, and the clean-up.
#include <cmath>

#include "BossFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "game/play/EffectPool.h"
#include "game/play/EffectPoolController.h"
#include "game/progress/LocationManager.h"
#include "game/ui/WinMenu.h"

namespace {

using BossFightTest = BossFixture;

TEST_F(BossFightTest, FlyInTakesOneOverDeltaCurveSecondsAndFillsTheBar) {
    ASSERT_NO_FATAL_FAILURE(Start());
    BossManager& m = Bosses();
    ASSERT_NE(m.loop, nullptr);
    EXPECT_EQ(m.loop->clip, nullptr) << "the boss music is decoded only for a boss level";
    ASSERT_TRUE(manager->Load(100, 1)) << Log();
    EXPECT_NE(m.loop->clip, nullptr) << "the boss level has its music";
    ASSERT_TRUE(BossManager::Active);
    ASSERT_NE(m.boss, nullptr);
    EXPECT_GT(m.boss->parent->Position().y, Manager::screenRamka[2].y) << "the boss waits above the screen";
    // The path is covered at deltaCurve per second from 0 to 1. At sixty frames a second a
    // deltaCurve of 0.5 would give 2 seconds, or 120 frames: the bar is checked at frame 58, the
    // start flag at 114, and the fight must begin by 134.
    const int flyFrames = static_cast<int>(1 / m.deltaCurve / Step);
    Frames(flyFrames / 2 - 2);
    EXPECT_EQ(Bar(), 0) << "the bar fills only after the half-way point";
    Frames(flyFrames / 2 - 4);
    EXPECT_FALSE(m.inStart) << "the fight started before the path ended";
    EXPECT_GT(Bar(), 0);
    ASSERT_TRUE(RunUntil([&] { return m.inStart; }, 20));
    EXPECT_NEAR(m.boss->parent->Position().y, m.center->Position().y, 1e-3f);
    EXPECT_EQ(Bar(), static_cast<float>(m.boss->HP));
    EXPECT_EQ(Hud().BossBarMax(), static_cast<float>(m.boss->HP));
    EXPECT_FALSE(manager->startTimer->Showing()) << "a boss level has no countdown";
    EXPECT_TRUE(Platform::use->isBallMagnet) << "the ball waits on the paddle once the boss is in place";
}

TEST_F(BossFightTest, HitsLowerTheBarByTheBallsDamageAndFlashTheBoss) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FightAt(1));
    // One kind of ball: how to prepare it, with null for a plain one, and how far the bar must
    // fall.
    struct Case {
        const char* kind;
        std::function<void(Ball&)> prepare;
        float damage;
    };
    const Case cases[] = {
        {"plain", nullptr, 1},
        {"fire", [](Ball& b) { b.SetFire(true); }, 3},
        {"tennis", [](Ball& b) { b.SetTennis(true); }, 0},
    };
    for (const Case& c : cases) {
        // The flash is cleared first, so the wait below cannot be satisfied by what is left of the
        // previous case's flash.
        TheBoss().color.a = 0;
        const float before = Bar();
        Ball* ball = Throw(HullCentre(), c.prepare);
        ASSERT_NE(ball, nullptr);
        // The hit is recognised by the flash and not by the bar, because a tennis ball costs the
        // boss nothing and still makes it flash. The result is not asserted here, so a miss is
        // reported below with the kind of ball.
        RunUntil([&] { return TheBoss().color.a > 0.5f; }, 120);
        EXPECT_EQ(before - Bar(), c.damage) << c.kind;
        EXPECT_GT(TheBoss().color.a, 0.5f) << c.kind << " ball: no hit flash";
        // Every kind is cleared before the ball is switched off, so no setting of one case stays
        // on it for the next.
        ball->SetFire(false);
        ball->SetTennis(false);
        ball->ResetIceFire();
        ball->obj->SetActive(false);
    }
    // The flash fades by itself.
    Frames(120);
    EXPECT_LT(TheBoss().color.a, 0.05f);
}

TEST_F(BossFightTest, AnIceBallFreezesTheBossUntilItsFlowerHasThawed) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FightAt(1));
    Ball* ball = Throw(HullCentre(), [](Ball& b) { b.SetIce(true); });
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(RunUntil([&] { return TheBoss().Freez; }, 120));
    // The ball is made harmless and switched off at once. A second touch would freeze the boss
    // again and spoil the count of one and the thaw.
    ball->SetIce(false);
    ball->ResetIceFire();
    ball->obj->SetActive(false);
    EXPECT_EQ(Bosses().freezCount, 1);
    Frames(90);
    EXPECT_LT(TheBoss().animSpeed, 0.5f) << "the freeze ramps the boss's motion down";
    ASSERT_TRUE(RunUntil([&] { return !TheBoss().Freez; }, 60 * 6)) << "the freeze never wore off";
    EXPECT_EQ(Bosses().freezCount, 0);
    // The thaw has its own wait, because the boss's motion is still climbing back to full speed
    // when the freeze flag is already cleared.
    ASSERT_TRUE(RunUntil([&] { return TheBoss().animSpeed > 0.99f; }, 60 * 3));
}

TEST_F(BossFightTest, ADestroyedPartBreaksOffAndLeavesTheFiringPoints) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FightAt(2));  // its parts rebuild the firing points
    BossPart* arm = Part("armL");
    ASSERT_NE(arm, nullptr);
    auto firesFromArm = [&] {
        for (const Boss::PartShot& s : TheBoss().mz)
            if (s.part == arm) return true;
        return false;
    };
    ASSERT_TRUE(firesFromArm());
    const float before = Bar();
    const int health = arm->value;
    // Stops one point short of destroying the part. With a health of 5, four hits leave it alive
    // and the bar 4 lower, the ball then takes the fifth, and the bar ends 5 lower.
    for (int i = 0; i < health - 1; ++i) arm->Hit(1);
    EXPECT_FALSE(arm->Dead);
    EXPECT_EQ(before - Bar(), static_cast<float>(health - 1)) << "every part hit also reaches the boss";
    // The last hit comes from a real ball.
    Ball* ball = Throw(PartCentre(*arm));
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(RunUntil([&] { return arm->Dead; }, 120));
    ball->obj->SetActive(false);
    EXPECT_FALSE(arm->coll.front()->Enabled());
    EXPECT_FALSE(firesFromArm()) << "a destroyed part stops firing";
    // Breaking off means that the part loses its parent in the scene. It shrinks after that, and
    // only then is its object switched off, so the two waits follow that order.
    ASSERT_TRUE(RunUntil([&] { return arm->parent->Parent() == nullptr; }, 60 * 3))
        << "the part never broke off";
    ASSERT_TRUE(RunUntil([&] { return !arm->GetObject().ActiveSelf(); }, 60 * 5))
        << "the part never shrank away";
    // The bar must still be down by exactly the part's health, which shows that neither the ball's
    // last hit was counted twice nor this one passed on.
    arm->Hit(5);
    EXPECT_EQ(before - Bar(), static_cast<float>(health)) << "a dead part passes on no damage";
}

TEST_F(BossFightTest, TheFifthBossesCocoonBendsABallThatFliesIntoIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FightAt(5));
    const eng::Object* zone = nullptr;
    // The name alone is not enough: an object called cocoon may also exist while it is inactive,
    // and the ball would meet nothing there.
    for (const auto& o : scene->Objects())
        if (o->name == "cocoon" && o->ActiveInHierarchy()) zone = o.get();
    ASSERT_NE(zone, nullptr) << "the fifth boss wears a cocoon";
    const eng::Vec2 centre = zone->GetTransform().Position();
    Ball* ball = BallManager::use->GetBall(centre - eng::Vec2{0, 4});
    ASSERT_NE(ball, nullptr);
    // The ball starts 4 units below the centre and flies straight up, so its sideways speed is
    // zero. Any sideways speed that appears later comes from being bent.
    ball->body->SetVelocity({0, GameParam::speed});
    ASSERT_TRUE(RunUntil([&] { return std::fabs(ball->body->Velocity().x) > 1e-3f; }, 90))
        << "the ball flew straight through";
    EXPECT_LT((ball->Position() - centre).Length(), 2.5f) << "bent where it met the zone";
    int splashes = 0;
    // Only effects that are active and play the gumIN clip count, since the pool also holds idle
    // ones and other effects.
    for (const EffectPoolController* e : EffectPool::use->poolControllers)
        splashes += e->obj->ActiveSelf() && e->controller == EffectPool::use->gumIN ? 1 : 0;
    EXPECT_EQ(splashes, 1) << "one splash where it broke in";
}

TEST_F(BossFightTest, ABossLevelIsNotWonByItsEmptyBoard) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FightAt(1));
    Frames(120);
    EXPECT_FALSE(Manager::Win);
    EXPECT_FALSE(parts.win->Shown());
}

TEST_F(BossFightTest, TheBossDiesAtZeroAndTheVictoryEndsInTheWinScreen) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FightAt(1));
    Boss& boss = TheBoss();
    // Leaves one point on the bar, so the plain ball thrown next, which takes 1, is the one that
    // kills. From a bar of 50 this would take off 49.
    Hud().AdjastBossBar(-(Bar() - 1));
    Ball* ball = Throw(HullCentre());
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(RunUntil([&] { return boss.Dead; }, 120));
    EXPECT_EQ(Bar(), 0);
    EXPECT_TRUE(Manager::Win) << "the win is booked at the death";
    EXPECT_EQ(BallManager::ballCount, 0) << "the balls end with the boss";
    for (const eng::Collider2D* c : boss.coll) EXPECT_FALSE(c->Enabled());
    // White after 1 / fadeOut seconds, then the overlay, the explosion and the debris.
    const int whiteFrames = static_cast<int>(1 / Bosses().fadeOut / Step);
    // Checks that the body is still whole shortly before the white is complete, then allows 20
    // frames for the death to move on, so it can come neither too early nor too late.
    Frames(whiteFrames - 10);
    EXPECT_FALSE(boss.stop);
    ASSERT_TRUE(RunUntil([&] { return Bosses().inDie; }, 20));
    EXPECT_TRUE(Bosses().dieHover->GetObject().ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return !boss.parent->GetObject().ActiveSelf(); }, 60))
        << "the body never broke up";
    ASSERT_NE(boss.parts, nullptr);
    EXPECT_TRUE(boss.parts->ActiveSelf()) << "the debris shows";
    EXPECT_FALSE(parts.win->Shown());
    ASSERT_TRUE(RunUntil([&] { return parts.win->Shown(); }, 60 * 3)) << "no win screen";
    EXPECT_EQ(LocationManager::Money, 20) << "a first victory pays 20 crystals";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BossFightTest, TheEleventhBossTakesOverWhenTheTenthDies) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FightAt(10));
    Boss* tenth = &TheBoss();
    ASSERT_EQ(tenth->type, 9);
    Hud().AdjastBossBar(-Bar());
    // Lowering the bar does not kill by itself. A hit without damage makes the boss notice that
    // nothing is left.
    tenth->Hit(0);
    ASSERT_TRUE(tenth->Dead);
    // From here on the old pointer is only compared and not followed, because the tenth boss is
    // removed during the change.
    ASSERT_TRUE(RunUntil([&] { return Bosses().boss != tenth; }, 60 * 4)) << "no eleventh boss";
    Boss& eleventh = TheBoss();
    EXPECT_EQ(eleventh.type, 10);
    EXPECT_TRUE(Manager::InGame);
    EXPECT_FALSE(Manager::Win);
    EXPECT_NEAR(eleventh.parent->Position().y, Bosses().center->Position().y, 1e-3f);
    EXPECT_EQ(Bar(), static_cast<float>(eleventh.HP)) << "the eleventh boss comes at full health";
    // The old debris fades, the predecessor goes and play restarts with a ball on the paddle.
    EXPECT_FALSE(eleventh.coll.front()->Enabled()) << "out of reach until the fight restarts";
    ASSERT_TRUE(RunUntil([&] { return eleventh.coll.front()->Enabled(); }, 60 * 5))
        << "the fight never restarted";
    // The search by name waits two more frames after play restarts, so that the removal of the old
    // boss has taken effect.
    Frames(2);
    EXPECT_EQ(scene->Find("boss_10"), nullptr);
    EXPECT_FALSE(Bosses().dieHover->GetObject().ActiveSelf());
    EXPECT_TRUE(BossManager::Active);
    EXPECT_TRUE(Platform::use->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(Platform::use->isBallMagnet) << "a ball waits on the paddle";
    EXPECT_FALSE(parts.win->Shown()) << "beating the tenth boss opens no win screen";
}

TEST_F(BossFightTest, TheNextLevelLeavesNoBossBehind) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FightAt(1));
    // The boss is left wounded and in mid-fight, so the clean-up is tried on a running fight with
    // a bar that is no longer full.
    TheBoss().Hit(3);
    Frames(2);
    ASSERT_TRUE(manager->Load(1, 1)) << Log();
    Frames(3);
    EXPECT_FALSE(BossManager::Active);
    EXPECT_EQ(Bosses().boss, nullptr);
    // Boss, debris and arm are searched for one by one. A part can lose its parent when it breaks
    // off, so the boss being gone would not prove that its pieces are.
    EXPECT_EQ(scene->Find("boss_01"), nullptr);
    EXPECT_EQ(scene->Find("boss_01 debris"), nullptr);
    EXPECT_EQ(scene->Find("armL"), nullptr) << "no part of the boss is left";
    EXPECT_FALSE(Hud().boss->GetObject().ActiveSelf());
    EXPECT_EQ(Bar(), 0);
}

}  // namespace
