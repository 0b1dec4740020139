// The pool of balls: handing them out, multi-ball, recounting, modes and sizes for all, and
// the border flicker.
#include "EmptyBoardFixture.h"

using BallManagerTest = EmptyBoardFixture;

TEST_F(BallManagerTest, MultiTwoWithTwoBallsAndAPoolOfFiveAddsThree) {
    ASSERT_EQ(balls->balls.size(), 5u);
    Ball* first = FlyingBall({-1, 0}, {0, GameParam::speed});
    Ball* second = FlyingBall({1, 0}, {0, GameParam::speed});
    // Only the second ball gets the mode, so a copy's Ice tells which ball it was made from.
    second->SetIce(true);
    ASSERT_EQ(BallManager::ballCount, 2);
    balls->Multi(2);
    EXPECT_EQ(InUse(), 5);
    // Two balls asking for two copies each would make six, but the pool of five has room for
    // three; the first ball is served in full before the second.
    EXPECT_EQ(BallManager::ballCount, 5);
    // Two copies of the first at its place, one of the second, which takes its mode.
    EXPECT_EQ(balls->balls[2]->Position(), first->Position());
    EXPECT_EQ(balls->balls[3]->Position(), first->Position());
    EXPECT_EQ(balls->balls[4]->Position(), second->Position());
    EXPECT_FALSE(balls->balls[2]->Ice);
    EXPECT_TRUE(balls->balls[4]->Ice);
    Frames(2);
    for (Ball* b : balls->balls) EXPECT_NEAR(b->body->Velocity().Length(), GameParam::speed, 1e-4f);
}

TEST_F(BallManagerTest, MultiDoesNothingOnceFiveAreCountedEvenIfSomeDied) {
    for (int i = 0; i < 5; ++i) FlyingBall({-2.0f + i, 0}, {0, GameParam::speed});
    balls->balls[0]->Die();
    balls->balls[1]->Die();
    // A dying ball stays in use until its death has played out, so the two slots come free only
    // some frames later.
    ASSERT_TRUE(FramesUntil([&] { return InUse() == 3; }, 120));
    EXPECT_EQ(BallManager::ballCount, 5) << "dead balls stay counted until the next recount";
    // Two slots are free, yet nothing is added: Multi goes by ballCount, still 5, and not by the
    // balls in use.
    balls->Multi(1);
    EXPECT_EQ(InUse(), 3);
    // IsLose recounts while it looks for living balls, which is what brings the count from 5 down
    // to 3. It has to come after Multi here, or the stale count would be gone before it is tested.
    EXPECT_FALSE(balls->IsLose());
    EXPECT_EQ(BallManager::ballCount, 3);
}

TEST_F(BallManagerTest, GetRespawnWithEveryBallBusyReusesTheFirstOne) {
    for (int i = 0; i < 5; ++i) FlyingBall({-2.0f + i, 0}, {0, GameParam::speed});
    Ball* first = balls->balls[0];
    first->SetFire(true);
    // With no free ball the one at index 0 is taken out of play: its modes are cleared, its speed
    // is zeroed and it is moved to the paddle's respawn point.
    Ball* got = balls->GetRespawn();
    EXPECT_EQ(got, first);
    EXPECT_FALSE(first->Fire) << "cleared";
    EXPECT_EQ(first->body->Velocity(), eng::Vec2{});
    EXPECT_EQ(first->Position(), platform->respawn->Position());
    // Reusing a ball adds one to the count like any handout, so it can pass the pool's size of
    // five until the next recount.
    EXPECT_EQ(BallManager::ballCount, 6);
}

