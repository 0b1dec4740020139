/*
 * Runs a crystal that falls from a broken block. It lies inactive until Setup places and activates
 * it; MyUpdate then loops its clip while the physics body falls. A trigger contact ends the fall:
 * the paddle leads to Collect, which pays out and shows the effects, and the border just to Clear.
 * Clear only deactivates the object, so it can be set up again.
 */
#include "game/core/Crystall.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Manager.h"
#include "game/play/EffectPool.h"
#include "game/play/Simple2DAnimatorController.h"
#include "game/progress/LocationManager.h"
#include "game/scene/DrawOrders.h"
#include "game/ui/CrystallAwardsManager.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/SoundManager.h"

namespace {
constexpr float CollectRayLength = 100;
}  // namespace

// Also prepares a crystal that has fallen before, hence the reset of clip and velocity. Gravity
// and drag are set here because Instantiate copies only the fields, not the body's settings.
void Crystall::Setup(eng::Vec2 pos) {
    t = 0;
    i = 0;
    body->SetGravityScale(gravityScale);
    body->SetLinearDrag(drag);
    body->SetVelocity({});
    parent->SetPosition(pos);
    obj->SetActive(true);
}

void Crystall::Clear() {
    body->SetVelocity({});
    obj->SetActive(false);
}

bool Crystall::Falling() const { return obj && obj->ActiveSelf(); }

void Crystall::MyUpdate() {
    const Simple2DAnimatorDataList* anim = controller ? controller->First() : nullptr;
    if (!anim || anim->sprites.empty()) return;
    // The frame can run past the end, so it is wrapped before it serves as an index.
    if (anim->Tick(t, i, GetScene().time.deltaTime) && i > anim->LastFrame()) i = 0;
    if (picture) picture->sprite = anim->sprites[static_cast<size_t>(i)];
}

void Crystall::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!Falling()) return;  // a second contact of the same step after it was caught
    // Once the level is won or lost, the paddle no longer collects.
    if (other.GetObject().CompareTag("Player") && !Manager::Win && !Manager::Lose) Collect();
    // Missed by the paddle: lost at the border.
    if (other.GetObject().CompareTag("Finish")) Clear();
}

void Crystall::Collect() {
    // On a replay a crystal is worth 1, whatever its award.
    const int value = Manager::IsReplay ? 1 : award;
    const eng::Vec2 pos = parent->Position();
    // The contact tells which collider was met but not where, so a ray straight down looks for the
    // point on the paddle. If it finds nothing, the crystal's own position is used.
    eng::RaycastHit2D hit;
    if (eng::PhysicsWorld* physics = eng::PhysicsWorld::Of(GetScene()))
        hit = physics->Queries().Raycast(pos, {0, -1}, CollectRayLength,
                                         Manager::use ? Manager::use->playerMask : 0);
    SoundManager::Play(clip);
    LocationManager::Money += value;
    if (GameplayMenu::use) GameplayMenu::use->ShowMoney(value);
    if (EffectPool::use && glow) {
        EffectPool::Settings s;
        // On the paddle the flash rides along with it.
        s.pr = hit ? hit.GetTransform() : nullptr;
        s.pos = hit ? hit.point : pos;
        s.anim = glow;
        s.rotation = static_cast<float>(GetScene().random.Rotation());
        s.scale = glowSize;
        s.sortingOrder = DrawOrders::Effect;
        EffectPool::use->SetControllerAdd(s);
    }
    // The "+n" label where the paddle met it, or where it was.
    if (CrystallAwardsManager::use) CrystallAwardsManager::use->Add(value, hit ? hit.point : pos);
    Clear();
}

// Makes the bare object. The clip, award, gravity and drag are left for the caller to fill in
// before Setup.
Crystall* Crystall::Build(eng::Scene& scene, const char* name, int layer, float radius) {
    eng::Object& o = scene.CreateObject(name);
    o.layer = layer;
    o.tag = "Crystall";
    auto* c = o.AddComponent<Crystall>();
    c->obj = &o;
    c->parent = &o.GetTransform();
    c->body = o.AddComponent<eng::Rigidbody2D>();
    c->body->SetBodyType(eng::RigidbodyType2D::Dynamic);
    c->body->SetFreezeRotation(true);
    auto* circle = o.AddComponent<eng::CircleCollider2D>();
    circle->SetRadius(radius);
    // As a trigger the crystal falls through blocks instead of bouncing off them, and its contacts
    // arrive in OnTriggerEnter2D.
    circle->SetTrigger(true);
    c->picture = o.AddComponent<eng::SpriteRenderer>();
    o.SetActive(false);
    return c;
}

Crystall* Crystall::Instantiate(const Crystall& original, eng::Transform* under) {
    const auto* circle = original.obj->GetComponent<eng::CircleCollider2D>();
    // An original without a circle collider gives a radius of 0.2.
    Crystall* c = Build(original.GetScene(), original.obj->name.c_str(), original.obj->layer,
                        circle ? circle->Radius() : 0.2f);
    c->clip = original.clip;
    c->controller = original.controller;
    c->glow = original.glow;
    c->award = original.award;
    c->glowSize = original.glowSize;
    c->gravityScale = original.gravityScale;
    c->drag = original.drag;
    // This picture stays on show when there is no clip, since MyUpdate then leaves the sprite
    // alone.
    c->picture->sprite = original.picture->sprite;
    c->picture->sortingOrder = original.picture->sortingOrder;
    // Where the copy lands under its new parent does not matter, because Setup gives it its
    // position.
    if (under) c->parent->SetParent(under, false);
    return c;
}
