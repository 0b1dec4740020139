// Ray, line and overlap queries against layers and masks.
#include <array>

#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::test {
namespace {

constexpr int BlockLayer = 8, ItemLayer = 9;

// On the x axis: block A (layer 8) over [-0.5, 0.5], item B (layer 9) over [2.5, 3.5], and
// circle C on the ignore-raycast layer centred at 6 with radius 0.5.
class QueryTest : public PhysicsFixture {
protected:
    // These initialisers run after the fixture's own members, so the scene and its physics world
    // already exist when the colliders are added. They must stay below nothing that the base class
    // does not set up.
    BoxCollider2D& a = Wall({0, 0}, {1, 1}, BlockLayer, "A");
    BoxCollider2D& b = Wall({3, 0}, {1, 1}, ItemLayer, "B");
    CircleCollider2D& c = MakeCircle();

    // Built by hand because the fixture's Ball adds a body and Wall makes a box. Radius 0.5 around
    // x = 6 puts the left edge at 5.5 and the right edge at 6.5.
    CircleCollider2D& MakeCircle() {
        Object& o = scene.CreateObject("C");
        o.layer = LayerMask::IgnoreRaycastLayer;
        o.GetTransform().localPosition = {6, 0};
        auto* circle = o.AddComponent<CircleCollider2D>();
        circle->SetRadius(0.5f);
        return *circle;
    }
};

struct RayCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters and digits.
    const char* name;
    Vec2 origin, direction;
    float distance;
    std::uint32_t mask;
    const char* expected;  // object hit, or "" for none
    // World units along the normalised direction, not multiples of the direction vector.
    float hitDistance;
    Vec2 normal;
};

class RaycastTableTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTableTest, ClosestHitUnderTheMask) {
    const RayCase r = GetParam();
    RaycastHit2D hit = Q().Raycast(r.origin, r.direction, r.distance, r.mask);
    // A case that wants no hit stops here, so its hitDistance and normal are placeholders. The
    // failure message is evaluated only when the check fails, which is when there is a collider to
    // name.
    if (*r.expected == 0) {
        EXPECT_FALSE(hit) << "hit " << hit.collider->GetObject().name;
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetObject().name, r.expected);
    EXPECT_EQ(hit.GetTransform(), &hit.collider->GetTransform());
    EXPECT_NEAR(hit.distance, r.hitDistance, 1e-4f);
    // Direction {2, 0} from x = -5 with hitDistance 7.5 gives x = 2.5, B's left face; without
    // Normalized() it would give 10. The zero-direction case relies on Normalized() returning
    // finite numbers, which hitDistance 0 then cancels.
    Vec2 expectedPoint = r.origin + r.direction.Normalized() * r.hitDistance;
    EXPECT_NEAR(hit.point.x, expectedPoint.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, expectedPoint.y, 1e-4f);
    EXPECT_NEAR(hit.normal.x, r.normal.x, 1e-4f);
    EXPECT_NEAR(hit.normal.y, r.normal.y, 1e-4f);
}

constexpr std::uint32_t Blocks = LayerMask::Of(BlockLayer), Items = LayerMask::Of(ItemLayer);
constexpr float Inf = Physics2D::Infinity;

