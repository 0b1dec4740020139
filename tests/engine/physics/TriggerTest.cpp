// Triggers: both sides hear enter and exit, nothing bounces, and kinematic bodies meet
// static colliders (which Box2D alone never reports).
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::test {
namespace {

class TriggerTest : public PhysicsFixture {
protected:
    // Kinematic, so it keeps its velocity whatever it meets. Pass trigger = false for a solid one.
    // The box reaches 0.15 above and below its position.
    Rigidbody2D& Bullet(Vec2 position, Vec2 velocity, bool trigger = true) {
        Object& o = scene.CreateObject("bullet");
        o.GetTransform().localPosition = position;
        auto* body = o.AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        auto* box = o.AddComponent<BoxCollider2D>();
        box->SetSize({0.1f, 0.3f});
        box->SetTrigger(trigger);
        body->SetVelocity(velocity);
        return *body;
    }
};

TEST_F(TriggerTest, BallPassesThroughAZoneAndBothSidesHearEnterAndExit) {
    BoxCollider2D& zone = Wall({0, 0}, {2, 1});
    zone.SetTrigger(true);
    ContactLog& zoneLog = Log(zone);
    Rigidbody2D& ball = Ball({-3, 0}, {5, 0});
    ContactLog& ballLog = Log(ball);
    // Two seconds at speed 5 take the ball from x = -3 to 7, clear of the zone's right edge at 1,
    // so the exit falls within the run.
    Steps(100);
    ASSERT_EQ(zoneLog.triggerEnters.size(), 1u);
    EXPECT_EQ(zoneLog.triggerEnters[0], &ColliderOf(ball));
    ASSERT_EQ(ballLog.triggerEnters.size(), 1u);
    EXPECT_EQ(ballLog.triggerEnters[0], &zone);
    EXPECT_EQ(zoneLog.triggerExits.size(), 1u);
    EXPECT_EQ(ballLog.triggerExits.size(), 1u);
    EXPECT_TRUE(ballLog.enters.empty());
    EXPECT_NEAR(ball.Velocity().x, 5, 1e-4f);
    EXPECT_GT(ball.Position().x, 5);
}

TEST_F(TriggerTest, KinematicTriggerMeetsStaticBlockOnce) {
    BoxCollider2D& block = Wall({0, 3}, {0.9f, 0.45f});
    ContactLog& blockLog = Log(block);
    Rigidbody2D& bullet = Bullet({0, 0}, {0, 6});
    ContactLog& bulletLog = Log(bullet);
    // The bullet travels 12 units, far past the block's top at y = 3.225. One enter in all that
    // time shows that staying in overlap does not repeat it.
    Steps(100);  // goes right through it (kinematic, not pushed)
    ASSERT_EQ(bulletLog.triggerEnters.size(), 1u);
    EXPECT_EQ(bulletLog.triggerEnters[0], &block);
    EXPECT_EQ(blockLog.triggerEnters.size(), 1u);
    EXPECT_EQ(bulletLog.triggerExits.size(), 1u);
    EXPECT_GT(bullet.Position().y, 5);
}

TEST_F(TriggerTest, HandlerSwitchingTheBulletOffEndsItsPairs) {
    BoxCollider2D& first = Wall({0, 3}, {0.9f, 0.45f});
    ContactLog& firstLog = Log(first);
    Wall({0, 4}, {0.9f, 0.45f});
    Rigidbody2D& bullet = Bullet({0, 0}, {0, 6});
    ContactLog& log = Log(bullet);
    // Deactivates the object from inside its own callback, while the pair that caused it is still
    // being reported.
    log.onTrigger = [&bullet](Collider2D&) { bullet.GetObject().SetActive(false); };
    Steps(100);
    EXPECT_EQ(log.triggerEnters.size(), 1u);  // the second block is never reached
    EXPECT_TRUE(log.triggerExits.empty());    // an inactive object hears nothing
    // The block is still active, so it does hear the pair end.
    EXPECT_EQ(firstLog.triggerExits.size(), 1u);
    EXPECT_LT(bullet.GetTransform().Position().y, 3.5f);
    // Back in play from the start, it meets both.
    bullet.GetTransform().localPosition = {0, 0};
    // Must be cleared before the second run, or the first block would switch the bullet off again.
    // The log is kept, so the total is 1 + 2 = 3.
    log.onTrigger = nullptr;
    bullet.GetObject().SetActive(true);
    Steps(100);
    EXPECT_EQ(log.triggerEnters.size(), 3u);
}

TEST_F(TriggerTest, KinematicTriggerMeetsKinematicBody) {
    // The paddle is solid and only the rocket is a trigger; one trigger in the pair is enough for
    // both sides to get trigger callbacks.
    Rigidbody2D& paddle = Bullet({0, 3}, {0, 0}, false);
    ContactLog& paddleLog = Log(paddle);
    Rigidbody2D& rocket = Bullet({0, 0}, {0, 5});
    ContactLog& rocketLog = Log(rocket);
    Steps(60);
    EXPECT_EQ(rocketLog.triggerEnters.size(), 1u);
    EXPECT_EQ(paddleLog.triggerEnters.size(), 1u);
}

TEST_F(TriggerTest, SolidKinematicTouchesStaticOnlyWithFullKinematicContacts) {
    for (bool full : {false, true}) {
        // The two passes share one scene, so their walls stand 20 units apart and the second stone
        // cannot meet the first wall.
        BoxCollider2D& wall = Wall({full ? 10.0f : -10.0f, 3}, {2, 0.5f});  // lower face at y = 2.75
        Rigidbody2D& stone = Bullet({wall.GetTransform().Position().x, 0}, {0, 4}, false);
        stone.SetUseFullKinematicContacts(full);
        ContactLog& log = Log(stone);
        Steps(50);
        SCOPED_TRACE(full ? "full contacts" : "plain kinematic");
        // Asserted rather than expected, because enters[0] is read below.
        ASSERT_EQ(log.enters.size(), full ? 1u : 0u);
        EXPECT_GT(stone.Position().y, 3);  // never pushed
        if (!full) continue;
        // The normal points down, from the wall towards the stone that hears the callback.
        EXPECT_NEAR(log.enters[0].GetContact(0).normal.y, -1, 1e-4f);
        // The stone moves 4 * 0.02 = 0.08 per step and may be that far into the wall when contact
        // is first seen, hence the loose tolerance.
        EXPECT_NEAR(log.enters[0].GetContact(0).point.y, 2.75f, 0.1f);
    }
}

TEST_F(TriggerTest, QueriesSeeTriggersUnlessToldNot) {
    BoxCollider2D& zone = Wall({0, 0}, {2, 2});
    zone.SetTrigger(true);
    EXPECT_EQ(Q().OverlapPoint({0.5f, 0.5f}), &zone);
    EXPECT_TRUE(Q().Raycast({-5, 0}, {1, 0}));
    // Takes effect on the next query without a step. The setting belongs to this test's own world,
    // so it need not be restored.
    Q().queriesHitTriggers = false;
    EXPECT_EQ(Q().OverlapPoint({0.5f, 0.5f}), nullptr);
    EXPECT_FALSE(Q().Raycast({-5, 0}, {1, 0}));
}

}  // namespace
}  // namespace eng::test