// All balls dying at once (the ball-killing bonus) and a new ball asked for at the same moment:
// the reused ball must not finish its death on the paddle.
TEST_F(BallManagerTest, ARespawnTakenFromDyingBallsIsAliveOnThePaddle) {
    for (int i = 0; i < 5; ++i) FlyingBall({-2.0f + i, 0}, {0, GameParam::speed});
    balls->Die();
    EXPECT_TRUE(balls->IsLose());
    // The dying balls still occupy the whole pool, so the paddle can only be given ball 0 again,
    // in the middle of its death.
    platform->Ready();
    Ball* held = platform->isBallMagnet;
    ASSERT_EQ(held, balls->balls[0]);
    EXPECT_FALSE(held->Dead);
    // Time for any leftover of the death to show: it would switch the ball off, take it from the
    // paddle or leave it faded.
    Frames(60);
    EXPECT_TRUE(held->obj->ActiveSelf());
    EXPECT_EQ(platform->isBallMagnet, held);
    EXPECT_EQ(held->sprite->color.a, 1);
}

TEST_F(BallManagerTest, GetBallReturnsNoneWhenThePoolIsUsedUp) {
    for (int i = 0; i < 5; ++i) EXPECT_NE(balls->GetBall({0, 0}), nullptr);
    // Unlike GetRespawn, GetBall does not take a busy ball, and the refused request leaves the
    // count at 5.
    EXPECT_EQ(balls->GetBall({0, 0}), nullptr);
    EXPECT_EQ(BallManager::ballCount, 5);
}

TEST_F(BallManagerTest, IsLoseIgnoresDyingBalls) {
    Ball* a = FlyingBall({-1, 0}, {0, GameParam::speed});
    FlyingBall({1, 0}, {0, GameParam::speed});
    a->Die();
    EXPECT_FALSE(balls->IsLose());
    // The recount inside IsLose has dropped the dying ball.
    EXPECT_EQ(BallManager::ballCount, 1);
    balls->Die();
    // Read before IsLose is called again, so the zero comes from Die itself and not from a
    // recount.
    EXPECT_EQ(BallManager::ballCount, 0);
    EXPECT_TRUE(balls->IsLose());
}

TEST_F(BallManagerTest, ResetBallsSwitchesEveryBallOffAndCanPutOneOnThePaddle) {
    for (int i = 0; i < 3; ++i) FlyingBall({-2.0f + i, 0}, {0, GameParam::speed});
    // One ball is caught in the middle of dying, so the reset must clear Dead as well as switch
    // the balls off.
    balls->balls[0]->Die();
    balls->ResetBalls(false);
    EXPECT_EQ(InUse(), 0);
    EXPECT_EQ(BallManager::ballCount, 0);
    for (Ball* b : balls->balls) EXPECT_FALSE(b->Dead);
    balls->ResetBalls(true);
    EXPECT_EQ(InUse(), 1);
    EXPECT_EQ(BallManager::ballCount, 0) << "the count restarts after the paddle's ball";
    EXPECT_NE(platform->isBallMagnet, nullptr);
}

TEST_F(BallManagerTest, SizeChangesAnimateAndStayInTheTable) {
    Ball* ball = FlyingBall({0, 0}, {0, GameParam::speed});
    ball->SetFire(true);
    balls->AdjustScale(1, true);
    EXPECT_FALSE(ball->fire) << "the reset ends the modes";
    EXPECT_TRUE(ball->animBall);
    ASSERT_TRUE(FramesUntil([&] { return !ball->animBall; }, 120));
    // The body's scale and the collider's radius come from the same table row, so what is seen and
    // what collides agree once the animation ends.
    EXPECT_EQ(ball->bodyTR->localScale, balls->ballScales[1].body);
    EXPECT_FLOAT_EQ(ball->circle->Radius(), balls->ballScales[1].coll);
    // Steps are added to the current row and held inside the table: 1 + 5 stays at row 1, and 1 -
    // 10 stops at row 0.
    balls->AdjustScale(5, false);
    EXPECT_EQ(balls->scaleID, 1);
    balls->AdjustScale(-10, false);
    EXPECT_EQ(balls->scaleID, 0);
    balls->AdjustScale(-1, false);
    EXPECT_EQ(balls->scaleID, 0);
    EXPECT_TRUE(ball->animBall) << "at row 0 it still restarts the animation";
    ASSERT_TRUE(FramesUntil([&] { return !ball->animBall; }, 120));
    EXPECT_EQ(ball->bodyTR->localScale, balls->ballScales[0].body);
}

