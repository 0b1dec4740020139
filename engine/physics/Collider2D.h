#pragma once
// Base of the 2D colliders. A collider attaches to the nearest Rigidbody2D on its object or
// a parent; without one it is static and moves when its object moves. It exists in the
// physics only while enabled and active: an inactive object's collider is never found.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsMaterial2D.h"

namespace eng {

class PhysicsWorld;
class Rigidbody2D;
namespace detail {
struct ColliderState;
struct PhysicsAccess;
}  // namespace detail

enum class ColliderShape2D { Circle, Box };

class Collider2D : public Component {
public:
    ~Collider2D() override;

    virtual ColliderShape2D Shape() const = 0;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // In the object's local space (scaled with it).
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    const PhysicsMaterial2D& Material() const { return material_; }
    void SetMaterial(const PhysicsMaterial2D& material);
    float Density() const { return density_; }  // for bodies with automatic mass
    void SetDensity(float density);

    // True while the collider takes part in the simulation and in queries.
    bool InWorld() const;
    Rigidbody2D* AttachedRigidbody() const;
    // World-space box around the shape; empty at the object's position when not in the world.
    Bounds GetBounds() const;
    bool OverlapPoint(Vec2 worldPoint) const;

protected:
    Collider2D();
    // Subclasses call this when their shape values change.
    void ShapeChanged();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct detail::PhysicsAccess;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<detail::ColliderState> state_;
    Vec2 offset_;
    PhysicsMaterial2D material_;
    float density_ = 1;
    bool isTrigger_ = false;
};

}  // namespace eng
