#include "game/play/TurelBullet.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossManager.h"
#include "game/core/Manager.h"
#include "game/play/BallManager.h"
#include "game/play/BulletParts.h"
#include "game/play/Defence.h"
#include "game/play/Platform.h"
#include "game/progress/LocationManager.h"

namespace {
constexpr float RayLength = 100;

const Simple2DAnimatorController* IceHit() { return BallManager::use ? BallManager::use->iceHit : nullptr; }
}  // namespace

TurelBullet* TurelBullet::Build(eng::Scene& scene, int layer) {
    eng::Object& o = scene.CreateObject("TurelBullet");
    o.layer = layer;
    o.tag = "Bullet";
    auto* b = o.AddComponent<TurelBullet>();
    b->obj = &o;
    b->parent = &o.GetTransform();
    const BulletParts parts = AddBulletParts(o, 0.08f);
    b->body = parts.body;
    b->coll = parts.coll;
    b->spriteRenderer = parts.renderer;
    o.SetActive(false);
    return b;
}

TurelBullet* TurelBullet::Instantiate(const TurelBullet& original) {
    TurelBullet* b = Build(original.GetScene(), original.obj->layer);
    b->vortex = original.vortex;
    b->turel = original.turel;
    b->coll->SetRadius(original.coll->Radius());
    return b;
}

void TurelBullet::Init(float speed) {
    spriteRenderer->sprite = IsVortex ? vortex : turel;
    coll->SetEnabled(!IsVortex);
    body->SetVelocity(parent->Right() * speed);
}

void TurelBullet::Clear() {
    body->SetVelocity({});
    obj->SetActive(false);
}

bool TurelBullet::Flying() const { return obj && obj->ActiveSelf(); }

void TurelBullet::OnTriggerEnter2D(eng::Collider2D& other) {
    // A generator's bullet has no collider; a vortex bullet a boss sends off has one and hits.
    if (!Flying() || !coll->Enabled()) return;
    const eng::Object& o = other.GetObject();
    if (o.CompareTag("Player"))
        HitPlayer(other);
    else if (o.CompareTag("Defence"))
        HitDefence();
    else if (o.CompareTag("Finish"))
        Clear();
}

void TurelBullet::HitDefence() {
    // The shield flashes and stops the bullet where it met it.
    Defence* shield = Defence::use;
    if (shield) shield->Hit();
    PlayBulletSplash(GetScene(), IceHit(), shield ? shield->parent : nullptr, parent->Position(),
                     parent->localScale.x);
    Clear();
}

void TurelBullet::HitPlayer(eng::Collider2D& paddle) {
    // The touch is the hit. A fast bullet is often already inside the paddle when its trigger
    // reports, so the splash point is found along its flight from where it was a step ago (outside
    // the paddle then), and it sits where the bullet is when even that ray misses (a graze).
    eng::Transform* on = &paddle.GetTransform();
    eng::Vec2 at = parent->Position();
    eng::PhysicsWorld* physics = eng::PhysicsWorld::Of(GetScene());
    if (physics && Manager::use) {
        const eng::Vec2 velocity = body->Velocity();
        const eng::Vec2 from = at - velocity * GetScene().time.fixedDeltaTime;
        if (const eng::RaycastHit2D hit = physics->Queries().Raycast(from, velocity.Normalized(), RayLength,
                                                                     Manager::use->playerMask)) {
            on = hit.GetTransform();
            at = hit.point;
        }
    }
    PlayBulletSplash(GetScene(), IceHit(), on, at, parent->localScale.x);
    LocationManager::Score -= damage;
    if (Platform::use) Platform::use->HitBody(-damage);
    if (bossCallback && BossManager::use) BossManager::use->BulletCallback();
    Clear();
}
