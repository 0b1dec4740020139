/*
 * Asks the broad-phase what lies near the fixtures of each enabled kinematic body, filters those
 * candidates in Consider and tests the remaining ones for real contact. Touching pairs are
 * remembered in pairs_ between runs, so a new pair gives one Begin and a pair no longer seen gives
 * one End, both pushed to the recorder. The pairs hold plain collider pointers, so Remove has to
 * be called before a collider goes away, as ColliderLink::Unlink does.
 */
#include "engine/physics/detail/KinematicContacts.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <utility>

#include "engine/physics/detail/Box2DConvert.h"
#include "engine/physics/detail/PhysicsAccess.h"
#include "engine/physics/detail/WorldImpl.h"

namespace eng::detail {

namespace {

class Gather : public b2QueryCallback {
public:
    explicit Gather(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out_.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& out_;
};

// The type is tested first, so user data is read as a Rigidbody2D only on kinematic bodies; the
// static bodies ColliderLink makes carry none.
bool FullKinematic(b2Body* body) {
    if (body->GetType() != b2_kinematicBody) return false;
    auto* rb = reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer);
    return rb && rb->UseFullKinematicContacts();
}

// Solid contact manifold with a before b (polygons first, as Box2D orders them).
void Collide(b2Fixture* a, b2Fixture* b, b2Manifold& m) {
    const b2Transform& xa = a->GetBody()->GetTransform();
    const b2Transform& xb = b->GetBody()->GetTransform();
    auto* sa = a->GetShape();
    auto* sb = b->GetShape();
    if (sa->GetType() == b2Shape::e_polygon && sb->GetType() == b2Shape::e_polygon)
        b2CollidePolygons(&m, static_cast<b2PolygonShape*>(sa), xa, static_cast<b2PolygonShape*>(sb), xb);
    else if (sa->GetType() == b2Shape::e_polygon)
        b2CollidePolygonAndCircle(&m, static_cast<b2PolygonShape*>(sa), xa, static_cast<b2CircleShape*>(sb),
                                  xb);
    else
        b2CollideCircles(&m, static_cast<b2CircleShape*>(sa), xa, static_cast<b2CircleShape*>(sb), xb);
}

}  // namespace

KinematicContacts::KinematicContacts() {
    pairs_.reserve(32);
    candidates_.reserve(32);
}

KinematicContacts::Pair* KinematicContacts::Find(const Collider2D* a, const Collider2D* b) {
    for (Pair& p : pairs_)
        if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return &p;
    return nullptr;
}

void KinematicContacts::Run(WorldImpl& impl) {
    // A pair seen in this run gets the new stamp. One found in run 5 but not in run 6 still holds
    // 5, so the sweep at the end of run 6 ends it.
    ++stamp_;
    for (Rigidbody2D* rb : impl.bodies) {
        b2Body* body = PhysicsAccess::State(*rb)->body;
        // A disabled body has no broad-phase proxies, so GetAABB(0) would have nothing to read;
        // its pairs go unstamped and end below.
        if (!body->IsEnabled() || body->GetType() != b2_kinematicBody) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            candidates_.clear();
            Gather gather(candidates_);
            // Circles and polygons have a single child, hence index 0. The query gives only near
            // candidates, this fixture among them; Consider decides.
            impl.world.QueryAABB(&gather, f->GetAABB(0));
            for (b2Fixture* other : candidates_) Consider(impl, f, other);
        }
    }
    // Pairs not seen touching this time have ended.
    for (size_t i = 0; i < pairs_.size();) {
        if (pairs_[i].stamp == stamp_) {
            ++i;
            continue;
        }
        ContactEvent e;
        e.kind = ContactEvent::Kind::End;
        e.a = pairs_[i].a;
        e.b = pairs_[i].b;
        e.sensor = pairs_[i].sensor;
        impl.recorder.Push(e);
        pairs_[i] = pairs_.back();
        pairs_.pop_back();
    }
}

void KinematicContacts::Consider(WorldImpl& impl, b2Fixture* mine, b2Fixture* other) {
    b2Body* bm = mine->GetBody();
    b2Body* bo = other->GetBody();
    if (bo == bm || bo->GetType() == b2_dynamicBody) return;   // Box2D's own business
    // Two kinematic bodies find each other from both sides; going on only from the lower address
    // tests the pair once.
    if (bo->GetType() == b2_kinematicBody && bo < bm) return;  // seen from the other side
    bool sensor = mine->IsSensor() || other->IsSensor();
    // A trigger on either side is enough, while a solid pair needs full kinematic contacts on at
    // least one of the bodies.
    if (!sensor && !FullKinematic(bm) && !FullKinematic(bo)) return;
    if (!impl.recorder.ShouldCollide(mine, other)) return;
    b2Fixture* a = mine;
    b2Fixture* b = other;
    // b2CollidePolygonAndCircle takes the polygon first. The event below uses the swapped order
    // too, so its normal still points from a toward b.
    if (a->GetShape()->GetType() == b2Shape::e_circle && b->GetShape()->GetType() == b2Shape::e_polygon)
        std::swap(a, b);
    b2Manifold m;
    m.pointCount = 0;
    bool touching;
    if (sensor)
        touching = b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, a->GetBody()->GetTransform(),
                                 b->GetBody()->GetTransform());
    else {
        Collide(a, b, m);
        touching = m.pointCount > 0;
    }
    if (!touching) return;
    Collider2D* ca = PhysicsAccess::FromFixture(a);
    Collider2D* cb = PhysicsAccess::FromFixture(b);
    // A known pair is only renewed. Its sensor flag stays as it was at the start, so the exit is
    // of the same kind as the enter.
    if (Pair* p = Find(ca, cb)) {
        p->stamp = stamp_;
        return;
    }
    pairs_.push_back({ca, cb, sensor, stamp_});
    ContactEvent e;
    e.kind = ContactEvent::Kind::Begin;
    e.sensor = sensor;
    e.a = ca;
    e.b = cb;
    if (!sensor) {
        b2WorldManifold wm;
        wm.Initialize(&m, a->GetBody()->GetTransform(), a->GetShape()->m_radius, b->GetBody()->GetTransform(),
                      b->GetShape()->m_radius);
        e.pointCount = m.pointCount;
        e.normal = FromB2(wm.normal);
        for (int i = 0; i < m.pointCount; ++i) {
            e.points[i] = FromB2(wm.points[i]);
            e.separations[i] = wm.separations[i];
        }
        e.relativeVelocity = FromB2(b->GetBody()->GetLinearVelocity() - a->GetBody()->GetLinearVelocity());
    }
    impl.recorder.Push(e);
}

// Ends the collider's pairs at once, since by the next Run its fixture is gone and the collider
// itself may be too.
void KinematicContacts::Remove(WorldImpl& impl, Collider2D& collider) {
    for (size_t i = 0; i < pairs_.size();) {
        if (pairs_[i].a != &collider && pairs_[i].b != &collider) {
            ++i;
            continue;
        }
        ContactEvent e;
        e.kind = ContactEvent::Kind::End;
        e.a = pairs_[i].a;
        e.b = pairs_[i].b;
        e.sensor = pairs_[i].sensor;
        impl.recorder.Push(e);
        pairs_[i] = pairs_.back();
        pairs_.pop_back();
    }
}

}  // namespace eng::detail
