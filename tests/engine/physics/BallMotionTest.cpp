// A ball that bounces through the physics: it stays in its box, bounces off walls at any
// angle and speed, and keeps its speed.
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::test {
namespace {

constexpr float W = 10, H = 16;

bool Inside(Vec2 p, float r) {
    return std::fabs(p.x) <= W / 2 - r + 0.02f && std::fabs(p.y) <= H / 2 - r + 0.02f;
}

class BallMotionTest : public PhysicsFixture {};

TEST_F(BallMotionTest, StaysInClosedBoxForSixtySecondsAtGameSpeed) {
    ClosedBox(W, H);
    Rigidbody2D& ball = Ball({0.3f, -2}, Vec2{0.37f, 1}.Normalized() * 3.0f);
    ContactLog& log = Log(ball);
    Vec2 last = ball.Position();
    float path = 0;
    for (int second = 0; second < 60; ++second) {
        path = 0;
        for (int frame = 0; frame < 60; ++frame) {
            scene.RunFrame(1.0f / 60.0f);
            // The game keeps the speed exactly, every frame.
            ball.SetVelocity(ball.Velocity().Normalized() * 3.0f);
            Vec2 p = ball.GetTransform().Position();
            ASSERT_TRUE(Inside(p, 0.15f)) << "escaped in second " << second << ": " << p.x << ", " << p.y;
            path += Vec2::Distance(p, last);
            last = p;
        }
        // Stuck on a wall or slowed by a bad bounce, it would cover less than its speed.
        ASSERT_NEAR(path, 3.0f, 0.1f) << "in second " << second;
    }
    EXPECT_NEAR(ball.Velocity().Length(), 3.0f, 1e-4f);
    // About 11 floor/ceiling and 6 side bounces in a minute, each one new contact.
    EXPECT_GE(log.enters.size(), 15u);
    EXPECT_LE(log.enters.size(), 19u);
}

TEST_F(BallMotionTest, ElasticBounceKeepsSpeedWithoutHelp) {
    ClosedBox(W, H);
    Rigidbody2D& ball = Ball({0, 0}, Vec2{0.6f, 0.8f} * 3.0f);
    Steps(500);  // 10 s, about 8 bounces
    EXPECT_NEAR(ball.Velocity().Length(), 3.0f, 0.03f);
}

// A ball grazing a wall must still leave it: a bounce below the threshold would be
// inelastic and the ball would slide along the wall for good.
struct Grazing {
    float slope;  // normal speed / tangential speed
    float speed;
};

class ShallowBounceTest : public PhysicsFixture, public ::testing::WithParamInterface<Grazing> {};

TEST_P(ShallowBounceTest, LeavesTheWall) {
    const Grazing g = GetParam();
    Wall({0, -0.25f}, {80, 0.5f});  // floor face at y = 0
    Vec2 dir = Vec2{1, -g.slope}.Normalized();
    Rigidbody2D& ball = Ball({-30, 0.15f + 0.02f}, dir * g.speed);
    ContactLog& log = Log(ball);
    for (int i = 0; i < 500 && log.enters.empty(); ++i) Steps(1);
    ASSERT_EQ(log.enters.size(), 1u);
    float yAtBounce = ball.Position().y;
    Steps(50);
    // Mirrored: the normal speed comes back whole instead of being absorbed.
    float normalSpeed = -dir.y * g.speed;
    EXPECT_NEAR(ball.Velocity().y, normalSpeed, normalSpeed * 0.1f);
    EXPECT_NEAR(ball.Position().y - yAtBounce, normalSpeed * 1.0f, normalSpeed * 0.2f)
        << "still hugging the floor";
    EXPECT_EQ(log.enters.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Angles, ShallowBounceTest,
                         ::testing::Values(Grazing{0.02f, 3}, Grazing{0.05f, 3}, Grazing{0.1f, 3},
                                           Grazing{0.02f, 12}, Grazing{0.25f, 3}),
                         [](const ::testing::TestParamInfo<Grazing>& p) {
                             return "slope" + std::to_string(int(p.param.slope * 100)) + "pc_speed" +
                                    std::to_string(int(p.param.speed));
                         });

// A fast ball fired at a thin wall, at many angles, never ends up on the far side.
struct Shot {
    float speed;
    float degrees;  // from the wall's normal
};

class TunnellingTest : public PhysicsFixture, public ::testing::WithParamInterface<Shot> {};

TEST_P(TunnellingTest, ThinWallStopsFastBall) {
    const Shot s = GetParam();
    Wall({0, 0}, {0.05f, 200});       // thin wall, faces at x = +-0.025
    Wall({-0.6f, 5}, {0.9f, 0.45f});  // and a block on the way of steep shots
    Vec2 dir = Vec2{1, 0}.Rotated(s.degrees);
    Rigidbody2D& ball = Ball({-6, 0}, dir * s.speed);
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        ball.SetVelocity(ball.Velocity().Normalized() * s.speed);
        ASSERT_LT(ball.Position().x, 0.0f) << "through the wall after step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, TunnellingTest,
                         ::testing::Values(Shot{15, 0}, Shot{30, 0}, Shot{40, 0}, Shot{40, 30}, Shot{40, 60},
                                           Shot{40, 80}, Shot{60, 45}, Shot{90, 10}),
                         [](const ::testing::TestParamInfo<Shot>& p) {
                             return "speed" + std::to_string(int(p.param.speed)) + "_deg" +
                                    std::to_string(int(p.param.degrees));
                         });

TEST_F(BallMotionTest, FastBallNeverTunnelsThroughBlocksOfABoard) {
    ClosedBox(W, H, 0.05f);
    // A row of blocks across the box; the ball starts below and must stay below.
    for (int x = 0; x < 11; ++x) Wall({-4.5f + x * 0.9f, 3}, {0.9f, 0.45f});
    Rigidbody2D& ball = Ball({0.1f, -6}, Vec2{0.3f, 1}.Normalized() * 35.0f);
    for (int i = 0; i < 1500; ++i) {
        Steps(1);
        ball.SetVelocity(ball.Velocity().Normalized() * 35.0f);
        Vec2 p = ball.Position();
        ASSERT_LT(p.y, 3 - 0.225f) << "through the row at step " << i;
        ASSERT_TRUE(Inside(p, 0.15f)) << "out of the box at step " << i;
    }
}

}  // namespace
}  // namespace eng::test
