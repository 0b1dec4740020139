#pragma once
// A turret's bullet. A gun turret's flies on its own and hurts the paddle it meets; a
// generator's has no velocity and no collider and is carried to its target by its turret.
// Pooled by the game manager: the pool grows on demand and never shrinks.
#include "engine/core/Component.h"
#include "engine/physics/CollisionListener.h"

namespace eng {
class CircleCollider2D;
class Collider2D;
class Object;
class Rigidbody2D;
class Scene;
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace eng

class TurelBullet : public eng::Component, public eng::CollisionListener {
public:
    const eng::Sprite* vortex = nullptr;  // a generator's bullet
    const eng::Sprite* turel = nullptr;   // a gun's bullet
    eng::SpriteRenderer* spriteRenderer = nullptr;
    eng::Object* obj = nullptr;
    eng::CircleCollider2D* coll = nullptr;
    eng::Transform* parent = nullptr;
    eng::Rigidbody2D* body = nullptr;
    bool IsVortex = false;
    int damage = 1;
    bool bossCallback = false;  // a hit on the paddle is told to the boss manager

    // Velocity along its right axis times `speed`; its look and collider by kind.
    void Init(float speed);
    void Clear();
    bool Flying() const;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    static TurelBullet* Build(eng::Scene& scene, int layer);
    static TurelBullet* Instantiate(const TurelBullet& original);

private:
    void HitPlayer(eng::Collider2D& paddle);
    void HitDefence();
};
