// Enter and exit callbacks: when they fire, what they carry, and what a handler may do.
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::test {
namespace {

class ContactCallbackTest : public PhysicsFixture {};

TEST_F(ContactCallbackTest, EnterFiresOncePerNewContactNotWhileTouching) {
    physics.SetGravity({0, -9.81f});
    BoxCollider2D& floor = Wall({0, -0.25f}, {10, 0.5f});
    floor.SetMaterial({});  // no bounce: the ball comes to rest on it
    Rigidbody2D& ball = Ball({0, 1}, {0, 0});
    ball.SetGravityScale(1);
    ColliderOf(ball).SetMaterial({});
    ContactLog& log = Log(ball);
    Steps(150);  // falls, lands, rests for over a second
    EXPECT_EQ(log.enters.size(), 1u);
    EXPECT_TRUE(log.exits.empty());
    ball.SetVelocity({0, 8});  // off it and back again
    Steps(150);
    EXPECT_EQ(log.enters.size(), 2u);
    EXPECT_EQ(log.exits.size(), 1u);
}

// Each case: a ball flying into a wall face; the ball reads the normal from the wall toward
// itself, the wall the opposite; the point lies on the face.
struct Approach {
    const char* name;
    Vec2 ballStart;
    Vec2 velocity;
    Vec2 normalForBall;
    Vec2 pointOnFace;  // expected contact point (the face point under the ball's centre line)
};

class ContactNormalTest : public PhysicsFixture, public ::testing::WithParamInterface<Approach> {};

TEST_P(ContactNormalTest, PointsAndNormalsAsTheReceiverReadsThem) {
    const Approach a = GetParam();
    BoxCollider2D& wall = Wall({0, 0}, {2, 2});  // faces at +-1
    ContactLog& wallLog = Log(wall);
    Rigidbody2D& ball = Ball(a.ballStart, a.velocity);
    ContactLog& ballLog = Log(ball);
    Steps(100);
    ASSERT_EQ(ballLog.enters.size(), 1u);
    ASSERT_EQ(wallLog.enters.size(), 1u);
    const Collision2D& b = ballLog.enters[0];
    EXPECT_EQ(b.collider, &wall);
    EXPECT_EQ(b.otherCollider, &ColliderOf(ball));
    EXPECT_EQ(b.rigidbody, nullptr);
    EXPECT_EQ(b.otherRigidbody, &ball);
    EXPECT_EQ(&b.GetObject(), &wall.GetObject());
    ASSERT_GE(b.contactCount, 1);
    EXPECT_NEAR(b.GetContact(0).normal.x, a.normalForBall.x, 1e-4f);
    EXPECT_NEAR(b.GetContact(0).normal.y, a.normalForBall.y, 1e-4f);
    EXPECT_NEAR(b.GetContact(0).point.x, a.pointOnFace.x, 0.03f);
    EXPECT_NEAR(b.GetContact(0).point.y, a.pointOnFace.y, 0.03f);
    EXPECT_EQ(b.GetContact(0).collider, &wall);
    // Moving into the wall: the wall's velocity minus the ball's points back at the ball.
    EXPECT_GT(Vec2::Dot(b.relativeVelocity, a.normalForBall), 0.0f);
    const Collision2D& w = wallLog.enters[0];
    EXPECT_EQ(w.collider, &ColliderOf(ball));
    EXPECT_EQ(w.rigidbody, &ball);
    EXPECT_NEAR(w.GetContact(0).normal.x, -a.normalForBall.x, 1e-4f);
    EXPECT_NEAR(w.GetContact(0).normal.y, -a.normalForBall.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, ContactNormalTest,
    ::testing::Values(Approach{"FromLeft", {-3, 0.3f}, {4, 0}, {-1, 0}, {-1, 0.3f}},
                      Approach{"FromRight", {3, -0.2f}, {-4, 0}, {1, 0}, {1, -0.2f}},
                      Approach{"FromAbove", {0.5f, 3}, {0, -4}, {0, 1}, {0.5f, 1}},
                      Approach{"FromBelowFast", {-0.4f, -4}, {0, 30}, {0, -1}, {-0.4f, -1}}),
    [](const ::testing::TestParamInfo<Approach>& p) { return std::string(p.param.name); });

TEST_F(ContactCallbackTest, BallAgainstBallNormalsPointAtEachReceiver) {
    Rigidbody2D& left = Ball({-2, 0}, {3, 0}, 0.15f, "left");
    Rigidbody2D& right = Ball({2, 0}, {-3, 0}, 0.15f, "right");
    ContactLog& l = Log(left);
    ContactLog& r = Log(right);
    Steps(60);
    ASSERT_EQ(l.enters.size(), 1u);
    ASSERT_EQ(r.enters.size(), 1u);
    EXPECT_NEAR(l.enters[0].GetContact(0).normal.x, -1, 1e-4f);
    EXPECT_NEAR(r.enters[0].GetContact(0).normal.x, 1, 1e-4f);
    EXPECT_NEAR(l.enters[0].GetContact(0).point.x, 0, 0.05f);
    // Elastic: they swap velocities.
    EXPECT_NEAR(left.Velocity().x, -3, 0.05f);
    EXPECT_NEAR(right.Velocity().x, 3, 0.05f);
}

TEST_F(ContactCallbackTest, EveryListenerOnTheObjectAndOnTheBodysObjectHears) {
    Wall({3, 0}, {1, 4});
    // The ball's collider on a child; the body (and one listener) on the root.
    Object& root = scene.CreateObject("root");
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    Object& child = scene.CreateObject("child", &root.GetTransform());
    child.GetTransform().localPosition = {0.5f, 0};
    auto* circle = child.AddComponent<CircleCollider2D>();
    circle->SetRadius(0.2f);
    ContactLog& onRoot = *root.AddComponent<ContactLog>();
    ContactLog& onChild1 = *child.AddComponent<ContactLog>();
    ContactLog& onChild2 = *child.AddComponent<ContactLog>();
    onChild2.SetEnabled(false);  // disabled components still hear contacts
    body->SetVelocity({5, 0});
    Steps(50);
    EXPECT_EQ(circle->AttachedRigidbody(), body);
    EXPECT_EQ(onRoot.enters.size(), 1u);
    EXPECT_EQ(onChild1.enters.size(), 1u);
    EXPECT_EQ(onChild2.enters.size(), 1u);
    // The child's face met the wall at x = 2.5, so the root stopped short by the offset.
    EXPECT_NEAR(onChild1.enters[0].GetContact(0).point.x, 2.5f, 0.03f);
}

// Handlers that break things: the rest of the step's callbacks and the next steps survive.
TEST_F(ContactCallbackTest, HandlerMayDisableDeactivateOrDestroyWhatItHit) {
    BoxCollider2D& a = Wall({-1, 3}, {0.9f, 0.45f}, 0, "a");
    BoxCollider2D& b = Wall({1, 3}, {0.9f, 0.45f}, 0, "b");
    BoxCollider2D& c = Wall({0, -3}, {0.9f, 0.45f}, 0, "c");
    Rigidbody2D& ball1 = Ball({-1, 0}, {0, 10}, 0.15f, "ball1");
    Rigidbody2D& ball2 = Ball({1, 0}, {0, 10}, 0.15f, "ball2");
    Rigidbody2D& ball3 = Ball({0, 0}, {0, -10}, 0.15f, "ball3");
    ContactLog& l1 = Log(ball1);
    ContactLog& l2 = Log(ball2);
    ContactLog& l3 = Log(ball3);
    l1.onEnter = [](const Collision2D& hit) { hit.collider->SetEnabled(false); };
    l2.onEnter = [](const Collision2D& hit) { hit.GetObject().SetActive(false); };
    l3.onEnter = [this](const Collision2D& hit) {
        scene.Destroy(&hit.GetObject());
        hit.otherCollider->GetObject().SetActive(false);  // and itself
    };
    Steps(40);
    EXPECT_EQ(l1.enters.size(), 1u);
    EXPECT_EQ(l2.enters.size(), 1u);
    EXPECT_EQ(l3.enters.size(), 1u);
    EXPECT_FALSE(a.InWorld());
    EXPECT_FALSE(b.InWorld());
    EXPECT_EQ(scene.Find("c"), nullptr);
    EXPECT_EQ(Q().OverlapPoint({-1, 3}), nullptr);
    EXPECT_EQ(Q().OverlapPoint({0, -3}), nullptr);
    // The first two bounced off (the contact was already solved) and fly on.
    EXPECT_LT(ball1.Velocity().y, 0);
    EXPECT_LT(ball2.Velocity().y, 0);
    (void)c;
    Steps(40);
    EXPECT_EQ(l1.enters.size(), 1u);
}

TEST_F(ContactCallbackTest, HandlerMayDestroyItsOwnObjectAndMoveOthers) {
    Wall({0, 3}, {4, 0.5f});
    Rigidbody2D& doomed = Ball({-1, 0}, {0, 10}, 0.15f, "doomed");
    Rigidbody2D& other = Ball({1, 0}, {0, 10}, 0.15f, "other");
    ContactLog& log = Log(doomed);
    log.onEnter = [this, &other](const Collision2D& hit) {
        scene.Destroy(&hit.otherCollider->GetObject());
        other.GetTransform().localPosition = {1, -5};  // a teleport, taken at the next step
    };
    Steps(30);
    EXPECT_EQ(scene.Find("doomed"), nullptr);
    EXPECT_LT(other.Position().y, -3);
    Steps(30);  // the freed body left no trace in the world
    EXPECT_EQ(physics.ColliderCount(), 2);
}

TEST_F(ContactCallbackTest, ExitWhenTheOtherColliderIsSwitchedOff) {
    physics.SetGravity({0, -9.81f});
    BoxCollider2D& floor = Wall({0, -0.25f}, {10, 0.5f});
    floor.SetMaterial({});
    Rigidbody2D& ball = Ball({0, 0.3f}, {0, 0});
    ball.SetGravityScale(1);
    ColliderOf(ball).SetMaterial({});
    ContactLog& log = Log(ball);
    Steps(50);
    ASSERT_EQ(log.enters.size(), 1u);
    floor.SetEnabled(false);
    Steps(1);
    ASSERT_EQ(log.exits.size(), 1u);
    EXPECT_EQ(log.exits[0].collider, &floor);
    EXPECT_EQ(log.exits[0].contactCount, 0);
    Steps(20);
    EXPECT_LT(ball.Position().y, 0.0f);  // falls through where the floor was
}

}  // namespace
}  // namespace eng::test
