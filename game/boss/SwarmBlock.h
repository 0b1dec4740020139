#pragma once
// One swarm block: a small enemy ship that leaves a point of the board, flies a loop to one
// side and then dives at the paddle, turning after it and shooting while the paddle is in its
// line of fire. Its path is rebuilt from six key points every frame, so the dive follows the
// paddle as it moves. It dies on the paddle (which it hurts), on the shield, on a ball (not a
// tennis ball), at the border below the paddle, and when a weapon or a blast bursts it.
//
// The swarm manager pools the blocks: a block is in use while its object is switched on.
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionListener.h"
#include "game/boss/SwarmType.h"
#include "game/core/GM.h"

namespace eng {
class AudioClip;
class CircleCollider2D;
class Object;
class Rigidbody2D;
class Scene;
class SpriteRenderer;
class Transform;
}  // namespace eng
class Simple2DAnimatorController;
class SwarmManager;

class SwarmBlock : public eng::Component, public eng::CollisionListener {
public:
    using Clip = std::shared_ptr<const eng::AudioClip>;
    static constexpr int RamDamage = 2;      // to the paddle it rams
    static constexpr int Score = 13;         // lost when it rams the paddle, won when a ball breaks it
    static constexpr float FacePath = 0.3f;  // share of the flight in which it faces along its loop
    static constexpr int RamTask = 15;       // journal tasks: a block rams the paddle,
    static constexpr int BallTask = 20;      // a ball breaks one

    // --- set on the template ---
    bool canAttack = true;
    Clip toBullet, toDeath;
    SwarmType type = SwarmType::red;
    eng::Object* obj = nullptr;
    const Simple2DAnimatorController* anim = nullptr;   // the body's frames
    const Simple2DAnimatorController* flash = nullptr;  // the glow's, as many as the body's
    eng::SpriteRenderer* body = nullptr;
    eng::SpriteRenderer* hover = nullptr;  // the glow
    eng::Transform* parent = nullptr;
    eng::CircleCollider2D* coll = nullptr;

    // --- run-time ---
    SwarmManager* manager = nullptr;
    eng::Vec2 sPos;
    eng::Transform* ePos = nullptr;
    eng::Vec2 end;
    int inver = 1;
    std::vector<eng::Vec2> spiral;
    std::vector<eng::Vec2> path;
    eng::AnimationCurve curveX, curveY, curveRX, curveRY;
    float time = 0;
    float timeout = 0;
    int ix = 0;
    float timeShot = 0;
    eng::Color color = eng::Color::White();

    // Placed at `start` with scale 0, switched on: the flight starts.
    void Launch(SwarmManager& owner, eng::Vec2 start, eng::Transform* target, int side);
    void MyUpdate();
    // Burst by a weapon, a blast or the boss's death; the burst rides on `parentTransform`.
    void RemoveSwarm(eng::Transform* parentTransform);
    bool InUse() const;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // An inactive block on `layer` tagged "Swarm": a kinematic body with a trigger, the body
    // sprite and its glow under the root. Sprites point along +x, the way it flies and fires.
    static SwarmBlock* Build(eng::Scene& scene, int layer, float radius, int bodyOrder, int glowOrder);
    static SwarmBlock* Instantiate(const SwarmBlock& original);

private:
    void BuildPath();
    void Fly(float dt);
    void Animate(float dt);
    void Shoot(float dt);
    void Burst(eng::Transform* attachTo, eng::Vec2 at) const;
    void PlayClip(const Clip& clip) const;
    void Remove();

    GM::SmoothLineScratch smooth_;
};
