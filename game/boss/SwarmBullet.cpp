/*
 * Carries one pooled shot from the moment a block fires it to its first effective contact. Fire
 * sets the pose and velocity and switches the object on; from there physics moves it, with no
 * update here. OnTriggerEnter2D deals the damage and bursts the shot, and Destroy switches it off
 * again. The object's active state is the only record of whether the shot is in flight.
 */
#include "game/boss/SwarmBullet.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/SwarmManager.h"
#include "game/core/Manager.h"
#include "game/play/BulletParts.h"
#include "game/play/Defence.h"
#include "game/play/Platform.h"
#include "game/progress/LocationManager.h"
#include "game/ui/SoundManager.h"

namespace {
constexpr float RayLength = 100;
constexpr float Radius = 0.08f;
}  // namespace

// The shot is left switched off, so it counts as free until Fire.
SwarmBullet* SwarmBullet::Build(eng::Scene& scene, int layer, const eng::Sprite* look, int sortingOrder) {
    eng::Object& o = scene.CreateObject("SwarmBullet");
    o.layer = layer;
    o.tag = "Bullet";
    auto* b = o.AddComponent<SwarmBullet>();
    b->parent = &o.GetTransform();
    const BulletParts parts = AddBulletParts(o, Radius);
    b->body = parts.body;
    b->coll = parts.coll;
    b->sprite = parts.renderer;
    b->sprite->sprite = look;
    b->sprite->sortingOrder = sortingOrder;
    b->sprite->blend = eng::BlendMode::Additive;
    o.SetActive(false);
    return b;
}

// The copy gets its own body, collider and renderer from Build; the sound, burst scale, manager
// and size come from the original.
SwarmBullet* SwarmBullet::Instantiate(const SwarmBullet& original) {
    SwarmBullet* b = Build(original.GetScene(), original.GetObject().layer, original.sprite->sprite,
                           original.sprite->sortingOrder);
    b->clip = original.clip;
    b->scale = original.scale;
    b->manager = original.manager;
    b->parent->localScale = original.parent->localScale;
    return b;
}

void SwarmBullet::Fire(eng::Vec2 pos, float rotation, float speed) {
    parent->SetPosition(pos);
    parent->SetRotation(rotation);
    GetObject().SetActive(true);
    // Must follow the rotation, since the direction is read from it: turned to 270 degrees at
    // speed 8, the velocity is (0, -8).
    body->SetVelocity(parent->Right() * speed);
}

// Harmless on a shot that is already off, which SwarmManager::Clear relies on.
void SwarmBullet::Destroy() {
    body->SetVelocity({});
    GetObject().SetActive(false);
}

bool SwarmBullet::Flying() const { return GetObject().ActiveSelf(); }

void SwarmBullet::Burst(eng::Transform* attachTo, eng::Vec2 at) const {
    const SwarmManager* m = manager ? manager : SwarmManager::use;
    // With no manager at all the splash is asked for with a null picture, and the hit sound is
    // still played.
    PlayBulletSplash(GetScene(), m ? m->dead : nullptr, attachTo, at, scale);
    SoundManager::Play(clip);
}

void SwarmBullet::OnTriggerEnter2D(eng::Collider2D& other) {
    // The first contact that ends the shot switches it off, so a second one in the same step does
    // no more damage.
    if (!Flying()) return;
    const eng::Object& o = other.GetObject();
    if (o.CompareTag("Player")) {
        // The burst sits on the paddle where the shot came down on it.
        eng::Transform* on = nullptr;
        // The fallback: if the ray down misses, the burst stays here, unattached. Unlike a ramming
        // block, the shot does its damage either way.
        eng::Vec2 at = parent->Position();
        eng::PhysicsWorld* world = eng::PhysicsWorld::Of(GetScene());
        if (world && Manager::use)
            if (const eng::RaycastHit2D hit =
                    world->Queries().Raycast(at, {0, -1}, RayLength, Manager::use->playerMask)) {
                on = hit.GetTransform();
                at = hit.point;
            }
        Burst(on, at);
        LocationManager::Score -= Damage;
        if (Platform::use) Platform::use->HitBody(-Damage);
        Destroy();
    } else if (o.CompareTag("Defence")) {
        Defence* shield = Defence::use;
        if (shield) shield->Hit();
        Burst(shield ? shield->parent : nullptr, parent->Position());
        Destroy();
    } else if (o.CompareTag("Finish")) {
        // At the border it goes without burst or sound.
        Destroy();
    }
}
