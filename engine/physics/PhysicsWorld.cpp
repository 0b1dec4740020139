/*
 * Drives the Box2D world through the scene's frame. BeginFrame adds the frame time to an
 * accumulator, each FixedStep takes one step from it while moving data from transforms to bodies
 * and back, and LateUpdate uses what remains to place interpolated bodies. Layer rules and ignored
 * pairs are stored here too, and a change to them makes Box2D filter contacts again. Physics
 * components refer back to this world, so the destructor and Forget have to cut those ties.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/Box2DConvert.h"
#include "engine/physics/detail/ColliderLink.h"
#include "engine/physics/detail/ContactDispatcher.h"
#include "engine/physics/detail/PhysicsAccess.h"
#include "engine/physics/detail/TransformSync.h"
#include "engine/physics/detail/WorldImpl.h"

namespace eng {

using detail::PhysicsAccess;

// Physics2D only stores the reference to this world, so it may be handed out before the
// constructor has finished.
PhysicsWorld::PhysicsWorld(Scene& scene)
    : impl_(std::make_unique<detail::WorldImpl>(scene)), queries_(std::make_unique<Physics2D>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    // Components still around (a world removed before its scene) must not reach back.
    for (Rigidbody2D* rb : impl_->bodies) PhysicsAccess::Detach(*rb);
    for (Collider2D* c : impl_->colliders) PhysicsAccess::Detach(*c);
}

PhysicsWorld* PhysicsWorld::Of(const Scene& scene) { return scene.GetSystem<PhysicsWorld>(); }

Vec2 PhysicsWorld::Gravity() const { return detail::FromB2(impl_->world.GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) { impl_->world.SetGravity(detail::ToB2(gravity)); }

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
    return impl_->layers.Collides(layerA, layerB);
}

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    // Leaves early when nothing would change, which spares a refilter of the world.
    if (impl_->layers.Collides(layerA, layerB) == collide) return;
    impl_->layers.SetCollision(layerA, layerB, collide);
    impl_->RefilterAll();
}

const LayerMatrix& PhysicsWorld::Layers() const { return impl_->layers; }

void PhysicsWorld::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    detail::ColliderState* sa = PhysicsAccess::State(a);
    detail::ColliderState* sb = PhysicsAccess::State(b);
    if (&a == &b || !impl_->members.count(&a) || !impl_->members.count(&b)) return;
    std::uint64_t key = detail::ContactRecorder::PairKey(sa->id, sb->id);
    // insert and erase both report whether the set really changed, so repeating the same call ends
    // at the next line without a refilter.
    bool changed = ignore ? impl_->ignored.insert(key).second : impl_->ignored.erase(key) > 0;
    if (!changed) return;
    if (ignore) {
        ++sa->ignoreCount;
        ++sb->ignoreCount;
    }
    // Existing contacts between them are judged again (and end) at the next step.
    if (sa->fixture) sa->fixture->Refilter();
    if (sb->fixture) sb->fixture->Refilter();
}

bool PhysicsWorld::IsIgnoringCollision(const Collider2D& a, const Collider2D& b) const {
    const detail::ColliderState* sa = PhysicsAccess::State(a);
    const detail::ColliderState* sb = PhysicsAccess::State(b);
    return impl_->ignored.count(detail::ContactRecorder::PairKey(sa->id, sb->id)) > 0;
}

Physics2D& PhysicsWorld::Queries() { return *queries_; }

void PhysicsWorld::SyncTransforms() { detail::TransformSync::Pull(*impl_); }

int PhysicsWorld::BodyCount() const {
    int count = 0;
    // Disabled bodies stay in Box2D's list, so they are left out here. The list is walked on each
    // call.
    for (const b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) count += b->IsEnabled() ? 1 : 0;
    return count;
}

int PhysicsWorld::ColliderCount() const { return static_cast<int>(impl_->colliders.size()); }

void PhysicsWorld::BeginFrame() {
    // Mirrors the scene's fixed-step accumulator, for the interpolation fraction.
    impl_->accumulator += impl_->scene.time.deltaTime;
}

void PhysicsWorld::FixedStep(float dt) {
    detail::WorldImpl& w = *impl_;
    // The floor at 0 keeps rounding, or a step taken without matching frame time, from making the
    // fraction negative.
    w.accumulator = std::max(0.0, w.accumulator - dt);
    // The order matters: Pull has to come before Step so that moved objects collide at their new
    // places, and Push after it so that transforms show the result. Callbacks come last because
    // Box2D locks its world during Step, when bodies and fixtures can't be created or destroyed.
    detail::TransformSync::Pull(w);
    detail::TransformSync::BeginStep(w, dt);
    w.world.Step(dt, velocityIterations, positionIterations);
    detail::TransformSync::Push(w);
    w.kinematic.Run(w);
    detail::ContactDispatcher::Deliver(w);
}

void PhysicsWorld::LateUpdate() {
    float step = impl_->scene.time.fixedDeltaTime;
    // Guards the division below against a zero step.
    if (step <= 0) return;
    // Never more than one step behind (a frame that hit the catch-up cap drops the rest).
    impl_->accumulator = std::min<double>(impl_->accumulator, step);
    // With a step of 0.02, a frame of 0.025 starting from an empty accumulator runs one step and
    // leaves 0.005, so the fraction is 0.25. The cap above keeps it at 1 or less.
    detail::TransformSync::Interpolate(*impl_, static_cast<float>(impl_->accumulator / step));
}

void PhysicsWorld::Forget(const void* gone) {
    // Objects that were never registered here end at this lookup, before the linear searches.
    if (!impl_->members.count(gone)) return;
    // Only physics components are members; find which kind without touching freed memory.
    for (Rigidbody2D* rb : impl_->bodies)
        if (rb == gone) return impl_->Release(*rb);
    for (Collider2D* c : impl_->colliders)
        if (c == gone) return impl_->Release(*c);
    // A collider out of the world: only its undelivered exits are left to drop.
    impl_->members.erase(gone);
    impl_->recorder.Drop(gone);
}

}  // namespace eng
