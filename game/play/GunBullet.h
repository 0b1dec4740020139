#pragma once
// A bullet of the paddle's twin guns: flies straight up and acts on the first thing its trigger
// meets: it damages blocks (steel too; 100 to a frozen one) and items, shoots down rockets, and
// is gone at the border. Bullets are pooled on the paddle (ProjectilePool): a spent bullet
// switches off and waits for the next volley.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionListener.h"

namespace eng {
class CircleCollider2D;
class Rigidbody2D;
class Scene;
class SpriteRenderer;
struct Sprite;
}  // namespace eng

class GunBullet : public eng::Component, public eng::CollisionListener {
public:
    static constexpr int ShotDownScore = 21;
    static constexpr int FrozenDamage = 100;

    eng::Rigidbody2D* body = nullptr;
    eng::CircleCollider2D* coll = nullptr;
    eng::SpriteRenderer* sprite = nullptr;

    // Switched on at `pos`, flying at `velocity`.
    void Fire(eng::Vec2 pos, eng::Vec2 velocity);
    // Spent: switched off for the next shot.
    void Destroy();

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // A bullet object on `layer`, inactive, with a gravity-free dynamic body, a trigger and `look`.
    static GunBullet* Build(eng::Scene& scene, int layer, const eng::Sprite* look, int sortingOrder);
    static GunBullet* Instantiate(const GunBullet& original);

private:
    void HitEffect(eng::Vec2 towards, unsigned mask, eng::Vec2 fallback);
};