TEST_F(BallManagerTest, ModesGoToEveryBallInUse) {
    for (int i = 0; i < 3; ++i) FlyingBall({-2.0f + i, 0}, {0, GameParam::speed});
    balls->SetFire(true);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(balls->balls[i]->Fire);
    // The fourth ball is not in use, so it is passed over.
    EXPECT_FALSE(balls->balls[3]->Fire);
    balls->SetBlink(true, true);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(balls->balls[i]->Blink);
        EXPECT_FALSE(balls->balls[i]->fire) << "blink with reset ends the fire request";
        EXPECT_FALSE(balls->balls[i]->trail->Enabled()) << "no trail while blinking";
    }
    Ball* b = balls->balls[0];
    ASSERT_TRUE(FramesUntil([&] { return b->sprite->color.a == 0; }, 60));
    // blinking turns with the fade: 2 once alpha has come down to 0, 1 once it is back at 1.
    EXPECT_EQ(b->blinking, 2);
    ASSERT_TRUE(FramesUntil([&] { return b->sprite->color.a == 1; }, 60));
    EXPECT_EQ(b->blinking, 1);
}

TEST_F(BallManagerTest, TheBorderFlickersWhereABallTouchesItAndFades) {
    FlyingBall({0, 0}, {GameParam::speed * 2, 0});
    ASSERT_TRUE(FramesUntil(
        [&] {
            for (eng::SpriteRenderer* f : balls->bordFlik)
                if (f->GetObject().ActiveSelf()) return true;
            return false;
        },
        200));
    // The wait above only tells that some flicker is lit, so it is looked up again here; that
    // assertion also ensures lit is not null below.
    eng::SpriteRenderer* lit = nullptr;
    for (eng::SpriteRenderer* f : balls->bordFlik)
        if (f->GetObject().ActiveSelf()) lit = f;
    EXPECT_GT(lit->GetTransform().Position().x, 4.5f) << "on the right wall";
    EXPECT_EQ(lit->GetTransform().Rotation(), 90) << "upright on a side wall";
    // It fades at one alpha per second and switches off at zero.
    balls->ResetBalls(false);
    // With every ball switched off nothing can touch the border and light it again, so the alpha
    // only falls.
    ASSERT_TRUE(FramesUntil([&] { return !lit->GetObject().ActiveSelf(); }, 70));
    EXPECT_EQ(lit->color.a, 0);
}

TEST_F(BallManagerTest, AFlickerRequestWithEveryFlickerBusyIsDropped) {
    // Each request takes one free flicker, so as many requests as flickers fill them all. They all
    // sit at x 0, and one moved to {3, 3} would stand out.
    for (size_t i = 0; i < balls->bordFlik.size(); ++i) balls->Flik({0, static_cast<float>(i)});
    for (eng::SpriteRenderer* f : balls->bordFlik) EXPECT_TRUE(f->GetObject().ActiveSelf());
    balls->Flik({3, 3});
    for (eng::SpriteRenderer* f : balls->bordFlik) EXPECT_NE(f->GetTransform().Position(), (eng::Vec2{3, 3}));
}

TEST_F(BallManagerTest, NoBallMovesWhilePausedButFlickersStillFade) {
    Ball* ball = FlyingBall({0, 0}, {0, GameParam::speed});
    // Fire gives the ball a hover whose alpha would change with the ball's steps, so an unchanged
    // alpha shows that none ran.
    ball->SetFire(true);
    balls->Flik({0, 5});
    Manager::Pause = true;
    const float alpha = ball->hover->color.a;
    Frames(10);
    EXPECT_EQ(ball->hover->color.a, alpha) << "the ball's step does not run";
    // The flicker started at full alpha, so anything below 1 means its fade went on through the
    // pause.
    EXPECT_LT(balls->bordFlik[0]->color.a, 1);
}
