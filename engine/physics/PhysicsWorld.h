#pragma once
// The 2D physics of the scene, added as a system before any object gets a body or collider:
//
//   auto& physics = scene.AddSystem<eng::PhysicsWorld>(scene);
//
// Each fixed step (scaled time; none while the time scale is 0):
//   1. transforms moved by game code since the last step teleport their bodies and colliders
//   2. the simulation advances (8 velocity, 3 position iterations; continuous for bullets)
//   3. dynamic and kinematic bodies write their placement back to their transforms
//   4. contacts between static and kinematic bodies are found (triggers, full kinematic contacts)
//   5. the enter and exit callbacks of the step are delivered (now anything may change)
// In LateUpdate interpolated bodies get their drawn offset between the last two steps.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/LayerMatrix.h"

namespace eng {

class Scene;
class Collider2D;
class Physics2D;
namespace detail {
class WorldImpl;
struct PhysicsAccess;
}  // namespace detail

class PhysicsWorld : public System {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The scene's physics, or none.
    static PhysicsWorld* Of(const Scene& scene);

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    // The collision matrix between layers; changes apply to existing contacts at the next step.
    bool GetLayerCollision(int layerA, int layerB) const;
    void SetLayerCollision(int layerA, int layerB, bool collide);
    const LayerMatrix& Layers() const;

    // For as long as both colliders live (no collisions, no triggers between them).
    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    bool IsIgnoringCollision(const Collider2D& a, const Collider2D& b) const;

    // Ray, line and overlap queries and the explosion push.
    Physics2D& Queries();

    // Queries bring the physics up to date with moved transforms first, unless switched off.
    bool autoSyncTransforms = true;
    void SyncTransforms();

    int velocityIterations = 8;
    int positionIterations = 3;

    int BodyCount() const;      // simulated bodies, including the colliders' own static ones
    int ColliderCount() const;  // colliders in the world

    void BeginFrame() override;
    void FixedStep(float dt) override;
    void LateUpdate() override;
    void Forget(const void* gone) override;

private:
    friend struct detail::PhysicsAccess;
    std::unique_ptr<detail::WorldImpl> impl_;
    std::unique_ptr<Physics2D> queries_;
};

}  // namespace eng
