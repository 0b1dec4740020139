/*
 * Checks how world position, rotation, scale and active state follow from an object's own values
 * and those of its parents. Each test builds a small tree in a new scene, changes a local value, a
 * parent or an active flag, and reads the world side at once, without running a frame. Positions
 * are compared within a tolerance, since rotation brings in rounding.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace eng {
namespace {

void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

TEST(Transform, WorldPlacementComposesThroughParents) {
    Scene scene;
    Transform& parent = scene.CreateObject("parent").GetTransform();
    parent.localPosition = {2, 1};
    parent.localRotation = 90;
    parent.localScale = {2, 2};
    Transform& child = scene.CreateObject("child", &parent).GetTransform();
    child.localPosition = {1, 0};
    // (1, 0) scaled by 2, turned 90 degrees counter-clockwise, moved by (2, 1).
    ExpectNear(child.Position(), {2, 3});
    EXPECT_NEAR(child.Rotation(), 90, 1e-4f);
    ExpectNear(child.LossyScale(), {2, 2});
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({0.3f, -0.7f})), {0.3f, -0.7f});

    child.SetPosition({0, 0});
    ExpectNear(child.Position(), {0, 0});
    // From (2, 1) to the origin is (-2, -1); turned back by 90 degrees that is (-1, 2), and halved
    // for the parent's scale (-0.5, 1).
    ExpectNear(child.localPosition, {-0.5f, 1.0f});
}

TEST(Transform, ReparentingKeepsWorldPlacementOrLocalValues) {
    Scene scene;
    Transform& a = scene.CreateObject("a").GetTransform();
    a.localPosition = {5, 0};
    a.localRotation = 30;
    Transform& b = scene.CreateObject("b").GetTransform();
    b.localPosition = {-1, 2};
    b.localScale = {0.5f, 0.5f};
    Transform& item = scene.CreateObject("item", &a).GetTransform();
    item.localPosition = {1, 1};
    Vec2 world = item.Position();
    float rot = item.Rotation();

    item.SetParent(&b);  // keeps world placement
    ExpectNear(item.Position(), world);
    EXPECT_NEAR(item.Rotation(), rot, 1e-3f);
    // b scales by 0.5, so item's own scale must have become 2.
    ExpectNear(item.LossyScale(), {1, 1});
    EXPECT_EQ(item.Parent(), &b);
    EXPECT_EQ(a.ChildCount(), 0);

    Vec2 local = item.localPosition;
    item.SetParent(nullptr, false);  // keeps local values
    // The local values now count from the origin, so item jumps to about (12.73, -1.27).
    ExpectNear(item.Position(), local);

    // A transform cannot become a child of its own descendant.
    item.SetParent(&b);
    b.SetParent(&item);
    EXPECT_EQ(b.Parent(), nullptr);
}

TEST(Transform, ActiveInHierarchyFollowsParentsAndReparenting) {
    Scene scene;
    Object& root = scene.CreateObject("root");
    Object& child = scene.CreateObject("child", &root.GetTransform());
    Object& other = scene.CreateObject("other");
    root.SetActive(false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    // child's own flag was never cleared; only the inactive root held it back, so a new parent is
    // enough.
    child.GetTransform().SetParent(&other.GetTransform());
    EXPECT_TRUE(child.ActiveInHierarchy());
    other.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
}

}  // namespace
}  // namespace eng
