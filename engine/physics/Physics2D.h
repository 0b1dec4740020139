#pragma once
// Queries against the scene's colliders. They see triggers and the colliders they start in,
// never colliders of inactive objects. Each list form fills a caller's vector (cleared
// first, its capacity reused) or a fixed buffer (returns how many it wrote), so nothing is
// allocated once the caller's storage has grown.
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

class Collider2D;
class PhysicsWorld;

enum class ExplosionFalloff2D { None, Linear };

class Physics2D {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr std::uint32_t DefaultMask = LayerMask::DefaultRaycastLayers;

    explicit Physics2D(PhysicsWorld& world) : world_(world) {}

    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;

    // Closest hit. A zero direction or zero distance is a point test at the origin.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Infinity,
                         std::uint32_t mask = DefaultMask);
    // Every hit, nearest first.
    int RaycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit2D>& out,
                   std::uint32_t mask = DefaultMask);
    int RaycastAll(Vec2 origin, Vec2 direction, float distance, std::span<RaycastHit2D> out,
                   std::uint32_t mask = DefaultMask);
    RaycastHit2D Linecast(Vec2 start, Vec2 end, std::uint32_t mask = DefaultMask);

    Collider2D* OverlapPoint(Vec2 point, std::uint32_t mask = DefaultMask);
    int OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out, std::uint32_t mask = DefaultMask);
    int OverlapPointAll(Vec2 point, std::span<Collider2D*> out, std::uint32_t mask = DefaultMask);

    // angle in degrees
    Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, std::uint32_t mask = DefaultMask);
    int OverlapBoxAll(Vec2 center, Vec2 size, float angle, std::vector<Collider2D*>& out,
                      std::uint32_t mask = DefaultMask);
    int OverlapBoxAll(Vec2 center, Vec2 size, float angle, std::span<Collider2D*> out,
                      std::uint32_t mask = DefaultMask);

    Collider2D* OverlapCircle(Vec2 center, float radius, std::uint32_t mask = DefaultMask);
    int OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out,
                         std::uint32_t mask = DefaultMask);
    int OverlapCircleAll(Vec2 center, float radius, std::span<Collider2D*> out,
                         std::uint32_t mask = DefaultMask);

    // Pushes every dynamic body with a collider in the circle once, away from the centre (from
    // the centre to the body's position), by force × fall-off (Linear: 1 at the centre, 0 at
    // the radius). Returns the number of bodies pushed.
    int AddExplosionForce(Vec2 center, float radius, float force,
                          ExplosionFalloff2D falloff = ExplosionFalloff2D::Linear,
                          ForceMode2D mode = ForceMode2D::Impulse, std::uint32_t mask = DefaultMask);

private:
    PhysicsWorld& world_;
    std::vector<Collider2D*> scratch_;
    std::vector<Rigidbody2D*> pushed_;
};

}  // namespace eng
