/*
 * Creates, rebuilds and removes the one Box2D fixture that stands for a collider. Link picks the
 * body with FindBody, works out the frame with FrameInBody and stores both in ColliderState, which
 * Unlink, Reshape and ApplySurface then rely on. A non-null fixture marks a collider as in the
 * world: Add returns early when it is set, Remove and the updates when it is not. Calls belong
 * between steps, since Box2D does not let bodies or fixtures be created or destroyed while the
 * world is locked.
 */
#include "engine/physics/detail/ColliderLink.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/detail/Box2DConvert.h"
#include "engine/physics/detail/PhysicsAccess.h"
#include "engine/physics/detail/ShapeBuilder.h"
#include "engine/physics/detail/WorldImpl.h"

namespace eng::detail {

namespace {

// Reads attached and ownBody, so Link has to set one of them before asking, and Unlink has to ask
// before clearing them.
b2Body* BodyOf(const ColliderState& st) {
    if (st.attached) return PhysicsAccess::State(*st.attached)->body;
    return st.ownBody;
}

// Builds the shape into whichever Box2D shape the fixture holds (or a fresh one).
template <class Fn>
void WithShape(const Collider2D& c, const Affine& frame, Fn&& use) {
    if (c.Shape() == ColliderShape2D::Circle) {
        b2CircleShape circle;
        ShapeBuilder::Circle(static_cast<const CircleCollider2D&>(c), frame, circle);
        use(circle);
    } else {
        b2PolygonShape box;
        ShapeBuilder::Box(static_cast<const BoxCollider2D&>(c), frame, box);
        use(box);
    }
}

}  // namespace

// A Rigidbody2D without a live Box2D body is passed over and the search goes on upward, so the
// collider can end up on a body further up, or on none.
Rigidbody2D* ColliderLink::FindBody(const Collider2D& c) {
    for (const Transform* t = &c.GetTransform(); t; t = t->Parent()) {
        Rigidbody2D* rb = t->GetObject().GetComponent<Rigidbody2D>();
        if (rb && PhysicsAccess::State(*rb) && PhysicsAccess::State(*rb)->body) return rb;
    }
    return nullptr;
}

// The body's position and rotation are left out, because Box2D applies them itself. For example, a
// child at local (1, 0), unrotated and unscaled, under a body with lossy scale (2, 2) has its
// origin at (2, 0) in the body's frame.
Affine ColliderLink::FrameInBody(const Collider2D& c, const Rigidbody2D* rb) {
    const Transform& own = c.GetTransform();
    if (!rb || &rb->GetTransform() == &own) return ScaleFrame(own.LossyScale());
    // Local placements between the collider and the body; the body's own scale goes on top.
    Affine chain;
    for (const Transform* t = &own; t && t != &rb->GetTransform(); t = t->Parent())
        chain = Affine::Trs(t->localPosition, t->localRotation, t->localScale) * chain;
    return ScaleFrame(rb->GetTransform().LossyScale()) * chain;
}

void ColliderLink::Link(WorldImpl& impl, Collider2D& c) {
    ColliderState& st = *PhysicsAccess::State(c);
    const Transform& t = c.GetTransform();
    st.attached = FindBody(c);
    st.parentSeen = t.Parent();
    st.layer = c.GetObject().layer;
    if (!st.attached) {
        b2BodyDef def;
        def.type = b2_staticBody;
        st.lastPos = t.Position();
        st.lastRot = t.Rotation();
        def.position = ToB2(st.lastPos);
        def.angle = ToRadians(st.lastRot);
        st.ownBody = impl.world.CreateBody(&def);
    }
    st.rel = FrameInBody(c, st.attached);
    b2FixtureDef def;
    def.friction = c.Material().friction;
    def.restitution = c.Material().bounciness;
    def.restitutionThreshold = c.Material().restitutionThreshold;
    def.density = c.Density();
    def.isSensor = c.IsTrigger();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    b2Body* body = BodyOf(st);
    // CreateFixture clones the shape, so the one built here may die when WithShape returns.
    WithShape(c, st.rel, [&](const auto& shape) {
        def.shape = &shape;
        st.fixture = body->CreateFixture(&def);
    });
    if (st.attached) {
        PhysicsAccess::State(*st.attached)->colliders.push_back(&c);
        impl.UpdateMass(*st.attached);
    }
}

void ColliderLink::Unlink(WorldImpl& impl, Collider2D& c) {
    ColliderState& st = *PhysicsAccess::State(c);
    if (!st.fixture) return;
    // These pairs are unknown to Box2D, so DestroyFixture would not end them and they would keep
    // pointing at this collider.
    impl.kinematic.Remove(impl, c);
    b2Body* body = BodyOf(st);
    body->DestroyFixture(st.fixture);  // ends its touching contacts
    st.fixture = nullptr;
    if (st.ownBody) {
        impl.world.DestroyBody(st.ownBody);
        st.ownBody = nullptr;
    }
    if (st.attached) {
        std::erase(PhysicsAccess::State(*st.attached)->colliders, &c);
        impl.UpdateMass(*st.attached);
        st.attached = nullptr;
    }
}

void ColliderLink::Add(WorldImpl& impl, Collider2D& c) {
    if (PhysicsAccess::State(c)->fixture) return;
    Link(impl, c);
    impl.colliders.push_back(&c);
}

void ColliderLink::Remove(WorldImpl& impl, Collider2D& c) {
    if (!PhysicsAccess::State(c)->fixture) return;
    Unlink(impl, c);
    std::erase(impl.colliders, &c);
}

void ColliderLink::Reattach(WorldImpl& impl, Collider2D& c) {
    ColliderState& st = *PhysicsAccess::State(c);
    if (!st.fixture) return;
    st.parentSeen = c.GetTransform().Parent();
    // With the same body the fixture and its contacts stay, and the frame is left for Reshape.
    // Otherwise the fixture is made anew, so touching pairs end and may begin again on the new
    // body.
    if (FindBody(c) == st.attached) return;
    Unlink(impl, c);
    Link(impl, c);
}

void ColliderLink::Reshape(WorldImpl& impl, Collider2D& c) {
    ColliderState& st = *PhysicsAccess::State(c);
    if (!st.fixture) return;
    st.rel = FrameInBody(c, st.attached);
    b2Shape* shape = st.fixture->GetShape();
    // Changed in place, so touching contacts stay (and do not enter again).
    WithShape(c, st.rel, [shape](const auto& built) {
        using Built = std::decay_t<decltype(built)>;
        *static_cast<Built*>(shape) = built;
    });
    b2Body* body = BodyOf(st);
    body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad-phase boxes
    if (st.attached) impl.UpdateMass(*st.attached);
}

void ColliderLink::ApplySurface(WorldImpl& impl, Collider2D& c) {
    ColliderState& st = *PhysicsAccess::State(c);
    if (!st.fixture) return;
    st.fixture->SetFriction(c.Material().friction);
    st.fixture->SetRestitution(c.Material().bounciness);
    st.fixture->SetRestitutionThreshold(c.Material().restitutionThreshold);
    st.fixture->SetSensor(c.IsTrigger());
    // SetDensity alone leaves the body's mass as it was, hence the update after it; a collider on
    // its own static body needs none.
    if (st.fixture->GetDensity() != c.Density()) {
        st.fixture->SetDensity(c.Density());
        if (st.attached) impl.UpdateMass(*st.attached);
    }
}

}  // namespace eng::detail
