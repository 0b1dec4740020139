#pragma once
// A boss's rocket or plasma shot. The boss fight launches it (Init) and steps it every frame
// (MyUpdate); it speeds up along its flight curve and homes in on the paddle while above it.
// It explodes on the paddle, the player's shield or a ball (a tennis ball lets it fly on) and
// is gone at the border; the paddle's laser and gun bullets shoot it down (RemoveRocket()).
// Rockets are pooled (ProjectilePool): a stopped one switches itself off on its next step.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionListener.h"

namespace eng {
struct Sprite;
class AudioClip;
class CircleCollider2D;
class Object;
class Rigidbody2D;
class Scene;
class SpriteRenderer;
class Transform;
}  // namespace eng
class Simple2DAnimatorController;
struct RocketFlight;

class Rocket : public eng::Component, public eng::CollisionListener {
public:
    static constexpr int HitScore = 13;  // a rocket on the paddle costs this, one shot down earns it

    bool isRocket = true;
    bool isPlasma = false;
    float blinkTimer = 5;
    float blinkSpeed = 15;
    std::shared_ptr<const eng::AudioClip> toDeath, toFly;
    const Simple2DAnimatorController* controller = nullptr;  // the explosion
    eng::Transform* parent = nullptr;
    eng::Transform* face = nullptr;  // the tip
    eng::Object* obj = nullptr;
    eng::SpriteRenderer* blinks = nullptr;      // the lamp; none for a plasma shot
    std::vector<eng::SpriteRenderer*> sprites;  // hidden on removal
    eng::CircleCollider2D* coll = nullptr;
    float time = 0;  // flight progress 0..1
    float blinkTimeout = 0, blinkTime = 0;
    float speed = 0;
    eng::Color colorBlink = eng::Color::White();

    // Filled by the launcher before Init.
    const RocketFlight* manager = nullptr;
    eng::Transform* sPos = nullptr;  // the launch point: position and orientation
    int damage = 1;
    float muzzle = 1;  // scale of the explosion
    bool Active = false;
    bool preStart = false;
    bool stop = false;

    void Init(float s);
    void MyUpdate();
    // Removal by the launcher: `newGame` destroys the object at once, else it explodes silently.
    void RemoveRocket(bool newGame);
    // Shot down by the paddle's laser or a gun bullet: explodes with its sound.
    void RemoveRocket();
    // Sprites hidden, collider off; the next step switches the object off.
    void Remove();

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // How a template is drawn: a body along +x, an optional lamp, the tip ahead of the centre.
    struct Look {
        const eng::Sprite* body = nullptr;
        const eng::Sprite* lamp = nullptr;
        eng::Vec2 lampOffset;
        float faceOffset = 0.3f;  // the tip's distance ahead of the centre
        float radius = 0.12f;     // the trigger
        int sortingOrder = 0, lampOrder = 0;
    };
    Look look;

    // A rocket object on `layer`, tagged "Rocket", inactive, with a kinematic body and a trigger.
    static Rocket* Build(eng::Scene& scene, int layer, const Look& look);
    // An inactive copy of `original`: its looks, sounds, tuning and children.
    static Rocket* Instantiate(const Rocket& original);

private:
    void Explode(eng::Transform* attachTo, bool withSound);
    void LampStep(float dt);
    void Homing(float dt);
};
