#pragma once
// A vortex of a vortex generator: it grows in at a free spot of the board, swallows the first
// ball that touches it, draws it to its centre while shrinking it to nothing, collapses, and at
// the collapse's marked frame spits the ball out in another free cell (or above the paddle).
// Its turret steps it; a vortex that is not needed any more shrinks away.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionListener.h"

namespace eng {
class AudioClip;
class CircleCollider2D;
class Object;
class Scene;
class SpriteRenderer;
class Transform;
}  // namespace eng
class Ball;
class Simple2DAnimatorController;
class Turel;

class Vortex : public eng::Component, public eng::CollisionListener {
public:
    Turel* turel = nullptr;
    std::shared_ptr<const eng::AudioClip> inClip, outClip;
    float ballOut = 5;    // speed a caught ball is drawn to the centre, units per second
    float vorteFade = 3;  // growth and shrink speed, scale per second
    eng::CircleCollider2D* coll = nullptr;
    eng::Object* obj = nullptr;
    eng::Transform* parent = nullptr;
    eng::SpriteRenderer* spriteRenderer = nullptr;
    const Simple2DAnimatorController* controller = nullptr;  // the looping swirl
    const Simple2DAnimatorController* dead = nullptr;        // collapse
    const Simple2DAnimatorController* born = nullptr;        // birth
    const Simple2DAnimatorController* drop = nullptr;        // exit flash
    float t = 0;
    float scale = 0;  // the caught ball's starting distance
    int i = 0;
    Ball* current = nullptr;
    eng::Vec2 size;  // the caught ball's starting body scale
    bool getIN = false;
    bool Die = false;

    void Setup(eng::Vec2 position);
    void Dead();
    void Clear();
    // Lets the held ball go: at a free cell, or one unit above the paddle's respawn point.
    void Drop();
    void MyUpdate();
    bool Open() const;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    static Vortex* Build(eng::Scene& scene, int layer, float radius);
    static Vortex* Instantiate(const Vortex& original);

private:
    void Swirl(float dt);
    void Shrink(float dt);
    void Effect(const Simple2DAnimatorController* anim, eng::Vec2 at, float effectScale,
                std::function<void()> action = nullptr) const;
    bool collapsing_ = false;  // the collapse effect of a held ball has been started
};
