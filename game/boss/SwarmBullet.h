#pragma once
// A swarm block's shot: a small bolt that flies straight along the way the block faced when it
// fired. It hurts the paddle it meets (1 point, 1 score), flashes the player's shield and is
// gone at the border. The swarm manager keeps the shots in a pool that is filled up front, so
// a diving block that fires allocates nothing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionListener.h"

namespace eng {
class AudioClip;
class CircleCollider2D;
class Object;
class Rigidbody2D;
class Scene;
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace eng
class SwarmManager;

class SwarmBullet : public eng::Component, public eng::CollisionListener {
public:
    static constexpr int Damage = 1;

    std::shared_ptr<const eng::AudioClip> clip;  // the hit sound
    float scale = 0.5f;                          // of its burst
    eng::Transform* parent = nullptr;
    eng::Rigidbody2D* body = nullptr;
    eng::CircleCollider2D* coll = nullptr;
    eng::SpriteRenderer* sprite = nullptr;
    SwarmManager* manager = nullptr;

    // Off at `pos`, its right axis turned to `rotation` degrees, at `speed` along it.
    void Fire(eng::Vec2 pos, float rotation, float speed);
    // Back to the pool.
    void Destroy();
    bool Flying() const;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // An inactive shot on `layer` (dynamic without gravity, so it meets the kinematic paddle).
    static SwarmBullet* Build(eng::Scene& scene, int layer, const eng::Sprite* look, int sortingOrder);
    static SwarmBullet* Instantiate(const SwarmBullet& original);

private:
    void Burst(eng::Transform* attachTo, eng::Vec2 at) const;
};
