/*
 * Filters fixture pairs for Box2D and turns its begin and end callbacks into events in pending_,
 * which Take hands over in the order recorded. Values are copied during the callback, because the
 * contact may be gone and the velocities changed by delivery. The layer matrix and the ignored set
 * are held by reference, so they must outlive the recorder.
 */
#include "engine/physics/detail/ContactRecorder.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/detail/Box2DConvert.h"
#include "engine/physics/detail/PhysicsAccess.h"

namespace eng::detail {

ContactRecorder::ContactRecorder(const LayerMatrix& layers, const std::unordered_set<std::uint64_t>& ignored)
    : layers_(layers), ignored_(ignored) {
    pending_.reserve(64);
}

// The smaller id goes in the low half, so both orders give one key: ids 7 and 3, or 3 and 7, give
// (7 << 32) | 3.
std::uint64_t ContactRecorder::PairKey(int idA, int idB) {
    auto lo = static_cast<std::uint32_t>(std::min(idA, idB));
    auto hi = static_cast<std::uint32_t>(std::max(idA, idB));
    return (static_cast<std::uint64_t>(hi) << 32) | lo;
}

bool ContactRecorder::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    Collider2D* ca = PhysicsAccess::FromFixture(a);
    Collider2D* cb = PhysicsAccess::FromFixture(b);
    if (!ca || !cb) return false;
    const ColliderState* sa = PhysicsAccess::State(*ca);
    const ColliderState* sb = PhysicsAccess::State(*cb);
    if (!layers_.Collides(sa->layer, sb->layer)) return false;
    // An ignored pair is counted on both colliders, so the set is searched only when both counts
    // are above zero.
    if (sa->ignoreCount > 0 && sb->ignoreCount > 0 && ignored_.count(PairKey(sa->id, sb->id))) return false;
    return true;
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    ContactEvent e;
    e.kind = ContactEvent::Kind::Begin;
    e.a = PhysicsAccess::FromFixture(contact->GetFixtureA());
    e.b = PhysicsAccess::FromFixture(contact->GetFixtureB());
    e.sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (!e.sensor) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        e.pointCount = contact->GetManifold()->pointCount;
        e.normal = FromB2(wm.normal);
        for (int i = 0; i < e.pointCount; ++i) {
            e.points[i] = FromB2(wm.points[i]);
            e.separations[i] = wm.separations[i];
        }
        b2Body* ba = contact->GetFixtureA()->GetBody();
        b2Body* bb = contact->GetFixtureB()->GetBody();
        // Spin counts at the contact point: if b turns at 2 rad/s and is touched 3 units below its
        // centre of mass, the spin adds (6, 0).
        b2Vec2 at = e.pointCount > 0 ? wm.points[0] : bb->GetPosition();
        e.relativeVelocity =
            FromB2(bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at));
    }
    pending_.push_back(e);
}

void ContactRecorder::EndContact(b2Contact* contact) {
    ContactEvent e;
    e.kind = ContactEvent::Kind::End;
    e.a = PhysicsAccess::FromFixture(contact->GetFixtureA());
    e.b = PhysicsAccess::FromFixture(contact->GetFixtureB());
    e.sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pending_.push_back(e);
}

// Swapping keeps the capacity of both buffers from one delivery to the next.
void ContactRecorder::Take(std::vector<ContactEvent>& into) {
    into.clear();
    into.swap(pending_);
}

void ContactRecorder::Drop(const void* collider) {
    std::erase_if(pending_, [collider](const ContactEvent& e) { return e.a == collider || e.b == collider; });
}

}  // namespace eng::detail
