/*
 * Bends a ball off course as it enters a circular trigger, and plays a splash at the rim on entry
 * and exit. Both handlers share the radius helper and the splash, which reads the effect pool's
 * two gum animations; leaving does not touch the velocity.
 */
#include "game/boss/BossCocon.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameParam.h"
#include "game/play/Ball.h"
#include "game/play/EffectPool.h"

namespace {

// The collider's radius is local: radius 1.5 under an x scale of 2 gives 3 world units.
float Radius(const eng::CircleCollider2D& c) { return c.Radius() * c.GetTransform().LossyScale().x; }

}  // namespace

void BossCocon::Splash(const eng::Collider2D& ball, bool in) const {
    EffectPool* pool = EffectPool::use;
    const Simple2DAnimatorController* anim = pool ? (in ? pool->gumIN : pool->gumOUT) : nullptr;
    if (!anim || !parent || !circle) return;
    const eng::Vec2 centre = parent->Position();
    const eng::Vec2 n = (ball.GetTransform().Position() - centre).Normalized();
    EffectPool::Settings s;
    s.pos = centre + n * Radius(*circle);
    s.anim = anim;
    s.rotation = std::atan2(n.y, n.x) * eng::Rad2Deg;
    s.scale = 1;
    pool->SetControllerGlobalAlphaAdd(s);
}

void BossCocon::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.GetObject().CompareTag("Ball") || !parent || !circle) return;
    Ball* ball = other.GetObject().GetComponentInParent<Ball>();
    if (!ball || !ball->body) return;
    // Only a ball that comes in from outside breaks the surface.
    const float d = (ball->parent->Position() - parent->Position()).Length();
    if (d > Radius(*circle)) Splash(other, true);
    const eng::Vec2 v = ball->body->Velocity();
    // For v = (0, 10) this gives p = (1, 0); with s = 2 the sum (2, 10) heads about 11 degrees off
    // the old course.
    const eng::Vec2 p = eng::Vec2{v.y, -v.x}.Normalized();  // v x the view axis: across the flight
    const float s = GetScene().random.Range(-GameParam::speed, GameParam::speed);
    ball->body->SetVelocity((v + p * s).Normalized());
}

void BossCocon::OnTriggerExit2D(eng::Collider2D& other) {
    if (other.GetObject().CompareTag("Ball")) Splash(other, false);
}
