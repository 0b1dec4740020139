#pragma once
// A radioactive blob: falls straight down from a dripping block (or a boss), splashes on a
// block or item under it, and is gone at the border. Pooled by the game manager.
#include "engine/core/Component.h"
#include "engine/physics/CollisionListener.h"

namespace eng {
class BoxCollider2D;
class CircleCollider2D;
class Object;
class Rigidbody2D;
class Scene;
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace eng
class Simple2DAnimatorController;

class BulletRadioactiv : public eng::Component, public eng::CollisionListener {
public:
    eng::Object* obj = nullptr;
    eng::Transform* parent = nullptr;
    const eng::Sprite* sprite = nullptr;  // the falling look
    eng::SpriteRenderer* blob = nullptr;
    const Simple2DAnimatorController* controller = nullptr;  // the splash
    eng::CircleCollider2D* collBody = nullptr;
    eng::Rigidbody2D* body = nullptr;
    float speed = 5;
    float timeout = 0;
    int ix = 0;
    float inScale = -1;  // target scale; -1 for none
    bool ignoreBlock = false;
    // Layer masks of the surfaces a blob sits on (the manager's blockMask and itemMask).
    unsigned blockMask = 0, itemMask = 0;

    void Init();
    void Clear();
    void MyUpdate();
    bool Falling() const;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // A blob object on `layer`, inactive, with a kinematic body and a trigger.
    static BulletRadioactiv* Build(eng::Scene& scene, int layer);
    // A new blob like `original` (its looks, speed and masks).
    static BulletRadioactiv* Instantiate(const BulletRadioactiv& original);

private:
    void Splash(unsigned surfaceMask);
    // The paddle under the blob takes its damage; false when the paddle is not below.
    bool HitPlayer();
    // The shield flashes and the blob is gone.
    void HitDefence();
};
