/*
 * Carries a pooled ball from launch through flight and death until its object is switched off,
 * which clears it for reuse. Lowercase mode flags are requests and capitalised ones are in force:
 * switching a mode on sets both, while switching it off drops only the request, and the per-frame
 * steps end the mode once the overlay's alpha reaches zero. Fire, ice and tennis share that one
 * overlay, so starting one of them cancels the others. MyUpdate runs the looks first, then either
 * the death animation or the flight steps.
 */
#include "game/play/Ball.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/play/BallManager.h"
#include "game/play/Platform.h"
#include "game/play/Simple2DAnimatorController.h"

namespace {

constexpr float SparksPerAlpha = 250;  // emission rate of the sparks at full overlay
const eng::Color ClearWhite{1, 1, 1, 0};

}  // namespace

float Ball::Dt() const { return GetScene().time.deltaTime; }

eng::Vec2 Ball::Position() const { return parent->Position(); }

// Goes by the modes in force, so a ball whose fire was just switched off still deals 3 until the
// overlay has faded.
int Ball::Damage() const { return Tennis ? 0 : (Fire ? 3 : 1); }

float Ball::HitFactor(eng::Vec2 ballPos, eng::Vec2 racketPos, float racketWidth) {
    // A broken paddle's box is switched off and has no width; a ball whose contact with it was
    // already on its way in that step goes straight up rather than off at a NaN velocity.
    if (racketWidth <= 0) return 0;
    // The offset from the centre as a share of half the width: 0.5 to the right on a paddle 2 wide
    // gives 0.5 / 2 * 2 = 0.5, and the very end gives 1.
    return (ballPos.x - racketPos.x) / racketWidth * 2;
}

// Only the alpha moves, towards v at t per second; the colour channels are kept.
eng::Color Ball::SetColor(eng::Color c, float v, float t) const {
    c.a = eng::math::MoveTowards(c.a, v, t * Dt());
    return c;
}

void Ball::Init() {
    die->sprite = nullptr;
    particle->GetObject().SetActive(false);
    hover->color = ClearWhite;
    particle->rateOverTime = 0;
}

void Ball::StartBall(eng::Vec2 direction, Ball* ball) {
    sprite->color = eng::Color::White();
    counter = 0;
    StartRoutine(Launch(direction));
    if (!ball) return;
    // The source's modes in force are copied, so one still fading out there starts here as a full
    // request.
    if (ball->Ice) SetIce(true);
    if (ball->Fire) SetFire(true);
    if (ball->Tennis) SetTennis(true);
    // Clear leaves a ball at the first scale, so it has to be animated to the current one.
    if (BallManager::use && BallManager::use->scaleID == 1) animBall = true;
}

eng::Routine Ball::Launch(eng::Vec2 velocityDirection) {
    // Die raises the drag and a reused ball must not keep it.
    body->SetLinearDrag(0);
    body->SetGravityScale(0);
    trail->Clear();
    // The velocity is given after this frame's contacts and steering are done.
    co_await eng::EndOfFrame();
    fly = true;
    body->SetVelocity(velocityDirection * GameParam::speed);
}

// --- modes ---

void Ball::SwitchMode(bool toFire) {
    particle->rateOverTime = 0;
    if (toFire) {
        // Both flags of the opposite mode go at once, without a fade. The overlay's alpha is left
        // alone, so a change from full fire to ice shows the new sprite at the same strength.
        Ice = ice = false;
    } else {
        Fire = fire = false;
    }
    Tennis = tennis = false;
    particle->GetObject().SetActive(true);
    particle->Play();
    const BallManager* m = BallManager::use;
    if (toFire) {
        Fire = fire = true;
        if (m) particle->colorOverLifetime = m->gradientFire;
        if (m) hover->sprite = m->fire;
    } else {
        Ice = ice = true;
        if (m) particle->colorOverLifetime = m->gradientIce;
        if (m) hover->sprite = m->ice;
    }
}

void Ball::SetFire(bool val) {
    if (val)
        SwitchMode(true);
    else
        fire = false;
}

