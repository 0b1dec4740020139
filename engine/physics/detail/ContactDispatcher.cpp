#include "engine/physics/detail/ContactDispatcher.h"

#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/detail/PhysicsAccess.h"
#include "engine/physics/detail/WorldImpl.h"

namespace eng::detail {

namespace {

// Every live component of the object, then of the body's object when that is another.
template <class Fn>
void Notify(Collider2D& receiver, Fn&& call) {
    Object* objects[2] = {&receiver.GetObject(), nullptr};
    if (Rigidbody2D* rb = receiver.AttachedRigidbody(); rb && &rb->GetObject() != objects[0])
        objects[1] = &rb->GetObject();
    for (Object* o : objects) {
        if (!o) continue;
        // By index: a handler may add components.
        for (size_t i = 0; i < o->Components().size(); ++i) {
            Component* c = o->Components()[i].get();
            if (c->IsDestroying()) continue;
            if (auto* listener = dynamic_cast<CollisionListener*>(c)) call(*listener);
        }
    }
}

}  // namespace

bool ContactDispatcher::CanHearEnter(const Collider2D& c) {
    return c.InWorld() && !c.IsDestroying() && c.GetObject().ActiveInHierarchy() &&
           !c.GetObject().IsDestroying();
}

bool ContactDispatcher::CanHearExit(const Collider2D& c) {
    return !c.IsDestroying() && c.GetObject().ActiveInHierarchy() && !c.GetObject().IsDestroying();
}

void ContactDispatcher::Deliver(WorldImpl& impl) {
    // Handlers that end or begin contacts add to the recorder's fresh buffer, not this one.
    impl.recorder.Take(impl.delivering);
    for (const ContactEvent& e : impl.delivering) {
        for (bool toA : {true, false}) {
            if (e.kind == ContactEvent::Kind::Begin)
                Begin(e, toA);
            else
                End(e, toA);
        }
    }
    impl.delivering.clear();
}

void ContactDispatcher::Fill(const ContactEvent& e, bool toA, Collision2D& out) {
    Collider2D* self = toA ? e.a : e.b;
    Collider2D* other = toA ? e.b : e.a;
    // Recorded from a toward b; the receiver reads it from the other's face toward itself.
    float sign = toA ? -1.0f : 1.0f;
    out.collider = other;
    out.otherCollider = self;
    out.rigidbody = other->AttachedRigidbody();
    out.otherRigidbody = self->AttachedRigidbody();
    out.relativeVelocity = e.relativeVelocity * -sign;
    out.contactCount = e.pointCount;
    for (int i = 0; i < e.pointCount; ++i)
        out.contacts[i] = {e.points[i], e.normal * sign, e.separations[i], other, self};
}

void ContactDispatcher::Begin(const ContactEvent& e, bool toA) {
    Collider2D& self = toA ? *e.a : *e.b;
    Collider2D& other = toA ? *e.b : *e.a;
    if (!CanHearEnter(self)) return;
    if (e.sensor) {
        Notify(self, [&other](CollisionListener& l) { l.OnTriggerEnter2D(other); });
        return;
    }
    Collision2D collision;
    Fill(e, toA, collision);
    Notify(self, [&collision](CollisionListener& l) { l.OnCollisionEnter2D(collision); });
}

void ContactDispatcher::End(const ContactEvent& e, bool toA) {
    Collider2D& self = toA ? *e.a : *e.b;
    Collider2D& other = toA ? *e.b : *e.a;
    if (!CanHearExit(self)) return;
    if (e.sensor) {
        Notify(self, [&other](CollisionListener& l) { l.OnTriggerExit2D(other); });
        return;
    }
    Collision2D collision;
    Fill(e, toA, collision);  // no points: the contact is over
    Notify(self, [&collision](CollisionListener& l) { l.OnCollisionExit2D(collision); });
}

}  // namespace eng::detail
