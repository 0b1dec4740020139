/*
 * Ties a collider component's life to the physics world of its scene. Awake finds the world, takes
 * an id and joins its members; enabling and disabling go through ColliderLink, and OnDestroy
 * releases the collider. Setters store their value first and then pass the change to the world if
 * there is one, so they also work before Awake. The queries read the Box2D fixture and have an
 * answer ready for when there is none.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/detail/Box2DConvert.h"
#include "engine/physics/detail/ColliderLink.h"
#include "engine/physics/detail/PhysicsAccess.h"
#include "engine/physics/detail/WorldImpl.h"

namespace eng {

using detail::ColliderLink;
using detail::PhysicsAccess;

Collider2D::Collider2D() : state_(std::make_unique<detail::ColliderState>()) {}

// Defined here because the header only forward-declares ColliderState, and unique_ptr needs the
// full type to delete it.
Collider2D::~Collider2D() = default;

void Collider2D::Awake() {
    world_ = PhysicsWorld::Of(GetScene());
    if (!world_) {
        // From here on `world_` stays null, which turns the other life-cycle hooks and the
        // setters' updates into no-ops.
        Log::Error("Collider2D on '" + GetObject().name +
                   "': the scene has no PhysicsWorld; nothing will touch it");
        return;
    }
    detail::WorldImpl& impl = PhysicsAccess::Impl(*world_);
    // The counter belongs to the world, so ids tell colliders apart within one world only.
    state_->id = impl.nextColliderId++;
    impl.members.insert(this);
}

void Collider2D::OnEnable() {
    if (world_) ColliderLink::Add(PhysicsAccess::Impl(*world_), *this);
}

void Collider2D::OnDisable() {
    if (world_) ColliderLink::Remove(PhysicsAccess::Impl(*world_), *this);
}

void Collider2D::OnDestroy() {
    if (world_) PhysicsAccess::Impl(*world_).Release(*this);
}

void Collider2D::ShapeChanged() {
    if (world_) ColliderLink::Reshape(PhysicsAccess::Impl(*world_), *this);
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (world_) ColliderLink::ApplySurface(PhysicsAccess::Impl(*world_), *this);
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    // Unlike the trigger flag and the offset, the material is not compared first, so setting an
    // equal one still reapplies the surface.
    material_ = material;
    if (world_) ColliderLink::ApplySurface(PhysicsAccess::Impl(*world_), *this);
}

void Collider2D::SetDensity(float density) {
    // Negative densities become 0.
    density_ = std::max(density, 0.0f);
    if (world_) ColliderLink::ApplySurface(PhysicsAccess::Impl(*world_), *this);
}

bool Collider2D::InWorld() const { return state_->fixture != nullptr; }

// The stored body counts only while a fixture exists.
Rigidbody2D* Collider2D::AttachedRigidbody() const { return state_->fixture ? state_->attached : nullptr; }

// The second part of the result is half the box's size, which is why a circle gives its radius for
// both axes.
Bounds Collider2D::GetBounds() const {
    const b2Fixture* f = state_->fixture;
    if (!f) return {GetTransform().Position(), {}};
    const b2Transform& xf = f->GetBody()->GetTransform();
    const b2Shape* shape = f->GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
        auto* circle = static_cast<const b2CircleShape*>(shape);
        return {detail::FromB2(b2Mul(xf, circle->m_p)), {circle->m_radius, circle->m_radius}};
    }
    // The polygon's own corners, without Box2D's contact skin.
    auto* poly = static_cast<const b2PolygonShape*>(shape);
    // Starting from the extreme values makes the first corner replace both. Corners spanning (1,
    // 2) to (5, 4) end as centre (3, 3) and half size (2, 1).
    b2Vec2 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    b2Vec2 hi = -lo;
    for (int i = 0; i < poly->m_count; ++i) {
        b2Vec2 p = b2Mul(xf, poly->m_vertices[i]);
        lo = b2Min(lo, p);
        hi = b2Max(hi, p);
    }
    return {detail::FromB2(0.5f * (lo + hi)), detail::FromB2(0.5f * (hi - lo))};
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    return state_->fixture && state_->fixture->TestPoint(detail::ToB2(worldPoint));
}

}  // namespace eng