void Ball::SetIce(bool val) {
    if (val)
        SwitchMode(false);
    else
        ice = false;
}

void Ball::SetTennis(bool val) {
    if (!val) {
        tennis = false;
        return;
    }
    particle->rateOverTime = 0;
    Fire = fire = Ice = ice = false;
    ix = 0;
    timeout = 0;
    Tennis = tennis = true;
    const BallManager* m = BallManager::use;
    const Simple2DAnimatorDataList* clip = m && m->tennis ? m->tennis->First() : nullptr;
    if (clip && !clip->sprites.empty()) hover->sprite = clip->sprites[0];
}

void Ball::SetBlink(bool val, bool reset) {
    Blink = val;
    trail->SetEnabled(!val);
    // Only the requests are dropped: the overlay fades out over the next frames, and tennis is
    // untouched.
    if (reset) fire = ice = false;
}

void Ball::ResetIceFire() { tennis = fire = ice = false; }

void Ball::CounterReset() {
    body->SetGravityScale(0);
    counter = 0;
}

// --- death and reset ---

void Ball::Die() {
    fly = false;
    Blink = false;
    InVortex = false;
    parent->SetParent(nullptr);
    particle->Stop();
    trail->emitting = false;
    Dead = true;
    // KeepSpeed is not reached while Dead is set, so the drag can slow the ball during its death
    // animation.
    body->SetLinearDrag(5);
    ResetIceFire();
}

void Ball::DeathStep() {
    const BallManager* m = BallManager::use;
    const Simple2DAnimatorDataList* clip = m && m->dead ? m->dead->First() : nullptr;
    if (!clip || clip->sprites.empty()) {
        obj->SetActive(false);
        // Clear, run by the switch-off above, does not touch Dead, so it is reset here.
        Dead = false;
        body->SetLinearDrag(0);
        return;
    }
    // The death plays on real time: it finishes even if the game is slowed down.
    clip->Tick(timeoutDie, ixDie, GetScene().time.unscaledDeltaTime);
    // Tested before the sprite is looked up, since the tick may have moved the index past the last
    // frame.
    if (ixDie > clip->LastFrame()) {
        timeoutDie = 0;
        ixDie = 0;
        obj->SetActive(false);  // clears the ball
        Dead = false;
        body->SetLinearDrag(0);
        return;
    }
    die->sprite = clip->sprites[ixDie];
    bool vanished = false;
    // Looks back over all frames so far: with frame 3 marked, the ball is still hidden at frame 5,
    // even if frame 3 itself was skipped.
    for (int f = 0; f <= ixDie && !vanished; ++f) vanished = clip->Marked(f);
    if (vanished) {
        sprite->color = ClearWhite;
        hover->color = ClearWhite;
    }
}

void Ball::OnDisable() { Clear(); }

void Ball::Clear() {
    fly = false;
    Blink = false;
    InVortex = false;
    particle->Stop(true);
    circle->SetEnabled(true);
    trail->SetEnabled(true);
    trail->emitting = true;
    die->sprite = nullptr;
    body->SetVelocity({});
    body->SetGravityScale(0);
    if (const BallManager* m = BallManager::use; m && !m->ballScales.empty()) {
        const BallScale& first = m->ballScales.front();
        bodyTR->localScale = first.body;
        circle->SetRadius(first.coll);
        trail->widthCurve = first.curve;
    }
    animBall = false;
    sprite->color = eng::Color::White();
    hover->color = ClearWhite;
    blinking = 1;
    body->SetLinearDrag(0);
    // The overlay was made clear above, so requests and modes in force can end together with no
    // fade.
    Fire = fire = Ice = ice = Tennis = tennis = false;
    particle->rateOverTime = 0;
}

// --- per-frame step ---

void Ball::MyUpdate() {
    const float dt = Dt();
    if (obj->ActiveSelf()) ResizeStep(dt);
    TennisStep(dt);
    FireIceStep();
    // Must follow FireIceStep, which raises the rate of a newly started mode from zero; tested
    // earlier, the sparks would be switched off straight away.
    if (particle->rateOverTime == 0 && particle->GetObject().ActiveSelf())
        particle->GetObject().SetActive(false);
    if (Dead) {
        DeathStep();
        return;
    }
    KeepSpeed();
    BlinkStep(dt);
    EscapeCheck();
}

