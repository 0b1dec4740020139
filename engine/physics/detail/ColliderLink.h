#pragma once
// Private: puts colliders into the Box2D world as fixtures and keeps their shapes current.
// A collider's fixture sits on the nearest Rigidbody2D's body up its hierarchy, or on a
// static body of its own. Shapes are built in that body's frame from the transforms
// between them (scale included), so a child collider turns and scales with its object.
#include "engine/core/Transform.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
}  // namespace eng

namespace eng::detail {

class WorldImpl;

class ColliderLink {
public:
    // Into the world (OnEnable) and out of it (OnDisable).
    static void Add(WorldImpl& impl, Collider2D& collider);
    static void Remove(WorldImpl& impl, Collider2D& collider);
    // Fixture on / off its body, leaving the world's collider list alone.
    static void Link(WorldImpl& impl, Collider2D& collider);
    static void Unlink(WorldImpl& impl, Collider2D& collider);
    // The body it should be on may have changed (a body came or went, the object moved parent).
    static void Reattach(WorldImpl& impl, Collider2D& collider);
    // Shape values or the frame inside the body changed.
    static void Reshape(WorldImpl& impl, Collider2D& collider);
    // Material, trigger flag, density.
    static void ApplySurface(WorldImpl& impl, Collider2D& collider);

    static Rigidbody2D* FindBody(const Collider2D& collider);
    static Affine FrameInBody(const Collider2D& collider, const Rigidbody2D* body);
    // A collider on its body's own object (or on its own static body) only scales.
    static Affine ScaleFrame(Vec2 scale) { return {scale.x, 0, 0, scale.y, 0, 0}; }
    static bool SameFrame(const Affine& a, const Affine& b) {
        return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
    }
};

}  // namespace eng::detail
