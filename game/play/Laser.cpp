/*
 * Drives a beam through growth, firing and fade-out. Active adds firing time and MyUpdate, run
 * once per frame, grows the muzzle, then the beam, and calls DoLaser once the beam is wide enough.
 * DoLaser casts the ray, stretches the beam to the hit, lets Contact act at once and Tick act at
 * intervals, and counts the firing time down. When that runs out, `getOUT` sends later updates to
 * DoLaserOut, which ends in Clear.
 */
#include "game/play/Laser.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossPart.h"
#include "game/boss/BossStone.h"
#include "game/boss/SwarmBlock.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/core/Item.h"
#include "game/play/Platform.h"
#include "game/play/Rocket.h"
#include "game/play/Simple2DAnimatorController.h"
#include "game/ui/Settings.h"

namespace {

constexpr float FiringWidth = 0.15f;  // the beam damages once it is this wide
constexpr float FadeOutWidth = 0.1f;  // below this the fade-out beam takes over

float Towards(float current, float target, float maxDelta) {
    return eng::math::MoveTowards(current, target, maxDelta);
}

void ScaleTo(eng::SpriteRenderer* s, float k) {
    if (s) s->GetTransform().localScale = {k, k};
}

}  // namespace

// A missing renderer, controller or clip, or a frame out of range, leaves the current sprite as it
// is.
void Laser::Show(eng::SpriteRenderer* s, const Simple2DAnimatorController* c, int frame) {
    if (!s || !c) return;
    const Simple2DAnimatorDataList* clip = c->First();
    if (clip && frame >= 0 && frame <= clip->LastFrame())
        s->sprite = clip->sprites[static_cast<size_t>(frame)];
}

void Laser::Active(float t) {
    inHit = false;
    IsActive = true;
    // Time is added, not replaced: 2 seconds left plus a call with 5 gives 7. Scales are left
    // alone, so a beam caught in its fade-out grows again from its present width.
    timer += t;
    if (muzzle) muzzle->SetEnabled(true);
    if (contact) contact->SetEnabled(true);
    if (spriteOut) spriteOut->SetEnabled(false);
    getOUT = false;
    i4 = 0;
    t4 = 0;
    timeout = 0;
    if (audioLaser && !audioLaser->IsPlaying()) {
        // Starts silent; MyUpdate raises the volume with the beam's width.
        audioLaser->SetVolume(0);
        audioLaser->Play();
    }
}

void Laser::Clear() {
    inHit = false;
    if (audioLaser) {
        audioLaser->SetVolume(0);
        audioLaser->Stop();
    }
    timer = 0;
    IsActive = false;
    if (spriteOut) spriteOut->SetEnabled(false);
    if (muzzle) muzzle->SetEnabled(false);
    if (beam) beam->GetObject().SetActive(false);
    if (contact) contact->SetEnabled(false);
    // Scales go back to zero so that the next Active grows the beam from nothing.
    ScaleTo(muzzle, 0);
    ScaleTo(contact, 0);
    if (beam) beam->localScale = {0, 1};
}

void Laser::MyUpdate() {
    if (!IsActive) return;
    const float dt = GetScene().time.deltaTime;
    if (audioLaser && beam)
        audioLaser->SetVolume(eng::math::Clamp(beam->localScale.x, 0.0f, Settings::soundValue));
    // The clock and frame index are references, so Tick and the wrap to 0 write straight into the
    // members t1 to t3 and i1 to i3.
    const struct {
        const Simple2DAnimatorController* c;
        eng::SpriteRenderer* s;
        float& t;
        int& i;
    } loops[] = {
        {muzzleController, muzzle, t1, i1}, {controller, body, t2, i2}, {contactController, contact, t3, i3}};
    for (const auto& l : loops) {
        const Simple2DAnimatorDataList* clip = l.c ? l.c->First() : nullptr;
        if (!clip || clip->sprites.empty()) continue;
        clip->Tick(l.t, l.i, dt);
        if (l.i > clip->LastFrame()) l.i = 0;
        Show(l.s, l.c, l.i);
    }
    if (getOUT) {
        DoLaserOut(dt);
        return;
    }
    if (muzzle) {
        const float k = Towards(muzzle->GetTransform().localScale.x, 1, muzzleZoom * dt);
        ScaleTo(muzzle, k);
        // The beam waits for the full muzzle. This relies on MoveTowards landing exactly on 1.
        if (k != 1) return;
    }
    if (!beam) return;
    beam->localScale.x = Towards(beam->localScale.x, 1, zoom * dt);
    // The firing time is counted only in DoLaser, so growing the muzzle and the first part of the
    // beam does not use it up.
    if (beam->localScale.x > FiringWidth) DoLaser(dt);
}

// Returns an empty hit when there is no physics world or no `direction`. Stretch relies on this:
// it is called only after a hit, so `direction` is set when it falls back on it.
eng::RaycastHit2D Laser::Cast() {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Of(GetScene());
    if (!world || !direction) return {};
    const eng::Vec2 from = muzzle ? muzzle->GetTransform().Position() : direction->Position();
    return world->Queries().Raycast(from, direction->Right(), eng::Physics2D::Infinity, layerMask);
}