// Distances follow from the layout: from x = 10 leftwards C starts after 3.5 and B after 6.5, and
// from x = -5 A starts after 4.5, hence the lengths 4.4 and 4.6 on either side of it. The diagonal
// covers 1.5 on both axes to reach A's left face at (-0.5, 0), so 1.5 * sqrt(2) = 2.12132. A ray
// starting inside a collider reports distance 0 and a normal against its direction; with no
// direction the normal is zero too.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTableTest,
    ::testing::Values(
        RayCase{"DefaultMaskNearestFirst", {-5, 0}, {1, 0}, Inf, Physics2D::DefaultMask, "A", 4.5f, {-1, 0}},
        RayCase{"MaskSkipsTheNearer", {-5, 0}, {2, 0}, Inf, Items, "B", 7.5f, {-1, 0}},
        RayCase{"FromTheOtherSide", {10, 0}, {-1, 0}, Inf, Blocks | Items, "B", 6.5f, {1, 0}},
        RayCase{"DefaultMaskSkipsIgnoreRaycast",
                {10, 0},
                {-1, 0},
                Inf,
                Physics2D::DefaultMask,
                "B",
                6.5f,
                {1, 0}},
        RayCase{
            "ExplicitMaskFindsIgnoreRaycast", {10, 0}, {-1, 0}, Inf, LayerMask::AllLayers, "C", 3.5f, {1, 0}},
        RayCase{"TooShort", {-5, 0}, {1, 0}, 4.4f, LayerMask::AllLayers, "", 0, {}},
        RayCase{"JustLongEnough", {-5, 0}, {1, 0}, 4.6f, LayerMask::AllLayers, "A", 4.5f, {-1, 0}},
        RayCase{"Diagonal", {-2, -1.5f}, {1, 1}, Inf, LayerMask::AllLayers, "A", 2.12132f, {-1, 0}},
        RayCase{"Misses", {-5, 2}, {1, 0}, Inf, LayerMask::AllLayers, "", 0, {}},
        RayCase{"StartsInside", {0.2f, 0.1f}, {1, 0}, Inf, Physics2D::DefaultMask, "A", 0, {-1, 0}},
        RayCase{"StartsInsideMasked", {0.2f, 0.1f}, {1, 0}, Inf, Items, "B", 2.3f, {-1, 0}},
        RayCase{"ZeroLengthPointTest", {3.2f, -0.4f}, {0, 0}, 100, Physics2D::DefaultMask, "B", 0, {0, 0}},
        RayCase{"ZeroLengthInEmptySpace", {1.5f, 0}, {0, 0}, 100, LayerMask::AllLayers, "", 0, {}},
        RayCase{"ZeroDistance", {0, 0}, {1, 0}, 0, Blocks, "A", 0, {-1, 0}}),
    [](const ::testing::TestParamInfo<RayCase>& p) { return std::string(p.param.name); });

TEST_F(QueryTest, RaycastAllSortsByDistanceAndFillsBuffers) {
    std::vector<RaycastHit2D> hits;
    // From x = 10 the near faces lie at 6.5, 3.5 and 0.5, so the distances are 3.5, 6.5 and 9.5.
    EXPECT_EQ(Q().RaycastAll({10, 0}, {-1, 0}, Inf, hits, LayerMask::AllLayers), 3);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &c);
    EXPECT_EQ(hits[1].collider, &b);
    EXPECT_EQ(hits[2].collider, &a);
    EXPECT_NEAR(hits[2].distance, 9.5f, 1e-4f);
    // The vector is reused: cleared, not appended to.
    EXPECT_EQ(Q().RaycastAll({-5, 0}, {1, 0}, Inf, hits), 2);
    // The vector held three hits before this call. The default mask leaves out C, so two remain.
    EXPECT_EQ(hits.size(), 2u);
    // A fixed buffer keeps the nearest that fit.
    std::array<RaycastHit2D, 2> two{};
    // The return value counts the hits written, not the hits found: three colliders lie on the
    // ray, and A, the farthest, is dropped.
    EXPECT_EQ(Q().RaycastAll({10, 0}, {-1, 0}, Inf, std::span<RaycastHit2D>(two), LayerMask::AllLayers), 2);
    EXPECT_EQ(two[0].collider, &c);
    EXPECT_EQ(two[1].collider, &b);
    // Starting inside A: A first at distance 0, then B.
    EXPECT_EQ(Q().RaycastAll({0, 0}, {1, 0}, Inf, hits), 2);
    EXPECT_EQ(hits[0].collider, &a);
    EXPECT_EQ(hits[0].distance, 0.0f);
}

