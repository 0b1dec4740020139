// One ball in the real scene: how it leaves the paddle, what each mode does to a block and how
// long it lasts, the border's gravity, the escape check, its speed and its death.
#include <cmath>

#include "EmptyBoardFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleEmitter.h"
#include "game/core/Item.h"
#include "game/play/EffectPool.h"

namespace {

float DegreesFromUp(eng::Vec2 v) { return std::atan2(v.x, v.y) * eng::Rad2Deg; }

}  // namespace

using BallTest = EmptyBoardFixture;

// Dropped straight down onto the paddle at an offset from its centre, for the width rows.
TEST_F(BallTest, ThePaddleSendsTheBallUpByWhereItLanded) {
    struct Case {
        int row;
        float offset;       // world units from the centre; NaN: exactly at the right edge
        float degrees = 0;  // from straight up, when checked
    };
    const float edge = std::nanf("");
    const Case cases[] = {{0, 0, 0}, {0, edge, 45}, {0, -0.4f}, {0, 0.5f}, {2, 0.5f}};
    float angleAtHalf[3] = {};
    for (const Case& c : cases) {
        platform->AdjustScale(c.row - platform->scaleID);
        ASSERT_TRUE(FramesUntil([&] { return !platform->inSize; }));
        const float offset = std::isnan(c.offset) ? PaddleWidth() / 2 : c.offset;
        Ball* ball = FlyingBall(PaddlePos() + eng::Vec2{offset, 1.2f}, {0, -GameParam::speed});
        ASSERT_TRUE(FramesUntil([&] { return ball->body->Velocity().y > 0; })) << c.row << " " << offset;
        const float h = Ball::HitFactor(ball->Position(), PaddlePos(), PaddleWidth());
        EXPECT_NEAR(h, offset / (PaddleWidth() / 2), 1e-3f);
        const eng::Vec2 expected = eng::Vec2{h, 1}.Normalized() * GameParam::speed;
        EXPECT_NEAR(ball->body->Velocity().x, expected.x, 1e-3f) << c.row << " " << offset;
        EXPECT_NEAR(ball->body->Velocity().y, expected.y, 1e-3f) << c.row << " " << offset;
        if (c.offset == 0 || std::isnan(c.offset)) {
            EXPECT_NEAR(DegreesFromUp(ball->body->Velocity()), c.degrees, 0.05f) << "centre up, edge at 45";
        }
        if (c.offset == 0.5f) angleAtHalf[c.row] = DegreesFromUp(ball->body->Velocity());
        balls->ResetBalls(false);
    }
    // The same distance from the centre sends the ball up more steeply off the wider paddle.
    EXPECT_GT(angleAtHalf[2], 0);
    EXPECT_LT(angleAtHalf[2], angleAtHalf[0] * 0.75f);
}

// The box of a broken paddle is off and measures nothing: a contact reported in the step it broke
// must not give the ball a NaN direction (Box2D aborts on such a body later).
TEST_F(BallTest, APaddleWithNoWidthSendsTheBallStraightUp) {
    platform->HitBody(-GameParam::HP);
    ASSERT_TRUE(platform->Dead);
    const float h = Ball::HitFactor(PaddlePos() + eng::Vec2{0.3f, 0.5f}, PaddlePos(), PaddleWidth());
    EXPECT_EQ(h, 0) << "the paddle's width now " << PaddleWidth();
    const eng::Vec2 up = eng::Vec2{h, 1}.Normalized();
    EXPECT_TRUE(std::isfinite(up.x) && std::isfinite(up.y));
}

// A ball that meets the paddle with its centre level with it or lower bounces as physics has it.
TEST_F(BallTest, NoRedirectWhenTheBallIsNotAboveThePaddle) {
    for (float below : {0.0f, 0.1f}) {
        const eng::Vec2 start = PaddlePos() + eng::Vec2{-PaddleWidth() / 2 - 0.6f, -below};
        Ball* ball = FlyingBall(start, {GameParam::speed, 0});
        ASSERT_TRUE(FramesUntil([&] { return ball->body->Velocity().x < 0; })) << below;
        EXPECT_NEAR(ball->body->Velocity().y, 0, 1e-3f) << "bounced straight back, " << below;
        EXPECT_NEAR(ball->body->Velocity().x, -GameParam::speed, 1e-3f) << below;
        balls->ResetBalls(false);
    }
}

struct ModeCase {
    const char* name;
    void (Ball::*set)(bool);
    bool frozen;
    int damage;
    bool freezes;
};

class BallModeTest : public EmptyBoardFixture, public ::testing::WithParamInterface<ModeCase> {};

