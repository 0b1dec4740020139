#pragma once
// One decoy of the ninth boss's clone phase. It fades in on a marked cell, waits, charges its
// one shot at the paddle (a glow grows at its muzzle: the warning), fires and leaves. A ball
// that passes through it makes it leave at once; a ball that catches it while it charges
// breaks the whole trick: every clone leaves, this one flashes and the phase ends early.
//
// The clone's states ("in", "Shot", "OUT") are short routines that call the named operations at
// their marked moments: Ready at the end of "in", AnimShot and ShotEnd in "Shot", Complete at the
// end of "OUT", ToKill when a ball catches it charging.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionListener.h"

namespace eng {
class AudioClip;
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace eng
class BossManager;
class TurelBullet;

class BossClone : public eng::Component, public eng::CollisionListener {
public:
    using Clip = std::shared_ptr<const eng::AudioClip>;

    // --- set on the component ---
    float rateOfFireMin = 1.5f, rateOfFireMax = 2.5f;
    eng::Color color{1, 0, 0, 1};  // its flash
    Clip clip;                     // hit, or breaking the trick
    eng::Transform* parent = nullptr;
    std::vector<eng::Collider2D*> coll;
    std::vector<Clip> clips;  // clips[0]: its shot
    std::vector<eng::SpriteRenderer*> toGlow;
    std::vector<eng::SpriteRenderer*> body;   // what fades in and out
    eng::SpriteRenderer* charge = nullptr;    // the glow at the muzzle before the shot
    std::vector<eng::Transform*> transforms;  // transforms[0]: its muzzle
    std::vector<BossClone*> clones;           // the other clones of the same boss
    BossManager* manager = nullptr;
    float inTime = 0.35f;     // seconds of "in"
    float chargeTime = 0.6f;  // seconds from the start of "Shot" to the bullet
    float afterShot = 0.25f;  // seconds from the bullet to the end of "Shot"
    float outTime = 0.4f;     // seconds of "OUT"

    // --- run-time ---
    bool Active = false;
    bool complete = false;
    bool isLock = false;
    bool stop = true;
    bool canShot = false;
    bool charging = false;  // inside "Shot", before the bullet
    float rateTimeout = 0, rateOfFire = 2;
    float flash = 0;
    eng::Vec2 target;
    TurelBullet* bullet = nullptr;

    void Setup(eng::Vec2 pos);
    void GetStart();
    void MyUpdate();
    void Shot();
    void Die();
    // The events of its states.
    void Ready();
    void AnimShot();
    void ShotEnd();
    void Complete();
    void ToKill();

    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    void ApplyFlash();
    void SetAlpha(float a);
    eng::Routine InState();
    eng::Routine ShotState();
    eng::Routine OutState();
    eng::RoutineId state_ = 0;
};
