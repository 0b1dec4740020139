#pragma once
// One ball of the pool. It flies at the game speed, bounces through the physics engine and
// applies the game's rules on every new contact: the paddle redirect, damage to blocks and
// items, freezing and burning in the ice and fire modes, the border flicker. It also carries
// the looks of its modes, its size animation and its death animation.
//
// The ball manager calls MyUpdate on every ball in use, and only while the game is not paused.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionListener.h"

namespace eng {
class CircleCollider2D;
class Object;
class ParticleEmitter;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
class Transform;
}  // namespace eng
class BallManager;
class BlockComp;
class Platform;

class Ball : public eng::Component, public eng::CollisionListener {
public:
    // The ball object's parts, set by the scene builder.
    eng::Rigidbody2D* body = nullptr;
    eng::CircleCollider2D* circle = nullptr;
    eng::TrailRenderer* trail = nullptr;
    eng::ParticleEmitter* particle = nullptr;  // fire and ice sparks
    eng::SpriteRenderer* sprite = nullptr;     // the ball itself
    eng::SpriteRenderer* hover = nullptr;      // the mode overlay
    eng::SpriteRenderer* die = nullptr;        // the death animation
    eng::Transform* parent = nullptr;          // the root: its position is the ball's
    eng::Transform* bodyTR = nullptr;          // the visible body, scaled by the size animation
    eng::Object* obj = nullptr;                // active while the ball is in use

    int counter = 0;   // border contacts in a row
    int blinking = 1;  // 1 fading out, 2 fading in
    int ixDie = 0;
    int ix = 0;
    float timeout = 0;
    float timeoutDie = 0;
    bool fire = false, ice = false, tennis = false;  // requested
    bool fly = false;

    bool animBall = false;
    bool InVortex = false;
    bool Dead = false;
    bool Fire = false, Ice = false, Tennis = false;  // in force (until the overlay has faded)
    bool Blink = false;

    void Init();
    void StartBall(eng::Vec2 direction, Ball* ball = nullptr);
    void SetFire(bool val);
    void SetIce(bool val);
    void SetTennis(bool val);
    void SetBlink(bool val, bool reset);
    void ResetIceFire();
    void Die();
    void Clear();
    void CounterReset();
    void MyUpdate();
    static float HitFactor(eng::Vec2 ballPos, eng::Vec2 racketPos, float racketWidth);
    eng::Color SetColor(eng::Color c, float v, float t) const;

    // Damage a contact deals by the modes in force.
    int Damage() const;
    eng::Vec2 Position() const;

    void OnDisable() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    eng::Routine Launch(eng::Vec2 velocityDirection);
    void SwitchMode(bool toFire);
    void ResizeStep(float dt);
    void TennisStep(float dt);
    void FireIceStep();
    void DeathStep();
    void KeepSpeed();
    void BlinkStep(float dt);
    void EscapeCheck();

    // Contacts, by the other collider's tag.
    void HitPlayer(const eng::Collision2D& c);
    void HitItem(const eng::Collision2D& c);
    void HitBoss(const eng::Collision2D& c);
    void HitPowerField(const eng::Collision2D& c);
    void HitBorder(const eng::Collision2D& c);
    void HitBlock(const eng::Collision2D& c, BlockComp& block);
    void MagnetCatch(Platform& platform, float h);
    void HitEffect(eng::Vec2 point, eng::Transform* attachTo);
    void Play(int which) const;
    float Dt() const;
};
