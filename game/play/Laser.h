#pragma once
// A continuous beam: the paddle's laser (the Laser boost) or a boss's laser that hurts the
// paddle (isEnemy). Firing grows the muzzle flash, then the beam, which is cast as one ray per
// frame along `direction`'s right axis and stretched to the first thing it meets; every
// `rateOfFire` seconds it deals `damage` there. When the firing time is up the beam shrinks,
// a fade-out beam plays once and the laser goes idle. Its host calls MyUpdate from its own step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace eng {
class AudioSource;
class SpriteRenderer;
class Transform;
}  // namespace eng
class Simple2DAnimatorController;

class Laser : public eng::Component {
public:
    bool isEnemy = false;
    eng::Transform* direction = nullptr;     // the beam points along its right axis
    eng::AudioSource* audioLaser = nullptr;  // looping
    int damage = 3;
    float muzzleZoom = 1;  // scale per second
    float zoom = 1;        // scale per second
    float rateOfFire = 0.25f;
    unsigned layerMask = 0;
    const Simple2DAnimatorController* muzzleController = nullptr;
    const Simple2DAnimatorController* controller = nullptr;
    const Simple2DAnimatorController* contactController = nullptr;
    const Simple2DAnimatorController* outController = nullptr;  // one-shot
    eng::SpriteRenderer* muzzle = nullptr;
    // The beam: `beam` carries its growth (scale x from 0 to 1), `body` the sprite stretched
    // along its height from the muzzle to what it hits; `spriteOut` is the fade-out beam.
    eng::Transform* beam = nullptr;
    eng::SpriteRenderer* body = nullptr;
    eng::SpriteRenderer* contact = nullptr;
    eng::SpriteRenderer* spriteOut = nullptr;
    float t1 = 0, t2 = 0, t3 = 0, t4 = 0;
    float timeout = 0;
    float timer = 0;
    int i1 = 0, i2 = 0, i3 = 0, i4 = 0;
    bool getOUT = false;
    bool inHit = false;
    bool IsActive = false;

    // Fires (or goes on firing) for `t` more seconds.
    void Active(float t);
    void MyUpdate();
    // Stops at once, without the fade-out.
    void Clear();

    // The contact point of the last cast (valid while the beam reaches something).
    eng::Vec2 ContactPoint() const { return lastHit_; }

private:
    void DoLaser(float dt);
    void DoLaserOut(float dt);
    eng::RaycastHit2D Cast();
    void Stretch(eng::Vec2 to);
    void Contact(const eng::RaycastHit2D& hit);
    void Tick(const eng::RaycastHit2D& hit);
    static void Show(eng::SpriteRenderer* s, const Simple2DAnimatorController* c, int frame);
    eng::Vec2 lastHit_;
};
