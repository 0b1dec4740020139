// Stepping on scaled time, forces, and keeping bodies and transforms in step.
#include <cmath>

#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::test {
namespace {

class SimulationTest : public PhysicsFixture {};

TEST_F(SimulationTest, TimeScaleZeroStopsTheSimulation) {
    Rigidbody2D& ball = Ball({0, 0}, {2, 0});
    scene.time.timeScale = 0;
    for (int i = 0; i < 30; ++i) scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(ball.Position(), Vec2(0, 0));
    EXPECT_EQ(ball.Velocity(), Vec2(2, 0));
    scene.time.timeScale = 1;
    for (int i = 0; i < 60; ++i) scene.RunFrame(1.0f / 60.0f);
    EXPECT_NEAR(ball.Position().x, 2.0f, 0.05f);
    // Slow motion: a tenth of the distance.
    scene.time.timeScale = 0.1f;
    for (int i = 0; i < 60; ++i) scene.RunFrame(1.0f / 60.0f);
    EXPECT_NEAR(ball.Position().x, 2.2f, 0.05f);
}

TEST_F(SimulationTest, GravityScaleAndDragFollowTheUsualRules) {
    physics.SetGravity({0, -10});
    EXPECT_EQ(physics.Gravity(), Vec2(0, -10));
    Rigidbody2D& falling = Ball({0, 0}, {0, 0}, 0.15f, "falling");
    falling.SetGravityScale(1);
    Rigidbody2D& flipped = Ball({5, 0}, {0, 0}, 0.15f, "flipped");
    flipped.SetGravityScale(-5);
    Rigidbody2D& dragged = Ball({10, 0}, {4, 0}, 0.15f, "dragged");
    dragged.SetLinearDrag(5);
    Steps(1);
    EXPECT_NEAR(falling.Velocity().y, -0.2f, 1e-5f);  // v += dt * scale * g
    EXPECT_NEAR(flipped.Velocity().y, 1.0f, 1e-5f);
    EXPECT_NEAR(dragged.Velocity().x, 4.0f / (1 + 0.02f * 5), 1e-5f);  // v *= 1 / (1 + dt * c)
    EXPECT_GT(flipped.GetTransform().Position().y, 0);
}

TEST_F(SimulationTest, InterpolationDrawsBetweenStepsAndKeepsTheLogicalPosition) {
    Rigidbody2D& ball = Ball({0, 0}, {3, 0});
    ball.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    Transform& t = ball.GetTransform();
    // 100 frames per second against 50 steps: every other frame falls half-way.
    bool sawHalf = false;
    float lastDrawn = 0;
    for (int i = 0; i < 40; ++i) {
        scene.RunFrame(0.01f);
        float logical = t.Position().x;
        float drawn = t.RenderMatrix().tx;
        // The logical position is a step's exact result: a multiple of 3 * 0.02.
        EXPECT_NEAR(std::fmod(logical + 1e-4f, 0.06f), 0, 1e-3f);
        EXPECT_LE(drawn, logical + 1e-5f);
        EXPECT_GE(drawn, logical - 0.06f - 1e-5f);
        EXPECT_GE(drawn, lastDrawn - 1e-5f);  // smooth: never back
        if (std::fabs(logical - drawn - 0.03f) < 2e-3f) sawHalf = true;
        lastDrawn = drawn;
    }
    EXPECT_TRUE(sawHalf);
    ball.SetInterpolation(RigidbodyInterpolation2D::None);
    scene.RunFrame(0.01f);
    EXPECT_EQ(t.renderOffset, Vec2(0, 0));
}

TEST_F(SimulationTest, MovedTransformTeleportsTheBodyAndKeepsItsVelocity) {
    Rigidbody2D& ball = Ball({0, 0}, {1, 0});
    ball.SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    Steps(5);
    ball.GetTransform().localPosition = {-4, 2};
    scene.RunFrame(0.01f);  // no step yet: drawn where it was put
    EXPECT_EQ(ball.GetTransform().RenderMatrix().tx, -4);
    Steps(1);
    EXPECT_NEAR(ball.Position().x, -4 + 0.02f, 1e-5f);
    EXPECT_NEAR(ball.Position().y, 2, 1e-5f);
    EXPECT_EQ(ball.Velocity(), Vec2(1, 0));
}

TEST_F(SimulationTest, HeldBallRidesOnThePaddleThenFlies) {
    Wall({0, 8}, {20, 0.5f});  // ceiling face at 7.75
    Object& paddle = scene.CreateObject("paddle");
    paddle.GetTransform().localPosition = {0, -5};
    auto* paddleBox = paddle.AddComponent<BoxCollider2D>();
    paddleBox->SetSize({2, 0.3f});
    Rigidbody2D& ball = Ball({0, 0}, {0, 0});
    // Held: attached to the paddle, collider off, no velocity.
    ball.GetTransform().SetParent(&paddle.GetTransform());
    ball.GetTransform().localPosition = {0.4f, 0.35f};
    ColliderOf(ball).SetEnabled(false);
    ContactLog& log = Log(ball);
    for (int i = 0; i < 20; ++i) {
        paddle.GetTransform().localPosition.x = 0.1f * i;
        Steps(1);
        EXPECT_NEAR(ball.Position().x, 0.1f * i + 0.4f, 1e-5f);
        EXPECT_NEAR(ball.Position().y, -4.65f, 1e-5f);
    }
    EXPECT_EQ(ball.GetTransform().localPosition, Vec2(0.4f, 0.35f));  // no drift from write-backs
    // Launch: detach (keeping the world position), collider on, velocity up.
    ball.GetTransform().SetParent(nullptr);
    ColliderOf(ball).SetEnabled(true);
    ball.SetVelocity({0, 5});
    Steps(300);
    ASSERT_EQ(log.enters.size(), 2u);  // the ceiling, then the paddle on the way back
    EXPECT_EQ(log.enters[1].collider, paddleBox);
}

TEST_F(SimulationTest, KinematicBodyMovesByVelocityAndMovePosition) {
    Object& o = scene.CreateObject("kinematic");
    auto* body = o.AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity({2, 0});
    body->AddForce({100, 0});  // ignored: only dynamic bodies feel forces
    Steps(50);
    EXPECT_NEAR(o.GetTransform().Position().x, 2, 1e-3f);
    body->SetVelocity({});
    body->MovePosition({3.5f, 1});
    Steps(1);
    EXPECT_NEAR(o.GetTransform().Position().x, 3.5f, 1e-4f);
    EXPECT_NEAR(o.GetTransform().Position().y, 1, 1e-4f);
    EXPECT_EQ(body->Velocity(), Vec2(0, 0));
    // A ball in its way on the next move is pushed by it.
    Rigidbody2D& ball = Ball({4.5f, 1}, {0, 0}, 0.15f);
    auto* box = o.AddComponent<BoxCollider2D>();
    box->SetSize({0.5f, 0.5f});
    body->MovePosition({5, 1});
    Steps(1);
    EXPECT_GT(ball.Velocity().x, 1);
}

TEST_F(SimulationTest, ExplosionPushesDynamicBodiesAwayWithFalloff) {
    Rigidbody2D& near = Ball({1, 0}, {}, 0.15f, "near");
    Rigidbody2D& far = Ball({0, -3}, {}, 0.15f, "far");
    Rigidbody2D& outside = Ball({6, 0}, {}, 0.15f, "outside");
    Wall({0, 2}, {1, 1});  // static: not pushed, not counted
    // Two colliders on one body: pushed once.
    auto* extra = near.GetObject().AddComponent<BoxCollider2D>();
    extra->SetSize({0.1f, 0.1f});
    int pushed = Q().AddExplosionForce({0, 0}, 4, 10, ExplosionFalloff2D::Linear, ForceMode2D::Impulse);
    EXPECT_EQ(pushed, 2);
    float m = near.Mass();
    EXPECT_NEAR(near.Velocity().x, 10 * (1 - 1 / 4.0f) / m, 1e-3f);
    EXPECT_NEAR(near.Velocity().y, 0, 1e-5f);
    EXPECT_NEAR(far.Velocity().y, -10 * (1 - 3 / 4.0f) / far.Mass(), 1e-3f);
    EXPECT_EQ(outside.Velocity(), Vec2(0, 0));
    Q().AddExplosionForce({0, 0}, 4, 10, ExplosionFalloff2D::None, ForceMode2D::Impulse);
    EXPECT_NEAR(far.Velocity().y, -10 * 0.25f / far.Mass() - 10 / far.Mass(), 1e-3f);
}

TEST_F(SimulationTest, MassIsOneUnlessAutomatic) {
    Rigidbody2D& ball = Ball({0, 0}, {});
    EXPECT_FLOAT_EQ(ball.Mass(), 1);
    ball.AddForce({1, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(ball.Velocity().x, 1, 1e-5f);
    ball.SetUseAutoMass(true);
    EXPECT_NEAR(ball.Mass(), Pi * 0.15f * 0.15f, 1e-4f);  // density 1
    ball.SetMass(-1);                                     // refused
    ball.SetUseAutoMass(false);
    EXPECT_FLOAT_EQ(ball.Mass(), 1);
}

TEST_F(SimulationTest, CollidersFollowTheBodyTheyBelongTo) {
    BoxCollider2D& box = Wall({0, 0}, {1, 1});
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    // A body added later takes the object's collider; it falls with it.
    auto* body = box.GetObject().AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetVelocity({0, -1});
    Steps(50);
    EXPECT_EQ(box.AttachedRigidbody(), body);
    EXPECT_EQ(Q().OverlapPoint({0, -1}), &box);
    // Not simulated: no motion, no queries.
    body->SetSimulated(false);
    Steps(10);
    EXPECT_EQ(Q().OverlapPoint({0, -1}), nullptr);
    body->SetSimulated(true);
    EXPECT_EQ(Q().OverlapPoint({0, -1.1f}), &box);
    // The body goes: the collider stays, static, where it was.
    scene.Destroy(body);
    Steps(1);
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    EXPECT_TRUE(box.InWorld());
    Vec2 at = box.GetTransform().Position();
    Steps(10);
    EXPECT_EQ(box.GetTransform().Position(), at);
    EXPECT_EQ(Q().OverlapPoint(at), &box);
}

TEST_F(SimulationTest, PartThrownOffABodyTakesItsCollidersAlong) {
    // boss (kinematic body) > part > plate (collider)
    Object& boss = scene.CreateObject("boss");
    auto* bossBody = boss.AddComponent<Rigidbody2D>();
    bossBody->SetBodyType(RigidbodyType2D::Kinematic);
    Object& part = scene.CreateObject("part", &boss.GetTransform());
    part.GetTransform().localPosition = {3, 0};
    Object& plate = scene.CreateObject("plate", &part.GetTransform());
    plate.GetTransform().localPosition = {0, 1};
    auto* box = plate.AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->AttachedRigidbody(), bossBody);
    bossBody->SetVelocity({0, -1});
    Steps(50);
    EXPECT_EQ(Q().OverlapPoint({3, 0}), box);
    // Detached, keeping its place: the plate is static until the part gets a body of its own.
    part.GetTransform().SetParent(nullptr);
    Steps(10);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_EQ(Q().OverlapPoint({3, 0}), box);
    auto* partBody = part.AddComponent<Rigidbody2D>();
    partBody->SetGravityScale(0);
    partBody->SetUseAutoMass(true);
    Steps(1);
    EXPECT_EQ(box->AttachedRigidbody(), partBody);
    EXPECT_NEAR(partBody->Mass(), 1.0f, 1e-4f);  // a 1 x 1 plate of density 1
    partBody->AddForce({2, 0}, ForceMode2D::Impulse);
    Steps(50);
    EXPECT_NEAR(plate.GetTransform().Position().x, 5, 0.01f);
    EXPECT_EQ(Q().OverlapPoint({5, 0}), box);
}

TEST_F(SimulationTest, BodyTurnsItsObjectAndChildColliders) {
    Object& root = scene.CreateObject("spinner");
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetAngularDrag(0);
    // Two arms, so it turns about its origin (bodies turn about their centre of mass).
    Object& arm = scene.CreateObject("arm", &root.GetTransform());
    arm.GetTransform().localPosition = {2, 0};
    auto* tip = arm.AddComponent<CircleCollider2D>();
    tip->SetRadius(0.25f);
    Object& other = scene.CreateObject("other arm", &root.GetTransform());
    other.GetTransform().localPosition = {-2, 0};
    other.AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    body->SetAngularVelocity(90);  // a quarter turn per second
    Steps(50);
    EXPECT_NEAR(root.GetTransform().Rotation(), 90, 0.01f);
    EXPECT_NEAR(arm.GetTransform().Position().x, 0, 1e-3f);
    EXPECT_NEAR(arm.GetTransform().Position().y, 2, 1e-3f);
    EXPECT_EQ(Q().OverlapPoint({0, 2}), tip);
    body->SetFreezeRotation(true);
    Steps(10);
    EXPECT_NEAR(root.GetTransform().Rotation(), 90, 0.01f);
}

TEST(PhysicsWorldMissingTest, ComponentsWithoutAWorldStayInert) {
    eng::Log::SetQuiet(true);
    int before = eng::Log::ErrorCount();
    Scene scene;
    Object& o = scene.CreateObject("lonely");
    auto* body = o.AddComponent<Rigidbody2D>();
    auto* circle = o.AddComponent<CircleCollider2D>();
    body->SetVelocity({1, 2});
    EXPECT_EQ(body->Velocity(), Vec2(1, 2));
    EXPECT_FALSE(circle->InWorld());
    scene.RunFrame(0.02f);
    EXPECT_EQ(eng::Log::ErrorCount(), before + 2);
    eng::Log::SetQuiet(false);
}

}  // namespace
}  // namespace eng::test
