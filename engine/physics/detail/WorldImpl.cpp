/*
 * Ties Rigidbody2D components to Box2D bodies from creation through enabling to release, and
 * clears a collider out of the shared lists when it goes. A body is created disabled and starts to
 * take part once EnableBody finds it live and simulated. Creating or destroying one raises
 * attachmentsDirty, which TransformSync::Pull answers by attaching the colliders again. Both
 * Release overloads go by the members set, so releasing a component twice does nothing the second
 * time.
 */
#include "engine/physics/detail/WorldImpl.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/detail/Box2DConvert.h"
#include "engine/physics/detail/ColliderLink.h"
#include "engine/physics/detail/PhysicsAccess.h"

namespace eng::detail {

namespace {
b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
}  // namespace

WorldImpl::WorldImpl(Scene& owner) : scene(owner) {
    // Box2D keeps bare pointers to the listener and filter. The recorder is declared before the
    // world, so it is built earlier and destroyed later.
    world.SetContactListener(&recorder);
    world.SetContactFilter(&recorder);
    // Few bodies, and sleeping ones miss moved static colliders: keep everything awake.
    world.SetAllowSleeping(false);
    bodies.reserve(64);
    colliders.reserve(256);
    delivering.reserve(64);
}

void WorldImpl::CreateBody(Rigidbody2D& rb) {
    BodyState& st = *PhysicsAccess::State(rb);
    Transform& t = rb.GetTransform();
    b2BodyDef def;
    def.type = ToB2(rb.BodyType());
    def.position = detail::ToB2(t.Position());
    def.angle = ToRadians(t.Rotation());
    // EnableBody switches the body on, after reading the transform again.
    def.enabled = false;
    def.allowSleep = false;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    st.body = world.CreateBody(&def);
    // The history starts at the current placement, so the first Pull sees no move unless the
    // object really moved.
    st.lastPos = st.prevPos = st.currPos = t.Position();
    st.lastRot = t.Rotation();
    PhysicsAccess::Push(rb);
    bodies.push_back(&rb);
    members.insert(&rb);
    attachmentsDirty = true;
}

void WorldImpl::EnableBody(Rigidbody2D& rb, bool live) {
    BodyState& st = *PhysicsAccess::State(rb);
    if (!st.body) return;
    bool want = live && rb.Simulated();
    // Repeated calls with the same outcome stop here and do not reset the interpolation history.
    if (want == st.body->IsEnabled()) return;
    Transform& t = rb.GetTransform();
    if (want) {
        // Wherever the object went while it was off, the body starts there.
        st.lastPos = st.prevPos = st.currPos = t.Position();
        st.lastRot = t.Rotation();
        // Placed before it is enabled, because enabling enters the fixtures into collision
        // detection at the body's current position.
        st.body->SetTransform(detail::ToB2(st.lastPos), ToRadians(st.lastRot));
        st.body->SetEnabled(true);
    } else {
        st.body->SetEnabled(false);
        if (st.offsetSet) t.renderOffset = {};
        st.offsetSet = false;
    }
}

void WorldImpl::DestroyBody(Rigidbody2D& rb) {
    BodyState& st = *PhysicsAccess::State(rb);
    if (!st.body) return;
    // Its colliders fall back to static bodies of their own (unless they go too).
    std::vector<Collider2D*> attached;
    // Swapped into a local list, so both loops below run over the same colliders whatever Unlink
    // does to the body's state.
    attached.swap(st.colliders);
    // Unlinked while the body still exists: Box2D frees a body's remaining fixtures along with it,
    // which would leave the colliders with dangling pointers.
    for (Collider2D* c : attached) ColliderLink::Unlink(*this, *c);
    // The velocity can only be read before the body is destroyed.
    PhysicsAccess::CaptureVelocity(rb);
    if (st.offsetSet) rb.GetTransform().renderOffset = {};
    world.DestroyBody(st.body);
    st.body = nullptr;
    std::erase(bodies, &rb);
    attachmentsDirty = true;
    for (Collider2D* c : attached) {
        bool staying = !c->IsDestroying() && !c->GetObject().IsDestroying();
        if (staying)
            ColliderLink::Link(*this, *c);
        else
            std::erase(colliders, c);
    }
}

void WorldImpl::UpdateMass(Rigidbody2D& rb) {
    b2Body* body = PhysicsAccess::State(rb)->body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();  // from the fixtures' area and density
    if (rb.UseAutoMass()) return;
    b2MassData data;
    body->GetMassData(&data);
    // Without fixtures there is no inertia to scale, so computed is 0 and the inertia below
    // becomes 0 instead of being divided by it.
    float computed = body->GetFixtureList() ? data.mass : 0.0f;
    float wanted = std::max(rb.Mass(), 1e-4f);
    // Keep the shape of the inertia, scale it to the chosen mass (inertia is about the centre).
    float inertiaAboutCenter = data.I - data.mass * b2Dot(data.center, data.center);
    // Box2D gives and takes inertia about the body's origin, so the centre's share is removed, the
    // rest scaled and the share added back for the new mass. With computed 2, wanted 6, inertia
    // 0.5 about the centre and a squared centre distance of 0.25: 0.5 * 6 / 2 = 1.5, then 1.5 + 6
    // * 0.25 = 3.
    data.mass = wanted;
    inertiaAboutCenter = computed > 0 ? inertiaAboutCenter * wanted / computed : 0.0f;
    data.I = inertiaAboutCenter + wanted * b2Dot(data.center, data.center);
    body->SetMassData(&data);
}

void WorldImpl::RefilterAll() {
    for (Collider2D* c : colliders)
        if (b2Fixture* f = PhysicsAccess::State(*c)->fixture) f->Refilter();
}

void WorldImpl::Release(Rigidbody2D& rb) {
    if (!members.erase(&rb)) return;
    DestroyBody(rb);
    // Detached last, because DestroyBody still works on the component's state.
    PhysicsAccess::Detach(rb);
}

void WorldImpl::Release(Collider2D& c) {
    if (!members.erase(&c)) return;
    ColliderState& st = *PhysicsAccess::State(c);
    ColliderLink::Remove(*this, c);
    if (st.ignoreCount > 0) {
        // Each half of a key is one collider id: 0x0000000300000007 pairs 3 with 7 and goes when
        // either is released. ignoreCount spares colliders without ignored pairs this scan of the
        // whole set.
        std::erase_if(ignored, [&st](std::uint64_t key) {
            return static_cast<int>(key & 0xffffffffu) == st.id || static_cast<int>(key >> 32) == st.id;
        });
        st.ignoreCount = 0;
    }
    recorder.Drop(&c);
    // Events in the batch hold raw pointers, and the collider can be on either side of one.
    std::erase_if(delivering, [&c](const ContactEvent& e) { return e.a == &c || e.b == &c; });
    PhysicsAccess::Detach(c);
}

}  // namespace eng::detail
