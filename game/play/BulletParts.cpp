/*
 * Builds the physics and picture parts of a shot, and hands its splash to the effect pool, so the
 * splash goes on after the shot itself is switched off.
 */
#include "game/play/BulletParts.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/EffectPool.h"

BulletParts AddBulletParts(eng::Object& o, float radius) {
    BulletParts p;
    p.body = o.AddComponent<eng::Rigidbody2D>();
    p.body->SetBodyType(eng::RigidbodyType2D::Dynamic);
    // With no gravity, the velocity its owner sets is not changed by falling; BulletRadioactiv
    // relies on this for a steady fall.
    p.body->SetGravityScale(0);
    p.body->SetFreezeRotation(true);
    p.coll = o.AddComponent<eng::CircleCollider2D>();
    p.coll->SetRadius(radius);
    // A trigger reports contacts without pushing the things it touches.
    p.coll->SetTrigger(true);
    p.renderer = o.AddComponent<eng::SpriteRenderer>();
    return p;
}

void PlayBulletSplash(eng::Scene& scene, const Simple2DAnimatorController* anim, eng::Transform* pr,
                      eng::Vec2 pos, float scale) {
    if (!EffectPool::use || !anim) return;
    EffectPool::Settings s;
    s.pr = pr;
    s.pos = pos;
    s.anim = anim;
    s.rotation = static_cast<float>(scene.random.Rotation());
    s.scale = scale;
    EffectPool::use->SetControllerAdd(s);
}