void Ball::ResizeStep(float dt) {
    const BallManager* m = BallManager::use;
    if (!animBall || !m) return;
    const BallScale& target = m->CurrentScale();
    const float step = m->scaleFaderBall * dt;
    const eng::Vec2 now = bodyTR->localScale;
    const eng::Vec2 delta = target.body - now;
    const float distance = delta.Length();
    // Lands exactly on the target when a step would reach it, which lets the zero test below
    // succeed and avoids dividing by a zero distance.
    bodyTR->localScale = distance <= step ? target.body : now + delta * (step / distance);
    circle->SetRadius(eng::math::MoveTowards(circle->Radius(), target.coll, step));
    if ((target.body - bodyTR->localScale).Length() == 0) {
        trail->widthCurve = target.curve;
        animBall = false;
    }
}

void Ball::TennisStep(float dt) {
    if (!Tennis) return;
    const BallManager* m = BallManager::use;
    hover->color = SetColor(hover->color, tennis ? 1.0f : 0.0f, m ? m->idleFader : 1);
    if (!tennis && hover->color.a <= 0) Tennis = false;
    const Simple2DAnimatorDataList* clip = m && m->tennis ? m->tennis->First() : nullptr;
    if (!clip || clip->sprites.empty()) return;
    clip->Tick(timeout, ix, dt);
    if (ix > clip->LastFrame()) ix = 0;
    hover->sprite = clip->sprites[ix];
}

void Ball::FireIceStep() {
    if (!Ice && !Fire) return;
    const BallManager* m = BallManager::use;
    hover->color = SetColor(hover->color, (ice || fire) ? 1.0f : 0.0f, m ? m->idleFader : 1);
    // Sparks thin out with the overlay: alpha 0.4 gives a rate of 100.
    particle->rateOverTime = SparksPerAlpha * hover->color.a;
    if (!ice && !fire && hover->color.a <= 0) Fire = Ice = false;
}

void Ball::KeepSpeed() {
    if (InVortex) return;
    const eng::Vec2 v = body->Velocity();
    // Keeps the direction and restores the speed after bounces. A ball in a vortex is exempt, and
    // one not yet flying stays at rest, as a zero velocity has no direction to scale.
    body->SetVelocity(v.Normalized() * GameParam::speed);
    // A ball launched with no direction (or stopped dead) falls straight down at full speed.
    if (fly && body->Velocity() == eng::Vec2{} && circle->Enabled())
        body->SetVelocity(eng::Vec2{0, -1} * GameParam::speed);
}

void Ball::BlinkStep(float dt) {
    const BallManager* m = BallManager::use;
    const float speed = m ? m->blinkFader : 3;
    eng::Color c = sprite->color;
    if (Blink) {
        c.a = eng::math::MoveTowards(c.a, blinking == 1 ? 0.0f : 1.0f, speed * dt);
        // MoveTowards stops exactly on its target, so these equality tests do catch both ends of
        // the flicker.
        if (c.a == 0) blinking = 2;
        if (c.a == 1) blinking = 1;
    } else if (c.a < 1) {
        c.a = eng::math::MoveTowards(c.a, 1, speed * dt);
        blinking = 1;
    }
    sprite->color = c;
}

void Ball::EscapeCheck() {
    Platform* platform = Platform::use;
    if (!platform) return;
    const eng::Vec2 away = Position() - platform->parent->Position();
    // Diagonal is compared with a squared length: a value of 400 would let the ball get 20 units
    // away.
    if (away.SqrLength() <= Manager::Diagonal) return;
    // Lost through a gap in the walls: no life is taken; the paddle gets a fresh ball.
    Die();
    // Asked after Die, so this ball already counts as Dead.
    if (BallManager::use && BallManager::use->IsLose()) platform->Ready();
}