// A ball from below hits a tough block once; the damage, the fire mark and the freezing.
TEST_P(BallModeTest, DamageOfEachModeOnAPlainAndAFrozenBlock) {
    const ModeCase& c = GetParam();
    BlockComp* block = PlaceBlock(5, 8);
    ASSERT_TRUE(block);
    block->hp = 200;
    if (c.frozen) block->block->SetIce(true);
    Ball* ball = FlyingBall(block->GetTransform().Position() - eng::Vec2{0, 1.0f}, {0, GameParam::speed});
    if (c.set) (ball->*c.set)(true);
    ASSERT_TRUE(FramesUntil([&] { return ball->body->Velocity().y < 0; }));
    EXPECT_EQ(200 - block->hp, c.damage) << c.name;
    EXPECT_EQ(block->fireHit, c.set == &Ball::SetFire) << c.name;
    EXPECT_EQ(block->block->ice, c.frozen || c.freezes) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Modes, BallModeTest,
                         ::testing::Values(ModeCase{"plain", nullptr, false, 1, false},
                                           ModeCase{"fire", &Ball::SetFire, false, 3, false},
                                           ModeCase{"ice", &Ball::SetIce, false, 1, true},
                                           ModeCase{"tennis", &Ball::SetTennis, false, 0, false},
                                           ModeCase{"plain_on_frozen", nullptr, true, 100, false},
                                           ModeCase{"fire_on_frozen", &Ball::SetFire, true, 3, false},
                                           ModeCase{"tennis_on_frozen", &Ball::SetTennis, true, 0, false}),
                         [](const ::testing::TestParamInfo<ModeCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(BallTest, SteelTakesOnlyFireOrFrozenHits) {
    struct Case {
        bool fire, frozen;
        bool damaged;
    };
    const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    int x = 2;
    for (const Case& c : cases) {
        BlockComp* block = PlaceBlock(x, 8, "block_steel");
        ASSERT_TRUE(block && block->isSteel);
        block->hp = 200;
        if (c.frozen) block->block->SetIce(true);
        Ball* ball = FlyingBall(block->GetTransform().Position() - eng::Vec2{0, 1.0f}, {0, GameParam::speed});
        if (c.fire) ball->SetFire(true);
        ASSERT_TRUE(FramesUntil([&] { return ball->body->Velocity().y < 0; }));
        EXPECT_EQ(block->hp < 200, c.damaged) << c.fire << c.frozen;
        balls->ResetBalls(false);
        x += 3;
    }
}

// Switched off, a mode stays in force (and keeps its damage) until its overlay has faded.
TEST_F(BallTest, ModesFadeOutBeforeTheyEnd) {
    using Flag = bool Ball::*;
    struct Case {
        void (Ball::*set)(bool);
        Flag inForce;
    };
    const Case cases[] = {
        {&Ball::SetFire, &Ball::Fire}, {&Ball::SetIce, &Ball::Ice}, {&Ball::SetTennis, &Ball::Tennis}};
    for (const Case& c : cases) {
        Ball* ball = FlyingBall({0, 0}, {GameParam::speed, 0});
        (ball->*c.set)(true);
        ASSERT_TRUE(FramesUntil([&] { return ball->hover->color.a == 1; }));
        (ball->*c.set)(false);
        Frames(30);  // half the fade at one alpha per second
        EXPECT_TRUE(ball->*c.inForce);
        EXPECT_NEAR(ball->hover->color.a, 0.5f, 0.02f);
        const int damageWhileFading = ball->Damage();
        EXPECT_EQ(damageWhileFading, c.set == &Ball::SetFire ? 3 : c.set == &Ball::SetTennis ? 0 : 1);
        ASSERT_TRUE(FramesUntil([&] { return !(ball->*c.inForce); }, 40));
        EXPECT_LE(ball->hover->color.a, 0);
        EXPECT_EQ(ball->Damage(), 1);
        balls->ResetBalls(false);
    }
}

TEST_F(BallTest, FireAndIceReplaceEachOtherAndTennisEndsBoth) {
    Ball* ball = FlyingBall({0, 0}, {GameParam::speed, 0});
    ball->SetIce(true);
    Frames(2);
    EXPECT_TRUE(ball->particle->GetObject().ActiveSelf()) << "the sparks fly";
    ball->SetFire(true);
    EXPECT_TRUE(ball->Fire && ball->fire);
    EXPECT_FALSE(ball->Ice || ball->ice);
    EXPECT_EQ(ball->hover->sprite, balls->fire);
    ball->SetTennis(true);
    EXPECT_TRUE(ball->Tennis);
    EXPECT_FALSE(ball->Fire || ball->Ice || ball->fire || ball->ice);
    Frames(2);
    EXPECT_FALSE(ball->particle->GetObject().ActiveSelf()) << "no sparks without fire or ice";
}

// Six border contacts in a row switch gravity on; any other contact switches it off again.
TEST_F(BallTest, SixBorderContactsSwitchGravityOnAndOtherContactsOff) {
    GameParam::speed = 12;  // wall to wall in under a second
    for (const char* other : {"paddle", "block"}) {
        Ball* ball = FlyingBall({0, 0}, {GameParam::speed, 0});  // side to side, wall to wall
        int lastCounter = 0;
        ASSERT_TRUE(FramesUntil([&] {
            if (ball->counter != lastCounter) {
                EXPECT_EQ(ball->body->GravityScale(), ball->counter >= 6 ? 5.0f : 0.0f) << ball->counter;
                lastCounter = ball->counter;
            }
            return ball->counter == 6;
        }));
        // A seventh border contact keeps it on.
        ball->parent->SetPosition({-4, 0});
        ball->body->SetVelocity({-GameParam::speed, 0});
        ASSERT_TRUE(FramesUntil([&] { return ball->counter == 7; }));
        EXPECT_EQ(ball->body->GravityScale(), 5);
        // Anything else breaks the run.
        eng::Vec2 above = PaddlePos() + eng::Vec2{0, 1};
        if (std::string(other) == "block") {
            BlockComp* block = PlaceBlock(5, 16);
            ASSERT_TRUE(block);
            block->hp = 1000;
            above = block->GetTransform().Position() + eng::Vec2{0, 0.8f};
        }
        ball->parent->SetPosition(above);
        ball->body->SetVelocity({0, -GameParam::speed});
        ASSERT_TRUE(FramesUntil([&] { return ball->counter == 0; })) << other;
        EXPECT_EQ(ball->body->GravityScale(), 0) << other;
        balls->ResetBalls(false);
        manager->ClearBoard();
    }
}

TEST_F(BallTest, SpeedIsExactlyTheGameSpeedAfterEveryFrame) {
    PlaceBlock(3, 10, "block_gravity")->hp = 1000;
    PlaceBlock(7, 12, "block_steel");
    GameParam::speed = 4.5f;
    Ball* ball = FlyingBall(PaddlePos() + eng::Vec2{0.3f, 1}, eng::Vec2{0.3f, 1}.Normalized() * 4.5f);
    for (int i = 0; i < 900; ++i) {
        Frames(1);
        if (!ball->obj->ActiveSelf() || ball->Dead) break;
        ASSERT_NEAR(ball->body->Velocity().Length(), 4.5f, 1e-4f) << "frame " << i;
        // Never out of the field: no tunnelling through a wall.
        ASSERT_LT(std::fabs(ball->Position().x), 5.0f) << "frame " << i;
    }
}

TEST_F(BallTest, AZeroLaunchFallsStraightDownAtFullSpeed) {
    Ball* ball = balls->GetBall({0, 0});
    ball->StartBall({0, 0});
    Frames(2);
    EXPECT_TRUE(ball->fly);
    EXPECT_EQ(ball->body->Velocity(), (eng::Vec2{0, -GameParam::speed}));
}

// A ball that slipped out of the field through a gap dies; the last one is replaced for free.
TEST_F(BallTest, TheEscapeCheckPutsAFreeBallOnThePaddle) {
    GameParam::Life = 2;
    Ball* ball = FlyingBall({0, 0}, {0, GameParam::speed});
    BallManager::ballCount = 1;
    ball->parent->SetPosition({0, 40});
    Frames(1);
    EXPECT_TRUE(ball->Dead);
    ASSERT_NE(platform->isBallMagnet, nullptr);
    EXPECT_NE(platform->isBallMagnet, ball);
    EXPECT_TRUE(platform->showLine);
    EXPECT_EQ(BallManager::ballCount, 1);
    EXPECT_EQ(GameParam::Life, 2) << "no life taken";
}

TEST_F(BallTest, TheDeathAnimationEndsWithTheBallFreeForThePool) {
    Ball* ball = FlyingBall({0, 0}, {GameParam::speed, 0});
    ball->SetFire(true);
    ball->Die();
    EXPECT_TRUE(ball->Dead);
    EXPECT_FALSE(ball->fire);
    EXPECT_EQ(ball->body->LinearDrag(), 5);
    bool vanished = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            vanished = vanished || (ball->obj->ActiveSelf() && ball->sprite->color.a == 0);
            return !ball->obj->ActiveSelf();
        },
        120));
    EXPECT_TRUE(vanished) << "the ball hides behind its burst at the marked frame";
    EXPECT_FALSE(ball->Dead);
    EXPECT_FALSE(ball->Fire);
    EXPECT_EQ(ball->body->LinearDrag(), 0);
    EXPECT_EQ(ball->die->sprite, nullptr);
}