TEST_F(QueryTest, LinecastEndsAtItsEndPoint) {
    // Stops 0.1 short of A's left face at x = -0.5.
    EXPECT_FALSE(Q().Linecast({-5, 0}, {-0.6f, 0}));
    RaycastHit2D hit = Q().Linecast({-5, 0}, {0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &a);
    // The fraction is relative to the whole line: A's face is 4.5 along a line of length 5, so
    // 0.9.
    EXPECT_NEAR(hit.fraction, 0.9f, 1e-4f);
    EXPECT_EQ(Q().Linecast({-5, 0}, {5, 0}, Items).collider, &b);
}

TEST_F(QueryTest, OverlapPointBoxAndCircleUnderMasks) {
    EXPECT_EQ(Q().OverlapPoint({0.4f, 0.4f}), &a);
    EXPECT_EQ(Q().OverlapPoint({0.4f, 0.4f}, Items), nullptr);
    EXPECT_EQ(Q().OverlapPoint({1, 0}), nullptr);
    EXPECT_EQ(Q().OverlapPoint({6.3f, 0}), nullptr);  // ignore-raycast layer
    EXPECT_EQ(Q().OverlapPoint({6.3f, 0}, LayerMask::AllLayers), &c);

    std::vector<Collider2D*> found;
    // The box spans x from 0.05 to 2.95, which reaches 0.45 into both A and B.
    EXPECT_EQ(Q().OverlapBoxAll({1.5f, 0}, {2.9f, 2.9f}, 0, found), 2);  // A and B, not C
    EXPECT_EQ(Q().OverlapBoxAll({1.5f, 0}, {2.9f, 2.9f}, 0, found, Items), 1);
    EXPECT_EQ(found[0], &b);
    // A thin bar between A and B touches neither, turned 90 degrees it still does not, but
    // a long one turned 45 degrees crosses both.
    EXPECT_EQ(Q().OverlapBox({1.5f, 0}, {0.5f, 0.1f}, 0), nullptr);
    // Length 4 around x = 1.5 spans -0.5 to 3.5, the outer faces of A and B.
    EXPECT_EQ(Q().OverlapBoxAll({1.5f, 0}, {4.0f, 0.1f}, 0, found), 2);
    // At y = 1.5 the flat bar lies a full unit above the tops of both blocks.
    EXPECT_EQ(Q().OverlapBoxAll({1.5f, 1.5f}, {4.0f, 0.1f}, 0, found), 0);
    EXPECT_EQ(Q().OverlapBoxAll({1.5f, 1.5f}, {4.0f, 0.1f}, -45, found), 1);  // reaches down to A only

    // The gap from the centre to either block is exactly 1, so radius 0.9 misses both and 1.1
    // meets both.
    EXPECT_EQ(Q().OverlapCircle({1.5f, 0}, 0.9f), nullptr);
    EXPECT_EQ(Q().OverlapCircleAll({1.5f, 0}, 1.1f, found), 2);
    // Spans x from 3.4 to 5.6, just past B's right face at 3.5 and C's left edge at 5.5.
    EXPECT_EQ(Q().OverlapCircleAll({4.5f, 0}, 1.1f, found, LayerMask::AllLayers), 2);  // B and C

    std::array<Collider2D*, 1> one{};
    // Both blocks are in reach but only one fits. Which one is not checked, since an overlap has
    // no distance to sort by.
    EXPECT_EQ(Q().OverlapCircleAll({1.5f, 0}, 5, std::span<Collider2D*>(one)), 1);
    EXPECT_NE(one[0], nullptr);
    EXPECT_EQ(Q().OverlapPointAll({0, 0}, found), 1);
}

TEST_F(QueryTest, InactiveAndDisabledCollidersAreNotFound) {
    a.GetObject().SetActive(false);
    EXPECT_EQ(Q().OverlapPoint({0, 0}), nullptr);
    // With A inactive the ray goes on to B behind it.
    EXPECT_EQ(Q().Raycast({-5, 0}, {1, 0}).collider, &b);
    a.GetObject().SetActive(true);
    EXPECT_EQ(Q().OverlapPoint({0, 0}), &a);
    b.SetEnabled(false);
    EXPECT_EQ(Q().OverlapPoint({3, 0}), nullptr);
    // A collider under an inactive parent is gone too.
    Object& parent = scene.CreateObject("parent");
    b.GetObject().GetTransform().SetParent(&parent.GetTransform());
    // Enabled again before the parent is switched off, so the last check can only fail to find B
    // because of the parent.
    b.SetEnabled(true);
    EXPECT_EQ(Q().OverlapPoint({3, 0}), &b);
    parent.SetActive(false);
    EXPECT_EQ(Q().OverlapPoint({3, 0}), nullptr);
}

TEST_F(QueryTest, MovingAStaticColliderObjectMovesItsCollider) {
    Transform& t = a.GetTransform();
    // No step runs before the next query; the query itself picks up the moved transform while
    // autoSyncTransforms is on.
    t.localPosition = {0, 5};  // as a pooled block moved into its cell
    EXPECT_EQ(Q().OverlapPoint({0, 5}), &a);
    EXPECT_EQ(Q().OverlapPoint({0, 0}), nullptr);
    // Turned and scaled with its object.
    t.localRotation = 90;
    t.localScale = {2, 1};
    // Scale acts before rotation: the 2 x 1 box stands upright after the turn, covering x from
    // -0.5 to 0.5 and y from 4 to 6.
    EXPECT_EQ(Q().OverlapPoint({0, 5.9f}), &a);
    EXPECT_EQ(Q().OverlapPoint({0.9f, 5}), nullptr);
    Bounds bounds = a.GetBounds();
    EXPECT_NEAR(bounds.extents.x, 0.5f, 1e-4f);
    EXPECT_NEAR(bounds.extents.y, 1.0f, 1e-4f);
    // And with its parent, also when the queries do not sync (the next step does).
    Object& board = scene.CreateObject("board");
    t.SetParent(&board.GetTransform());
    board.GetTransform().localPosition = {10, 0};
    physics.autoSyncTransforms = false;
    // The move is not synced yet, so the collider is still where the last sync left it.
    EXPECT_EQ(Q().OverlapPoint({10, 5}), nullptr);
    Steps(1);
    EXPECT_EQ(Q().OverlapPoint({10, 5}), &a);
    // The block's top is at y = 6. In 30 steps of 0.02 s a ball that passed through would end near
    // 8 - 3.6 = 4.4, so ending above 6 proves the bounce.
    Rigidbody2D& ball = Ball({10, 8}, {0, -6});
    Steps(30);
    EXPECT_GT(ball.Position().y, 6);  // bounced off the moved block
}

TEST_F(QueryTest, ShapeChangesApplyAtOnce) {
    c.SetRadius(1.0f);
    EXPECT_EQ(Q().OverlapPoint({6.9f, 0}, LayerMask::AllLayers), &c);
    // The offset moves the circle's centre to (6, 2) without moving the object, so it now covers y
    // from 1 to 3 and no longer reaches y = 0.
    c.SetOffset({0, 2});
    EXPECT_EQ(Q().OverlapPoint({6, 2.9f}, LayerMask::AllLayers), &c);
    EXPECT_EQ(Q().OverlapPoint({6.9f, 0}, LayerMask::AllLayers), nullptr);
    a.SetSize({4, 1});
    EXPECT_EQ(Q().OverlapPoint({1.9f, 0}, Blocks), &a);
    EXPECT_NEAR(a.GetBounds().Size().x, 4, 1e-4f);
    // Asks the collider directly, so no layer mask is involved.
    EXPECT_TRUE(a.OverlapPoint({-1.9f, 0.4f}));
}

}  // namespace
}  // namespace eng::test
