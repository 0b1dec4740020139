/*
 * Builds the gun's bullets and decides what each hit does. Build makes a switched-off bullet,
 * Instantiate copies one, Fire places it and sends it off, and OnTriggerEnter2D reads the tag of
 * what it met, shows the hit effect, passes on the damage and calls Destroy. Destroy only stops
 * the bullet and switches it off, so the same object can be fired again.
 */
#include "game/play/GunBullet.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossPart.h"
#include "game/boss/BossStone.h"
#include "game/boss/SwarmBlock.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/core/Item.h"
#include "game/core/Manager.h"
#include "game/play/BallManager.h"
#include "game/play/EffectPool.h"
#include "game/play/Rocket.h"
#include "game/progress/Journal.h"
#include "game/progress/LocationManager.h"
#include "game/scene/DrawOrders.h"

namespace {
// Only the reach of the ray that looks for the effect's position; it has no bearing on how far a
// bullet flies.
constexpr float HitRayLength = 100;
}

GunBullet* GunBullet::Build(eng::Scene& scene, int layer, const eng::Sprite* look, int sortingOrder) {
    eng::Object& o = scene.CreateObject("GunBullet");
    o.layer = layer;
    o.tag = "Bullet";
    auto* b = o.AddComponent<GunBullet>();
    b->body = o.AddComponent<eng::Rigidbody2D>();
    // Dynamic without gravity: a trigger pair forms only when one body is dynamic, and the
    // rockets and a hovering stone are kinematic.
    b->body->SetBodyType(eng::RigidbodyType2D::Dynamic);
    b->body->SetGravityScale(0);
    b->coll = o.AddComponent<eng::CircleCollider2D>();
    b->coll->SetRadius(0.07f);
    b->coll->SetTrigger(true);
    b->sprite = o.AddComponent<eng::SpriteRenderer>();
    b->sprite->sprite = look;
    b->sprite->sortingOrder = sortingOrder;
    b->sprite->blend = eng::BlendMode::Additive;
    o.SetActive(false);
    return b;
}

// Layer, sprite and sorting order go through Build. The radius has to be copied afterwards,
// because Build sets its own default of 0.07.
GunBullet* GunBullet::Instantiate(const GunBullet& original) {
    GunBullet* b = Build(original.GetScene(), original.GetObject().layer, original.sprite->sprite,
                         original.sprite->sortingOrder);
    b->coll->SetRadius(original.coll->Radius());
    return b;
}

void GunBullet::Fire(eng::Vec2 pos, eng::Vec2 velocity) {
    GetTransform().localRotation = 0;
    // Placed while still switched off, so a reused bullet does not come alive where its last
    // flight ended.
    GetTransform().SetPosition(pos);
    GetObject().SetActive(true);
    body->SetVelocity(velocity);
}

void GunBullet::Destroy() {
    body->SetVelocity({});
    GetObject().SetActive(false);
}

// Picks where the hit effect appears. With a mask, a ray from the bullet towards the target's
// centre finds the point on the surface; with a mask of 0, no physics world or a ray that misses,
// the effect goes to `fallback`. Without a pool or a `fireHit` clip nothing is shown, but the
// caller still deals its damage.
void GunBullet::HitEffect(eng::Vec2 towards, unsigned mask, eng::Vec2 fallback) {
    const BallManager* balls = BallManager::use;
    if (!EffectPool::use || !balls || !balls->fireHit) return;
    eng::Vec2 at = fallback;
    if (mask != 0)
        if (eng::PhysicsWorld* world = eng::PhysicsWorld::Of(GetScene())) {
            const eng::Vec2 from = GetTransform().Position();
            if (const eng::RaycastHit2D hit =
                    world->Queries().Raycast(from, towards - from, HitRayLength, mask))
                at = hit.point;
        }
    EffectPool::Settings s;
    s.pos = at;
    s.anim = balls->fireHit;
    // A random turn keeps repeated hits from looking alike.
    s.rotation = static_cast<float>(GetScene().random.Rotation());
    s.scale = 1;
    s.sortingOrder = DrawOrders::Effect;
    EffectPool::use->SetController(s);
}

void GunBullet::OnTriggerEnter2D(eng::Collider2D& other) {
    // A spent bullet may still get another trigger call, for instance when it touched two
    // colliders at once; this check keeps it to one hit.
    if (!GetObject().ActiveSelf()) return;
    eng::Object& o = other.GetObject();
    const Manager* m = Manager::use;
    if (o.CompareTag("Block")) {
        if (BlockComp* block = o.GetComponentInParent<BlockComp>()) {
            // Read before Hit, which may change the block's state. A frozen block takes 100
            // instead of 1.
            const bool frozen = block->block && block->block->Ice();
            block->Hit(frozen ? FrozenDamage : 1, true);
            HitEffect(o.GetTransform().Position(), m ? m->blockMask : 0, GetTransform().Position());
            if (Journal::use) Journal::use->Add(2);
        }
        Destroy();
    } else if (o.CompareTag("Item")) {
        // The ray is cast before Hit, while the item is still as the bullet met it.
        HitEffect(o.GetTransform().Position(), m ? m->itemMask : 0, GetTransform().Position());
        if (Item* item = o.GetComponentInParent<Item>()) item->Hit(1);
        Destroy();
    } else if (o.CompareTag("Rocket")) {
        // Mask 0 skips the ray, so the effect sits at the rocket's centre; stones and swarm blocks
        // below do the same, while a boss hit shows at the bullet.
        HitEffect({}, 0, o.GetTransform().Position());
        LocationManager::Score += ShotDownScore;
        if (Rocket* r = o.GetComponentInParent<Rocket>()) r->RemoveRocket();
        Destroy();
    } else if (o.CompareTag("Boss")) {
        // Same rule as the ball: a part takes the hit itself, the body passes it to the boss.
        HitEffect({}, 0, GetTransform().Position());
        if (BossPart* part = o.GetComponentInParent<BossPart>())
            part->Hit(1);
        else if (BossManager::use)
            BossManager::use->Hit(1);
        Destroy();
    } else if (o.CompareTag("Stone")) {
        HitEffect({}, 0, o.GetTransform().Position());
        LocationManager::Score += ShotDownScore;
        if (BossStone* stone = o.GetComponentInParent<BossStone>()) stone->RemoveStone();
        Destroy();
    } else if (o.CompareTag("Swarm")) {
        HitEffect({}, 0, o.GetTransform().Position());
        LocationManager::Score += ShotDownScore;
        if (SwarmBlock* swarm = o.GetComponentInParent<SwarmBlock>()) swarm->RemoveSwarm(nullptr);
        Destroy();
    } else if (o.CompareTag("Finish")) {
        // The border uses up the bullet with no effect or score. A tag not listed here leaves the
        // bullet flying.
        Destroy();
    }
}