TEST_F(BallTest, ALaunchTakesTheSourceBallsModeAndOnlyABigSourceGrowsTheCopy) {
    Ball* source = FlyingBall({0, 0}, {GameParam::speed, 0});
    source->SetFire(true);
    Ball* copy = balls->GetBall({1, 0});
    copy->StartBall({0, 1}, source);
    EXPECT_TRUE(copy->Fire);
    EXPECT_FALSE(copy->animBall);
    Ball* plain = balls->GetBall({2, 0});
    plain->StartBall({0, 1});
    EXPECT_FALSE(plain->Fire || plain->Ice || plain->Tennis);
    balls->scaleID = 1;
    Ball* big = balls->GetBall({3, 0});
    big->StartBall({0, 1}, plain);
    EXPECT_TRUE(big->animBall);
}

// Off gravity and steel blocks the ball leaves at a random slant, wide or narrow, so it never
// settles into a straight loop.
TEST_F(BallTest, GravityAndSteelBlocksThrowTheBallOffAtARandomSlant) {
    struct Case {
        const char* name;
        float spread;
    };
    for (const Case& c : {Case{"block_gravity", 1.0f}, Case{"block_steel", 0.1f}}) {
        bool slanted = false;
        for (int x = 1; x < 10; x += 2) {
            BlockComp* block = PlaceBlock(x, 8, c.name);
            ASSERT_TRUE(block);
            block->hp = 1000;
            Ball* ball =
                FlyingBall(block->GetTransform().Position() - eng::Vec2{0, 1.0f}, {0, GameParam::speed});
            ASSERT_TRUE(FramesUntil([&] { return ball->body->Velocity().y < 0; })) << c.name;
            const eng::Vec2 v = ball->body->Velocity() / GameParam::speed;
            // n = (r, -1) normalised by the next step: |x / y| is the random value r.
            EXPECT_LE(std::fabs(v.x / v.y), c.spread + 1e-4f) << c.name;
            slanted = slanted || v.x != 0;
            EXPECT_NEAR(ball->body->Velocity().Length(), GameParam::speed, 1e-4f);
            balls->ResetBalls(false);
        }
        EXPECT_TRUE(slanted) << c.name;
    }
}

