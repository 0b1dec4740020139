#pragma once
// The fourth boss's stone: grown at a spawn point, it hovers for a while and then flies at the
// paddle in a straight line, faster and faster; or, dropped from above the screen, it falls.
// A stone that meets the paddle hurts it; a ball (not a tennis ball) smashes it. The boss
// manager pools the stones and steps the active ones.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionListener.h"

namespace eng {
class AudioClip;
class Collider2D;
class Object;
class Rigidbody2D;
class Scene;
class SpriteRenderer;
class TrailRenderer;
class Transform;
struct Sprite;
}  // namespace eng
class BossManager;
class Simple2DAnimatorController;

class BossStone : public eng::Component, public eng::CollisionListener {
public:
    using Clip = std::shared_ptr<const eng::AudioClip>;

    std::vector<const eng::Sprite*> spritesBody;
    std::vector<eng::SpriteRenderer*> sprites;
    eng::TrailRenderer* trail = nullptr;
    Clip toDeath, toFly;
    const Simple2DAnimatorController* controller = nullptr;
    eng::Transform* parent = nullptr;
    eng::Transform* bodyTR = nullptr;  // what the growth animation scales
    eng::Object* obj = nullptr;
    eng::Rigidbody2D* body = nullptr;
    eng::SpriteRenderer* glow = nullptr;
    eng::Collider2D* coll = nullptr;
    float timerMin = 1, timerMax = 3;
    float growTime = 0.6f;  // seconds the growth animation takes; it releases the stone at its end
    eng::Color color = eng::Color::White();

    int damage = 2;
    bool Active = false;
    bool IsFall = false;
    BossManager* manager = nullptr;
    bool stop = false;
    bool preStart = false;
    bool get = false;
    float timer = 0;
    float timeout = 0;
    float time = 0;
    eng::Vec2 dir;
    bool growing = false;  // the growth animation is "enabled"
    float grown = 0;

    // The shape every stone shares; the scene makes the template, the pool copies it.
    static BossStone* Build(eng::Scene& scene, int layer);
    static BossStone* Instantiate(const BossStone& original);

    void Init(eng::Vec2 pos);
    void MyUpdate();
    void GetStart();
    void RemoveStone(bool newGame);
    void RemoveStone();
    void Remove();
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    void Burst();
    void Grow();
};
