// What may touch what: ignored pairs and the layer matrix.
#include "engine/physics/LayerMatrix.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::test {
namespace {

class CollisionFilterTest : public PhysicsFixture {};

TEST_F(CollisionFilterTest, IgnoredBallsPassThroughEachOther) {
    Rigidbody2D& a = Ball({-2, 0}, {3, 0}, 0.15f, "a");
    Rigidbody2D& b = Ball({2, 0}, {-3, 0}, 0.15f, "b");
    physics.IgnoreCollision(ColliderOf(a), ColliderOf(b));
    // Asked with the pair reversed, since ignoring must not depend on argument order.
    EXPECT_TRUE(physics.IsIgnoringCollision(ColliderOf(b), ColliderOf(a)));
    ContactLog& log = Log(a);
    Steps(100);
    EXPECT_TRUE(log.enters.empty());
    // At 50 steps a second, 100 steps carry the ball 6 units, from -2 to about 4. Unhindered, the
    // two have swapped sides.
    EXPECT_GT(a.Position().x, 2);
    EXPECT_LT(b.Position().x, -2);
}

TEST_F(CollisionFilterTest, IgnoringInsideTheEnterCallbackEndsTheContactForGood) {
    // As balls do on meeting: bounce once, then never again.
    ClosedBox(6, 2);
    Rigidbody2D& a = Ball({-1, 0}, {3, 0}, 0.15f, "a");
    Rigidbody2D& b = Ball({1, 0}, {-3, 0}, 0.15f, "b");
    ContactLog& la = Log(a);
    ContactLog& lb = Log(b);
    auto ignore = [this](const Collision2D& hit) {
        // One-letter names mark the balls; the walls must have longer or empty names, or they
        // would be ignored too.
        if (hit.collider->GetObject().name.size() == 1)
            physics.IgnoreCollision(*hit.collider, *hit.otherCollider);
    };
    la.onEnter = ignore;
    lb.onEnter = ignore;
    Steps(400);  // they cross paths many times between the side walls
    auto ballHits = [](const ContactLog& log) {
        int n = 0;
        for (const Collision2D& c : log.enters) n += c.collider->GetObject().name.size() == 1 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(ballHits(la), 1);
    EXPECT_EQ(ballHits(lb), 1);       // the second ball heard the same first contact
    // In 8 s a ball covers 24 units. It meets the other ball after 0.85, the first side wall after
    // 3.55, then one every 5.7: four walls and one ball make 5 enters.
    EXPECT_GT(la.enters.size(), 4u);  // walls still bounce them
}

TEST_F(CollisionFilterTest, IgnoredPairBlocksTriggersToo) {
    BoxCollider2D& zone = Wall({0, 0}, {1, 1});
    zone.SetTrigger(true);
    Rigidbody2D& ball = Ball({-3, 0}, {5, 0});
    physics.IgnoreCollision(zone, ColliderOf(ball));
    ContactLog& log = Log(ball);
    // Long enough to cross the whole zone, so an empty log cannot mean that the ball never got
    // there.
    Steps(100);
    EXPECT_TRUE(log.triggerEnters.empty());
}

TEST_F(CollisionFilterTest, UnignoringRestoresCollisions) {
    BoxCollider2D& wall = Wall({0, 0}, {0.5f, 4});
    Rigidbody2D& ball = Ball({-3, 0}, {5, 0});
    physics.IgnoreCollision(wall, ColliderOf(ball), true);
    physics.IgnoreCollision(wall, ColliderOf(ball), false);
    Steps(100);
    // Starting at -3, the ball would end near 7 if the pair were still ignored.
    EXPECT_LT(ball.Position().x, 0);
}

TEST_F(CollisionFilterTest, LayerMatrixDecidesWhichLayersCollide) {
    BoxCollider2D& wall = Wall({0, 0}, {0.5f, 4}, 8);
    Rigidbody2D& ball = Ball({-3, 0}, {5, 0});
    ball.GetObject().layer = 9;
    physics.SetLayerCollision(8, 9, false);
    EXPECT_FALSE(physics.GetLayerCollision(9, 8));
    Steps(100);
    EXPECT_GT(ball.Position().x, 0);  // straight through
    // A layer change takes effect at the next step.
    ball.SetVelocity({-5, 0});
    wall.GetObject().layer = 0;
    // The ball is near x = 7 and would reach about -3 if nothing stopped it. Layers 0 and 9 still
    // collide, so it bounces off the right face and stays positive.
    Steps(100);
    EXPECT_GT(ball.Position().x, 0);
}

TEST(LayerMatrixTest, SymmetricPairsAndMasks) {
    LayerMatrix m;
    EXPECT_TRUE(m.Collides(3, 31));
    m.SetCollision(3, 31, false);
    EXPECT_FALSE(m.Collides(31, 3));
    EXPECT_TRUE(m.Collides(3, 30));
    EXPECT_EQ(m.MaskFor(3), ~LayerMask::Of(31));
    // Replaces the whole row of layer 5 and mirrors it into the other layers: 6 keeps 5, while 7
    // loses it.
    m.SetMaskFor(5, LayerMask::Of(5) | LayerMask::Of(6));
    EXPECT_TRUE(m.Collides(6, 5));
    EXPECT_FALSE(m.Collides(7, 5));
    // Valid layers run from 0 to 31; a pair with one outside that range does not collide.
    EXPECT_FALSE(m.Collides(-1, 0));
    EXPECT_FALSE(m.Collides(32, 0));
    m.SetCollision(40, 1, true);  // ignored
    // Layer 1 lost layer 5 through the mirrored mask above, and nothing else.
    EXPECT_EQ(m.MaskFor(1), LayerMask::AllLayers & ~LayerMask::Of(5));
}

}  // namespace
}  // namespace eng::test