TEST_F(BallTest, TwoBallsBounceOffEachOtherOnceAndThenPassThrough) {
    Ball* a = FlyingBall({-1, 0}, {GameParam::speed, 0});
    Ball* b = FlyingBall({1, 0}, {-GameParam::speed, 0});
    auto* world = eng::PhysicsWorld::Of(*scene);
    ASSERT_TRUE(FramesUntil([&] { return world->IsIgnoringCollision(*a->circle, *b->circle); }, 120));
    EXPECT_LT(a->body->Velocity().x, 0) << "the first contact still bounced";
    // Sent at each other again, they cross.
    a->parent->SetPosition({-1, 1});
    b->parent->SetPosition({1, 1});
    a->body->SetVelocity({GameParam::speed, 0});
    b->body->SetVelocity({-GameParam::speed, 0});
    Frames(50);
    EXPECT_GT(a->Position().x, 0.5f);
    EXPECT_LT(b->Position().x, -0.5f);
}

// An ice ball freezes a turret: a flower grows on it, withers after three seconds and lets go.
TEST_F(BallTest, AnIceBallFreezesATurretOnceUntilTheFlowerWithers) {
    const Item* turret = manager->GetItem("item_turel");
    ASSERT_TRUE(turret && turret->HasTurel());
    Block* cell = manager->Cell(5, 8);
    cell->Setup(*turret);
    Item* item = cell->item.Get();
    ASSERT_TRUE(item);
    const eng::Vec2 under =
        item->coll->GetBounds().center - eng::Vec2{0, item->coll->GetBounds().extents.y + 0.6f};
    Ball* ball = FlyingBall(under, {0, GameParam::speed});
    ball->SetIce(true);
    ASSERT_TRUE(FramesUntil([&] { return ball->body->Velocity().y < 0; }));
    EXPECT_EQ(item->freezCount, 1);
    const double frozenAt = scene->time.time;
    // A second ice hit while frozen adds no second flower.
    ball->parent->SetPosition(under);
    ball->body->SetVelocity({0, GameParam::speed});
    ASSERT_TRUE(FramesUntil([&] { return ball->body->Velocity().y < 0; }));
    EXPECT_EQ(item->freezCount, 1);
    balls->ResetBalls(false);
    ASSERT_TRUE(FramesUntil([&] { return item->freezCount == 0; }, 400));
    EXPECT_GE(scene->time.time - frozenAt, 3.0) << "held for the flower's three seconds";
}
