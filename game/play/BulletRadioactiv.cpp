/*
 * Moves a blob through two phases, told apart by whether its collider is enabled. While it falls,
 * physics moves it and OnTriggerEnter2D decides how it ends: paddle, shield and border clear it at
 * once, a block or item turns it into a splash. MyUpdate then plays the splash frames and clears
 * the blob after the last one. Clear only switches the object off, so it can be used again after
 * Init.
 */
#include "game/play/BulletRadioactiv.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Manager.h"
#include "game/play/BallManager.h"
#include "game/play/BulletParts.h"
#include "game/play/Defence.h"
#include "game/play/Platform.h"
#include "game/play/Simple2DAnimatorController.h"
#include "game/progress/Journal.h"
#include "game/scene/DrawOrders.h"

namespace {
constexpr float PlayerRayLength = 100;

const Simple2DAnimatorController* RadioactivHit() {
    return BallManager::use ? BallManager::use->radioactivHit : nullptr;
}
}  // namespace

BulletRadioactiv* BulletRadioactiv::Build(eng::Scene& scene, int layer) {
    eng::Object& o = scene.CreateObject("BulletRadioactiv");
    o.layer = layer;
    o.tag = "Bullet";
    auto* b = o.AddComponent<BulletRadioactiv>();
    b->obj = &o;
    b->parent = &o.GetTransform();
    const BulletParts parts = AddBulletParts(o, 0.1f);
    b->body = parts.body;
    b->collBody = parts.coll;
    b->blob = parts.renderer;
    b->blob->sortingOrder = DrawOrders::RadioactiveBlob;
    o.SetActive(false);
    return b;
}

// Builds fresh parts and copies only the settings, so the copy shares no body, collider or
// renderer with the original.
BulletRadioactiv* BulletRadioactiv::Instantiate(const BulletRadioactiv& original) {
    BulletRadioactiv* b = Build(original.GetScene(), original.GetObject().layer);
    b->sprite = original.sprite;
    b->controller = original.controller;
    b->speed = original.speed;
    b->blockMask = original.blockMask;
    b->itemMask = original.itemMask;
    if (original.blob) b->blob->sortingOrder = original.blob->sortingOrder;
    if (original.collBody) b->collBody->SetRadius(original.collBody->Radius());
    return b;
}

// Restarts a new or used blob, but leaves switching the object on to the caller. A wanted
// `inScale` must be set before this call, which picks the starting size from it.
void BulletRadioactiv::Init() {
    timeout = 0;
    ix = 0;
    blob->sprite = sprite;
    // Splash leaves the collider off, and without this a reused blob would count as already
    // landed.
    collBody->SetEnabled(true);
    body->SetVelocity({0, -speed});
    const float s = inScale > 0 ? 0.25f : 1.0f;  // a boss's blob grows to its size
    parent->localScale = {s, s};
}

bool BulletRadioactiv::Falling() const { return collBody && collBody->Enabled(); }

void BulletRadioactiv::Clear() {
    inScale = -1;
    if (body) body->SetVelocity({});
    if (obj) obj->SetActive(false);
}

void BulletRadioactiv::MyUpdate() {
    if (!obj->ActiveSelf()) return;
    const float dt = GetScene().time.deltaTime;
    if (inScale > 0) {
        // Closes part of the remaining gap each frame: from 0.25 towards 1 with dt 0.02 the factor
        // is 0.1, giving 0.325. The clamp stops a long frame from overshooting.
        const float s = eng::math::Lerp(parent->localScale.x, inScale, eng::math::Clamp01(dt * 5));
        parent->localScale = {s, s};
    }
    if (Falling()) return;
    const Simple2DAnimatorDataList* clip = controller ? controller->First() : nullptr;
    if (!clip || clip->sprites.empty()) {
        Clear();
        return;
    }
    clip->Tick(timeout, ix, dt);
    // Checked before the frame is used as an index, as the clock may just have moved it past the
    // end.
    if (ix > clip->LastFrame()) {
        Clear();
        return;
    }
    blob->sprite = clip->sprites[static_cast<size_t>(ix)];
}

void BulletRadioactiv::OnTriggerEnter2D(eng::Collider2D& other) {
    // A further contact reported after the blob has landed or been cleared must not count again.
    if (!obj->ActiveSelf() || !Falling()) return;
    const eng::Object& o = other.GetObject();
    // If the ray misses the paddle, no later tag matches either and the blob keeps falling.
    if (o.CompareTag("Player") && HitPlayer()) return;
    if (o.CompareTag("Defence")) {
        HitDefence();
        return;
    }
    if (o.CompareTag("Finish")) {
        Clear();
        return;
    }
    // Placed after the paddle, shield and border tests, so a blob that passes through blocks still
    // ends on those three.
    if (ignoreBlock) return;
    if (o.CompareTag("Block"))
        Splash(blockMask);
    else if (o.CompareTag("Item"))
        Splash(itemMask);
}

bool BulletRadioactiv::HitPlayer() {
    eng::PhysicsWorld* physics = eng::PhysicsWorld::Of(GetScene());
    if (!physics || !Manager::use) return false;
    // The trigger gives no contact point, so a ray straight down from the blob's centre finds
    // where the splash belongs. The object it hits becomes the splash's parent.
    const eng::RaycastHit2D hit =
        physics->Queries().Raycast(parent->Position(), {0, -1}, PlayerRayLength, Manager::use->playerMask);
    if (!hit) return false;
    PlayBulletSplash(GetScene(), RadioactivHit(), hit.GetTransform(), hit.point, 1);
    if (Journal::use) Journal::use->Add(16);
    if (Platform::use) Platform::use->HitBody(-1);
    Clear();
    return true;
}

void BulletRadioactiv::HitDefence() {
    Defence* shield = Defence::use;
    if (shield) shield->Hit();
    PlayBulletSplash(GetScene(), RadioactivHit(), shield ? shield->parent : nullptr, parent->Position(), 1);
    Clear();
}

void BulletRadioactiv::Splash(unsigned surfaceMask) {
    // Ends any growth, otherwise MyUpdate would keep scaling the splash.
    inScale = -1;
    parent->localScale = {1, 1};
    body->SetVelocity({});
    // From here Falling is false, which lets MyUpdate step the splash and blocks further contacts.
    collBody->SetEnabled(false);
    const Simple2DAnimatorDataList* clip = controller ? controller->First() : nullptr;
    // Without a usable clip the picture is empty, and the next MyUpdate clears the blob.
    blob->sprite = clip && !clip->sprites.empty() ? clip->sprites.front() : nullptr;
    ix = 0;
    timeout = 0;
    eng::PhysicsWorld* physics = eng::PhysicsWorld::Of(GetScene());
    if (!physics) return;
    eng::RaycastHit2D hit = physics->Queries().Raycast(parent->Position(), {0, -1}, 100, surfaceMask);
    if (hit) {
        // Lifts the centre by half the falling sprite's height so its lower edge meets the
        // surface: a hit at y 2 with a sprite 0.4 high puts it at 2.2. With no hit it stays where
        // it was.
        const float half = sprite ? sprite->WorldSize().y / 2 : 0;
        parent->SetPosition(hit.point + eng::Vec2{0, half});
    }
}
