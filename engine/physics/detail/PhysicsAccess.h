#pragma once
// Private: the one door from the physics internals into the components' private state.
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/ColliderState.h"

class b2Fixture;

namespace eng::detail {

class WorldImpl;

struct PhysicsAccess {
    static BodyState* State(const Rigidbody2D& body) { return body.state_.get(); }
    static ColliderState* State(const Collider2D& collider) { return collider.state_.get(); }
    static WorldImpl& Impl(PhysicsWorld& world) { return *world.impl_; }
    static void Push(Rigidbody2D& body) { body.Apply(); }
    static void CaptureVelocity(Rigidbody2D& body);  // before the simulated body goes away
    static void Detach(Rigidbody2D& body) { body.world_ = nullptr; }
    static void Detach(Collider2D& collider) { collider.world_ = nullptr; }
    static Collider2D* FromFixture(const b2Fixture* fixture);
};

}  // namespace eng::detail
