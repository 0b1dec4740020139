/*
 * Runs one appearance of a boss's double: it fades in, waits, charges, fires one aimed shot at the
 * paddle and fades out. Setup starts the cycle and MyUpdate counts down to the shot, while the
 * fades and the charge are routines that share the handle state_, so starting one stops the one
 * before. A ball's touch ends the appearance early, and a touch during the charge also sends the
 * linked clones away.
 */
#include "game/boss/BossClone.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossManager.h"
#include "game/core/Manager.h"
#include "game/play/Platform.h"
#include "game/play/TurelBullet.h"
#include "game/scene/DrawOrders.h"

namespace {
constexpr float ShotSpeed = 10;  // times Manager::Delta
constexpr float ChargeScale = 1.6f;
}  // namespace

void BossClone::Setup(eng::Vec2 pos) {
    // ToKill locks the linked clones and Complete unlocks them, so none can reappear while the
    // struck one is still leaving.
    if (isLock) return;
    complete = false;
    if (parent) parent->SetPosition(pos);
    GetObject().SetActive(true);
    Active = true;
    flash = 0;
    rateTimeout = 0;
    // Holds MyUpdate back until the fade-in ends and Ready clears it.
    stop = true;
    canShot = true;
    charging = false;
    rateOfFire = GetScene().random.Range(rateOfFireMin, rateOfFireMax);
    for (eng::Collider2D* c : coll) c->SetEnabled(true);
    ApplyFlash();
    if (charge) charge->GetTransform().localScale = {0, 0};
    StopRoutine(state_);
    state_ = StartRoutine(InState());
}

void BossClone::GetStart() { stop = false; }
void BossClone::Ready() { stop = false; }

void BossClone::MyUpdate() {
    if (!Active || stop) return;
    const float dt = GetScene().time.deltaTime;
    if (flash > 0) {
        // At the fallback rate of 2 per second a full flash of 1 lasts half a second; the fade-out
        // starts only after that.
        flash = eng::math::MoveTowards(flash, 0, dt * (manager ? manager->fadeHit : 2));
        ApplyFlash();
        if (flash <= 0) {
            complete = true;
            Die();
        }
        return;
    }
    if (!canShot) return;
    rateTimeout += dt;
    if (rateTimeout <= rateOfFire) return;
    // Only Setup sets this again, which limits an appearance to one shot.
    canShot = false;
    rateOfFire = GetScene().random.Range(rateOfFireMin, rateOfFireMax);
    rateTimeout = 0;
    Shot();
}

void BossClone::Shot() {
    StopRoutine(state_);
    state_ = StartRoutine(ShotState());
}

void BossClone::AnimShot() {
    charging = false;
    if (charge) charge->GetTransform().localScale = {0, 0};
    if (stop || transforms.empty() || !Platform::use || !Manager::use) return;
    target = Platform::use->parent->Position();
    const eng::Vec2 from = transforms[0]->Position(), d = target - from;
    // The angle is in degrees from the positive x axis: a target straight below gives -90.
    bullet =
        Manager::use->GetTurelBullet(from, std::atan2(d.y, d.x) * eng::Rad2Deg, Manager::Delta() * ShotSpeed,
                                     false, 1, 1, DrawOrders::TurelBullet, false);
    if (manager && !clips.empty()) manager->PlayClip(clips[0]);
}

void BossClone::ShotEnd() { Die(); }

void BossClone::Die() {
    if (!Active) return;
    stop = true;
    charging = false;
    // No ball can touch it again while it fades.
    for (eng::Collider2D* c : coll) c->SetEnabled(false);
    StopRoutine(state_);
    state_ = StartRoutine(OutState());
}

void BossClone::Complete() {
    for (BossClone* c : clones) c->isLock = false;
    Active = false;
    complete = false;
    GetObject().SetActive(false);
}

void BossClone::ToKill() {
    for (BossClone* c : clones) {
        // The lock is set even on an inactive clone, for which Die returns at once.
        c->isLock = true;
        c->Die();
    }
    for (eng::Collider2D* c : coll) c->SetEnabled(false);
    if (manager) manager->PlayClip(clip);
    // Ends the charge before it reaches AnimShot, so a broken trick fires nothing.
    StopRoutine(state_);
    charging = false;
    if (charge) charge->GetTransform().localScale = {0, 0};
    stop = false;  // its frame step fades the flash out, then it leaves
    flash = 1;
    ApplyFlash();
}

void BossClone::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!Active || !other.GetObject().CompareTag("Ball")) return;
    // Caught while it charges: the trick is broken. Any other touch sends this one away.
    if (charging) {
        ToKill();
        return;
    }
    if (manager) manager->PlayClip(clip);
    Die();
}

void BossClone::ApplyFlash() {
    for (eng::SpriteRenderer* s : toGlow) {
        s->flashColor = {color.r, color.g, color.b, 1};
        s->flashAmount = flash;
    }
}

void BossClone::SetAlpha(float a) {
    for (eng::SpriteRenderer* s : body) s->color.a = a;
}

eng::Routine BossClone::InState() {
    for (float t = 0; t < inTime; t += GetScene().time.deltaTime) {
        SetAlpha(t / inTime);
        // Halfway through inTime the scale is 0.6 + 0.2 = 0.8 and the alpha 0.5.
        if (parent) parent->localScale = eng::Vec2{1, 1} * (0.6f + 0.4f * t / inTime);
        co_await eng::NextFrame();
    }
    SetAlpha(1);
    if (parent) parent->localScale = {1, 1};
    Ready();
}

eng::Routine BossClone::ShotState() {
    // The warning: a glow swells at the muzzle for the whole charge.
    charging = true;
    for (float t = 0; t < chargeTime; t += GetScene().time.deltaTime) {
        const float k = ChargeScale * t / chargeTime;
        if (charge) charge->GetTransform().localScale = {k, k};
        co_await eng::NextFrame();
    }
    AnimShot();
    co_await eng::WaitSeconds(afterShot);
    ShotEnd();
}

eng::Routine BossClone::OutState() {
    // Starting from the current alpha avoids a jump when the fade-in was cut short; from 0.5 the
    // fade takes half of outTime.
    float a = body.empty() ? 1 : body.front()->color.a;
    while (a > 0) {
        a = eng::math::MoveTowards(a, 0, GetScene().time.deltaTime / outTime);
        SetAlpha(a);
        co_await eng::NextFrame();
    }
    Complete();
}