void Laser::Stretch(eng::Vec2 to) {
    lastHit_ = to;
    if (!body) return;
    const eng::Vec2 from = muzzle ? muzzle->GetTransform().Position() : direction->Position();
    const float length = (to - from).Length();
    eng::Transform& t = body->GetTransform();
    const float spriteHeight = body->sprite ? body->sprite->WorldSize().y : 1;
    const float parentY = t.Parent() ? t.Parent()->LossyScale().y : 1;
    // Divides by the sprite's own height and the parent's scale to get a world length: a distance
    // of 6 with a sprite 2 high under a parent scaled 1.5 gives 6 / (2 * 1.5) = 2. A zero divisor
    // gives scale 0.
    t.localScale.y = spriteHeight > 0 && parentY != 0 ? length / (spriteHeight * parentY) : 0;
    t.SetPosition((from + to) * 0.5f);
    if (spriteOut) {
        // Local values are copied, so the fade-out beam lines up with the body only if both
        // parents have the same transform.
        spriteOut->GetTransform().localScale = t.localScale;
        spriteOut->GetTransform().localPosition = t.localPosition;
    }
    if (contact) contact->GetTransform().SetPosition(to);
}

void Laser::DoLaser(float dt) {
    const eng::RaycastHit2D hit = Cast();
    if (hit) {
        timeout += dt;
        if (contact) ScaleTo(contact, Towards(contact->GetTransform().localScale.x, 1, zoom * dt));
        Stretch(hit.point);
        Contact(hit);
        // With 0.25 and frames of 0.1 s the sum goes 0.1, 0.2, 0.3, so the third frame deals
        // damage. The remainder is dropped, not carried over.
        if (timeout > rateOfFire) {
            timeout = 0;
            Tick(hit);
        }
        // Reaching the border ends the contact: the damage interval starts over, and an enemy beam
        // that returns to the paddle hurts it at once.
        if (hit.collider->GetObject().CompareTag("Finish")) {
            inHit = false;
            timeout = 0;
        }
        // Switched on only after Stretch, so the beam does not appear with an old length.
        if (beam && !beam->GetObject().ActiveSelf()) beam->GetObject().SetActive(true);
    }
    timer -= dt;
    if (timer < 0) getOUT = true;
}

// Runs on each frame with a hit. An enemy beam hurts the paddle on first touch, and `inHit` then
// leaves further damage to Tick. The player's beam removes swarm blocks, rockets and stones
// without waiting for the interval.
void Laser::Contact(const eng::RaycastHit2D& hit) {
    eng::Object& o = hit.collider->GetObject();
    if (isEnemy) {
        if (o.CompareTag("Player") && !inHit && Platform::use) {
            Platform::use->HitBody(-damage);
            inHit = true;
        }
        return;
    }
    if (o.CompareTag("Swarm")) {
        if (SwarmBlock* swarm = o.GetComponentInParent<SwarmBlock>()) swarm->RemoveSwarm(nullptr);
    } else if (o.CompareTag("Rocket")) {
        if (Rocket* r = o.GetComponentInParent<Rocket>()) r->RemoveRocket();
    } else if (o.CompareTag("Stone")) {
        if (BossStone* stone = o.GetComponentInParent<BossStone>()) stone->RemoveStone();
    }
}

void Laser::Tick(const eng::RaycastHit2D& hit) {
    eng::Object& o = hit.collider->GetObject();
    if (isEnemy) {
        // HitBody takes a signed change of health, hence the minus.
        if (o.CompareTag("Player") && Platform::use) Platform::use->HitBody(-damage);
        return;
    }
    if (o.CompareTag("Item")) {
        if (Item* item = o.GetComponentInParent<Item>()) item->Hit(damage);
    } else if (o.CompareTag("Block")) {
        if (BlockComp* block = o.GetComponentInParent<BlockComp>()) block->Hit(damage, true);
    } else if (o.CompareTag("Boss")) {
        // Same rule as the ball: a part takes the hit itself, the body passes it to the boss.
        if (BossPart* part = o.GetComponentInParent<BossPart>())
            part->Hit(damage);
        else if (BossManager::use)
            BossManager::use->Hit(damage);
    }
}

// The ray still sets the beam's length while it shrinks, but neither Contact nor Tick is called,
// so a fading beam does no damage.
void Laser::DoLaserOut(float dt) {
    if (const eng::RaycastHit2D hit = Cast()) Stretch(hit.point);
    if (beam) beam->localScale.x = Towards(beam->localScale.x, 0, zoom * dt);
    if (contact) ScaleTo(contact, Towards(contact->GetTransform().localScale.x, 0, zoom * dt));
    if (muzzle && contact) muzzle->GetTransform().localScale = contact->GetTransform().localScale;
    // From full width at a zoom of 1 this takes about 0.9 seconds; only then does the fade-out
    // clip start.
    if (beam && beam->localScale.x >= FadeOutWidth) return;
    const Simple2DAnimatorDataList* clip = outController ? outController->First() : nullptr;
    if (!clip || clip->sprites.empty() || !spriteOut) {
        // Without a fade-out clip or its renderer the laser goes idle straight away.
        Clear();
        return;
    }
    spriteOut->SetEnabled(true);
    clip->Tick(t4, i4, dt);
    if (i4 > clip->LastFrame()) {
        Clear();
        return;
    }
    spriteOut->sprite = clip->sprites[static_cast<size_t>(i4)];
}
