/*
 * Copies a live body's velocity back into its Rigidbody2D, with spin in degrees, and turns a
 * fixture's user data back into the Collider2D pointer that ColliderLink::Link stored there.
 */
#include "engine/physics/detail/PhysicsAccess.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/detail/Box2DConvert.h"

namespace eng::detail {

void PhysicsAccess::CaptureVelocity(Rigidbody2D& rb) {
    if (!rb.state_ || !rb.state_->body) return;
    rb.velocity_ = FromB2(rb.state_->body->GetLinearVelocity());
    rb.angularVelocity_ = ToDegrees(rb.state_->body->GetAngularVelocity());
}

Collider2D* PhysicsAccess::FromFixture(const b2Fixture* fixture) {
    return fixture ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer)
                   : nullptr;
}

}  // namespace eng::detail
