/*
 * Runs a turret mounted on an Item, in one of three kinds: a gun that shoots at the paddle, one
 * that opens vortices, and one that creates blocks. Make builds the parts and MyUpdate runs the
 * step of the kind, which aims, waits and plays "Hit". That clip's events call Shot, which takes a
 * bullet from the Manager, and AnimEnd, which allows the next shot. A gun's bullet is then let go,
 * while the other kinds carry theirs to the target, where arrival opens the vortex or creates the
 * block. Hit wears the turret down until DestroyBlock releases what it holds and removes the item.
 */
#include "game/play/Turel.h"

#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/io/DataReader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Block.h"
#include "game/core/Item.h"
#include "game/core/Manager.h"
#include "game/play/BallManager.h"
#include "game/play/EffectPool.h"
#include "game/play/Platform.h"
#include "game/play/TurelBullet.h"
#include "game/play/TurelLooks.h"
#include "game/play/Vortex.h"
#include "game/progress/LocationManager.h"
#include "game/scene/DrawOrders.h"
#include "game/ui/SoundManager.h"

namespace {

constexpr float RayLength = 100;
constexpr float GunLength = 0.55f;  // pivot to muzzle
constexpr float BulletScale = 1.25f;
constexpr float DeadScale = 1.3f;
constexpr int DestroyedScore = 50;

// Angle of a direction, with 0 to the right and -90 straight down.
float Degrees(eng::Vec2 v) { return std::atan2(v.y, v.x) * eng::Rad2Deg; }

// The signed shortest turn from a to b, in (-180, 180].
float DeltaAngle(float a, float b) {
    // fmod keeps the sign of its input, so both corrections are needed. From 170 to -170 the
    // difference is -340, which becomes a turn of +20.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

eng::SpriteRenderer* Part(eng::Scene& scene, eng::Transform* under, const char* name,
                          const eng::Sprite* sprite, int order) {
    eng::Object& o = scene.CreateObject(name, under);
    auto* sr = o.AddComponent<eng::SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = order;
    return sr;
}

}  // namespace

// A turret without an item counts as not frozen.
bool Turel::Freez() const { return item && item->freezCount > 0; }

// The turret's record is kept as it stands for the turret to read: known keys of the right kinds.
bool Turel::CheckSettings(eng::DataReader& r, const eng::Json& json) {
    const std::string at = "turel";
    if (!r.IsObject(json, at) ||
        !r.OnlyKeys(
            json, at,
            {"isTurel", "isVortex", "isGenerator", "HP", "vortices", "bodyFader", "bulletSpeed", "rotSpeed",
             "rateOfFireMin", "rateOfFireMax", "vortexRadius", "explosionClip", "bulletClip"}))
        return false;
    // These variables are throwaways: the loops below only check the kind of each value. The
    // values that have to fit together are read again afterwards.
    bool flag = false;
    int whole = 0;
    float number = 0;
    std::string name;
    for (const char* key : {"isTurel", "isVortex", "isGenerator"})
        if (!r.Bool(json, key, at, flag)) return false;
    for (const char* key : {"HP", "vortices"})
        if (!r.Integer(json, key, at, whole)) return false;
    for (const char* key :
         {"bodyFader", "bulletSpeed", "rotSpeed", "rateOfFireMin", "rateOfFireMax", "vortexRadius"})
        if (!r.Number(json, key, at, number)) return false;
    for (const char* key : {"explosionClip", "bulletClip"})
        if (!r.String(json, key, at, name)) return false;
    bool turel = false, vortex = false, generator = false;
    r.Bool(json, "isTurel", at, turel);
    r.Bool(json, "isVortex", at, vortex);
    r.Bool(json, "isGenerator", at, generator);
    // The flags add up as 0 or 1 each, so none set gives 0 and two set give 2; both are refused.
    // Make relies on this when it derives the kind.
    if (turel + vortex + generator != 1)
        return r.Fail(at, "must be exactly one of isTurel, isVortex, isGenerator");
    int hp = 10, vortices = 0;
    r.Integer(json, "HP", at, hp);
    r.Integer(json, "vortices", at, vortices);
    // Hit divides by HP and treats 0 or less as already destroyed, so a turret has to start above
    // 0.
    if (hp <= 0) return r.Fail(eng::DataReader::Field(at, "HP"), "must be above 0");
    if (vortices < 0) return r.Fail(eng::DataReader::Field(at, "vortices"), "must not be negative");
    float low = 1, high = 2;
    r.Number(json, "rateOfFireMin", at, low);
    r.Number(json, "rateOfFireMax", at, high);
    // Equal bounds are accepted.
    if (low > high) return r.Fail(eng::DataReader::Field(at, "rateOfFireMin"), "is above rateOfFireMax");
    return true;
}

// Adds the turret to the item's object and builds its parts below the item. A key missing from the
// settings keeps the field's default, which is passed as the fallback. Without looks the parts are
// still created, just with no sprites, so later code can use them without checking.
Turel* Turel::Make(Item& on, const eng::Json& settings, const TurelLooks* looks) {
    eng::Scene& scene = on.GetScene();
    auto* t = on.GetObject().AddComponent<Turel>();
    t->item = &on;
    t->coll = on.coll;
    t->parent = &on.GetTransform();
    t->isTurel = settings.value("isTurel", false);
    t->isVortex = settings.value("isVortex", false);
    t->isGenerator = settings.value("isGenerator", false);
    t->HP = settings.value("HP", t->HP);
    t->bodyFader = settings.value("bodyFader", t->bodyFader);
    t->bulletSpeed = settings.value("bulletSpeed", t->bulletSpeed);
    t->rotSpeed = settings.value("rotSpeed", t->rotSpeed);
    t->rateOfFireMin = settings.value("rateOfFireMin", t->rateOfFireMin);
    t->rateOfFireMax = settings.value("rateOfFireMax", t->rateOfFireMax);
    t->vortexRadius = settings.value("vortexRadius", t->vortexRadius);
    // Picks both the body and the gun sprite. The last case is the block generator, with no test
    // of its flag.
    const int kind = t->isTurel    ? TurelLooks::Gun
                     : t->isVortex ? TurelLooks::VortexGenerator
                                   : TurelLooks::BlockGenerator;

    // The parts sit over the middle of the footprint, like the collider.
    eng::Object& middle = scene.CreateObject("center", t->parent);
    // Without a collider the parts sit at the item's own origin.
    middle.GetTransform().localPosition = on.coll ? on.coll->Offset() : eng::Vec2{};
    t->center = &middle.GetTransform();
    Part(scene, t->center, "body", looks ? looks->body[kind] : nullptr, DrawOrders::TurelBody);
    eng::SpriteRenderer* flash =
        Part(scene, t->center, "flash", looks ? looks->flash : nullptr, DrawOrders::TurelFlash);
    flash->blend = eng::BlendMode::Additive;
    t->blinkBody.push_back(flash);
    // Starts with no sprite; Hit puts one in as damage grows.
    t->crack = Part(scene, t->center, "crack", nullptr, DrawOrders::TurelCrack);
    if (looks) t->crackBody = looks->crack;
    t->lamp.push_back(Part(scene, t->center, "lamp", looks ? looks->lamp : nullptr, DrawOrders::TurelLamp));

    eng::Object& pivot = scene.CreateObject("gunPivot", t->center);
    t->gunPivot = &pivot.GetTransform();
    Part(scene, t->gunPivot, "Gun", looks ? looks->gun[kind] : nullptr, DrawOrders::TurelGun);
    eng::Object& muzzle = scene.CreateObject("bulletPoint", t->gunPivot);
    // The offset is local to the pivot, so the muzzle swings round with the gun.
    muzzle.GetTransform().localPosition = {GunLength, 0};
    t->bulletPoint = &muzzle.GetTransform();
    // The "Hit" clip fires at its marked time and hands the gun back at its end.
    auto* events = pivot.AddComponent<eng::AnimationEvents>();
    // The handlers keep a Ref and test it before calling, instead of trusting a bare pointer to
    // the turret.
    eng::Ref<Turel> self(t);
    events->Add("Shot", [self] {
        if (self) self->Shot();
    });
    events->Add("AnimEnd", [self] {
        if (self) self->AnimEnd();
    });
    t->animator = pivot.AddComponent<eng::Animator>();
    if (looks) t->animator->SetController(looks->animator);
    // Stays off until Started switches it on.
    t->animator->SetEnabled(false);

    if (looks) {
        t->explosionClip = looks->Clip(settings.value("explosionClip", std::string()));
        t->bulletClip = looks->Clip(settings.value("bulletClip", std::string()));
        t->dead = looks->dead;
        // Only the vortex kind gets a pool. Its size is fixed here, and AddVortex reuses these
        // objects rather than making more.
        if (looks->vortex && t->isVortex)
            for (int i = settings.value("vortices", 0); i > 0; --i) {
                Vortex* v = Vortex::Instantiate(*looks->vortex);
                v->turel = t;
                t->vortices.push_back(v);
            }
    }
    t->blocks.reserve(2);
    t->blocksCopy.reserve(8);
    // Has to come last, because it writes to the crack, flash, lamp and pivot made above.
    t->Start();
    return t;
}

// Puts the turret in its opening state: full health, no crack, flash and lamp transparent, gun
// pointing down and ready, with a first random pause.
void Turel::Start() {
    hp = HP;
    crackID = -1;
    crack->sprite = nullptr;
    for (eng::SpriteRenderer* s : blinkBody) s->color = eng::Color(1, 1, 1, 0);
    for (eng::SpriteRenderer* s : lamp) s->color = eng::Color(1, 1, 1, 0);
    gunPivot->localRotation = -90;
    target = -90;
    canShot = true;
    timeout = 0;
    NewRate();
}

// Despite its name, rateOfFire is a pause in seconds that timeout must exceed, so a larger value
// means fewer shots.
void Turel::NewRate() { rateOfFire = GetScene().random.Range(rateOfFireMin, rateOfFireMax); }

void Turel::Started() {
    if (animator) animator->SetEnabled(true);
}

// True only while a round is really being played: started, neither won nor lost, with a living
// paddle whose controls are unlocked. MyUpdate relies on the paddle check before GunStep uses the
// pointer.
bool Turel::Awake_() const {
    const Platform* p = Platform::use;
    return Manager::GameStarted && p && !p->Dead && !Manager::Lose && !Manager::Win && !p->lockControls;
}

void Turel::MyUpdate() {
    // Vortices run ahead of the checks below, so open ones carry on while the turret is dying,
    // frozen or waiting.
    for (Vortex* v : vortices) v->MyUpdate();
    if (dying_ || !Awake_()) return;
    const float dt = GetScene().time.deltaTime;
    // bodyFader is opacity lost per second: at 2, a full flash is gone after half a second.
    hitBody = eng::math::MoveTowards(hitBody, 0, bodyFader * dt);
    for (eng::SpriteRenderer* s : blinkBody) s->color.a = hitBody;
    // The lamp breathes while the turret is awake.
    for (eng::SpriteRenderer* s : lamp)
        s->color.a = 0.5f + 0.5f * std::sin(static_cast<float>(GetScene().time.time) * 4);
    // A frozen turret does nothing; a generator's bullet already in flight still arrives.
    if (Freez()) {
        if (isVortex && bullet) CarryBullet(point, dt);
        if (isGenerator && bullet && block) CarryBullet(block->parent->Position(), dt);
        return;
    }
    if (isTurel) GunStep(dt);
    if (isVortex) VortexStep(dt);
    if (isGenerator) GeneratorStep(dt);
}

// Turns the gun towards the paddle and counts the pause only while the paddle is in the line of
// fire.
void Turel::GunStep(float dt) {
    const Platform* p = Platform::use;
    const float to = Degrees(p->parent->Position() - gunPivot->Position());
    const float now = gunPivot->Rotation();
    // Here rotSpeed is a share of the remaining angle per second. With rotSpeed 3 and dt 0.02 the
    // gun covers 6% of it, so 3 degrees when it is 50 off. The clamp prevents overshooting on a
    // long frame.
    gunPivot->SetRotation(now + DeltaAngle(now, to) * eng::math::Clamp01(rotSpeed * dt));
    eng::PhysicsWorld* physics = eng::PhysicsWorld::Of(GetScene());
    if (!physics || !Manager::use) return;
    const eng::RaycastHit2D hit = physics->Queries().Raycast(gunPivot->Position(), gunPivot->Right(),
                                                             RayLength, Manager::use->playerMask);
    // Losing sight of the paddle holds the timer where it is rather than resetting it.
    if (!hit || !canShot) return;
    timeout += dt;
    if (timeout > rateOfFire) {
        NewRate();
        // Blocks further shots until the clip's AnimEnd event.
        canShot = false;
        timeout = 0;
        animator->Play("Hit");
    }
}

// Waits out the pause, picks a place once, turns the gun there and fires when it is lined up. The
// bullet is carried every frame, whatever the timer says.
void Turel::VortexStep(float dt) {
    if (canShot) timeout += dt;
    if (timeout > rateOfFire) {
        // addTarget keeps the chosen place through the frames the gun needs to turn; CarryBullet
        // clears it on arrival.
        if (!addTarget) {
            // The previous target's blocks are set aside, not released yet. AddVortex clears their
            // marks when the new bullet lands.
            for (Block* b : blocks) blocksCopy.push_back(b);
            blocks.clear();
            point = Manager::use ? Manager::use->VortexBlock(center->Position(), vortexRadius, blocks)
                                 : center->Position();
            target = Degrees(point - gunPivot->Position());
            addTarget = true;
        }
        const float now = gunPivot->Rotation();
        const float turn = DeltaAngle(now, target);
        const float step = rotSpeed * dt;
        // Here rotSpeed is degrees per second: 90 with dt 0.02 gives steps of 1.8. The last step
        // sets the target angle itself, because the shot below waits for exact equality.
        gunPivot->SetRotation(std::fabs(turn) <= step ? target : now + (turn > 0 ? step : -step));
        // A point equal to the centre stands for no place found, so nothing is fired at it.
        if (canShot && gunPivot->Rotation() == target && point != center->Position()) {
            NewRate();
            timeout = 0;
            canShot = false;
            animator->Play("Hit");
        }
        if (blocks.empty()) {
            // Nowhere to open a vortex: try again after a new pause, never at the turret itself.
            addTarget = false;
            NewRate();
            timeout = 0;
        }
    }
    if (bullet) CarryBullet(point, dt);
}

// Once the pause is over, asks the Manager for a cell, points the gun at it in one jump and fires.
void Turel::GeneratorStep(float dt) {
    if (canShot) timeout += dt;
    if (timeout > rateOfFire) {
        Block* found = Manager::use ? Manager::use->GenBlock(center->Position(), vortexRadius) : nullptr;
        if (found) {
            // A cell chosen earlier but never shot at is handed back.
            if (block && block != found && !bullet) block->isCreate = false;
            block = found;
        }
        if (!addTarget && found) {
            gunPivot->SetRotation(Degrees(found->parent->Position() - gunPivot->Position()));
            addTarget = true;
        }
        if (canShot && found) {
            canShot = false;
            animator->Play("Hit");
        }
        // Reset even when no cell was found, so the next search waits for a full new pause.
        NewRate();
        timeout = 0;
    }
    // The position is read each frame, so the bullet follows a block that moves.
    if (bullet && block) CarryBullet(block->parent->Position(), dt);
}

// Moves the bullet at constant speed and finishes the job on arrival. Callers check that there is
// a bullet.
void Turel::CarryBullet(eng::Vec2 to, float dt) {
    const eng::Vec2 from = bullet->parent->Position();
    const eng::Vec2 d = to - from;
    const float step = bulletSpeed * dt;
    // At speed 5 and dt 0.02 the step is 0.1, so a bullet 1 unit away covers a tenth of the way. A
    // distance above the step is also never zero, which keeps the division valid.
    if (d.Length() > step) {
        bullet->parent->SetPosition(from + d * (step / d.Length()));
        return;
    }
    bullet->parent->SetPosition(to);
    addTarget = false;
    if (isVortex) AddVortex(point);
    if (isGenerator && block && Manager::use) {
        Manager::use->AddGenBlock(*block);
        // Dropped once handed over, so a later teardown does not clear isCreate on a block being
        // created.
        block = nullptr;
    }
    bullet->Clear();
    bullet = nullptr;
}

void Turel::Shot() {
    // The turret may have died between the start of the clip and its "Shot" event.
    if (dying_ || !Manager::use) return;
    SoundManager::Play(bulletClip);
    // True for vortex turrets too: both kinds need their bullet carried.
    const bool generator = isVortex || isGenerator;
    bullet = Manager::use->GetTurelBullet(bulletPoint->Position(), gunPivot->Rotation(), bulletSpeed,
                                          generator, 1, BulletScale, DrawOrders::TurelBullet, false);
    if (isGenerator && EffectPool::use && BallManager::use && BallManager::use->iceHit) {
        EffectPool::Settings s;
        s.pos = gunPivot->Position();
        s.anim = BallManager::use->iceHit;
        s.rotation = static_cast<float>(GetScene().random.Rotation());
        s.scale = 1;
        s.sortingOrder = DrawOrders::Effect;
        EffectPool::use->SetControllerAdd(s);
    }
    // A gun's bullet flies on its own; only a generator's is carried.
    if (!generator) bullet = nullptr;
}

void Turel::AnimEnd() {
    // The pause is counted from the end of the clip, so the time between shots is the clip's
    // remainder plus the pause.
    timeout = 0;
    canShot = true;
}

// Takes d points of damage, shows the flash and the crack, and at zero starts the destruction.
// Hits after that are ignored, so it starts only once.
void Turel::Hit(int d) {
    if (d == 0 || hp <= 0) return;
    for (eng::SpriteRenderer* s : blinkBody) s->color = eng::Color::White();
    hitBody = 1;
    hp -= d;
    const float r = static_cast<float>(hp) / static_cast<float>(HP);
    // With HP 10, 8 left shows no crack, 6 the first picture and 3 the second.
    crackID = r <= 0.4f ? 1 : r <= 0.7f ? 0 : -1;
    crack->sprite = crackID >= 0 ? crackBody[static_cast<size_t>(crackID)] : nullptr;
    if (hp > 0) return;
    // Stops aiming and shooting at once, though the object may stay until the explosion effect
    // runs its action.
    dying_ = true;
    SoundManager::Play(explosionClip);
    if (coll) coll->SetEnabled(false);
    eng::Ref<Turel> self(this);
    auto destroy = [self] {
        if (self) self->DestroyBlock();
    };
    // With no effect to carry the action, the turret has to be removed directly.
    if (!EffectPool::use || !dead) {
        destroy();
        return;
    }
    EffectPool::Settings s;
    s.pos = gunPivot->Position();
    s.anim = dead;
    s.scale = DeadScale;
    s.sortingOrder = DrawOrders::Effect;
    s.action = destroy;
    EffectPool::use->SetControllerAdd(s);
}

// Closes the first open vortex and opens an idle one at the position. If none is idle, nothing
// opens.
void Turel::AddVortex(eng::Vec2 position) {
    ClearBlocks();
    for (Vortex* v : vortices)
        if (v->Open()) {
            v->Dead();
            break;
        }
    for (Vortex* v : vortices)
        if (!v->obj->ActiveSelf() && !v->current) {
            v->Setup(position);
            return;
        }
}

// Releases the blocks of the previous target so that they no longer count as taken by a vortex.
void Turel::ClearBlocks() {
    for (Block* b : blocksCopy) b->vortex = false;
    blocksCopy.clear();
}

void Turel::DestroyBlock() {
    // A second call while the object is being destroyed must not lower the counter or add the
    // score again.
    if (!parent || GetObject().IsDestroying()) return;
    if (bullet) bullet->Clear();
    bullet = nullptr;
    if (block) block->isCreate = false;
    block = nullptr;
    for (Vortex* v : vortices) v->Clear();
    // Marks of the current target are cleared here, and those of the previous one by ClearBlocks.
    for (Block* b : blocks) b->vortex = false;
    blocks.clear();
    ClearBlocks();
    --Manager::ItemCounter;
    LocationManager::Score += DestroyedScore;
    GetScene().Destroy(&GetObject());
}

// Also covers an item removed without DestroyBlock, which nulls block and bullet itself. Counter
// and score are left alone here.
void Turel::OnDestroy() {
    // The vortices live outside the item (they open anywhere on the board) and go with it; a
    // block a generator had marked is handed back.
    for (Vortex* v : vortices) {
        v->Clear();
        GetScene().Destroy(v->obj);
    }
    vortices.clear();
    if (block) block->isCreate = false;
    if (bullet) bullet->Clear();
}
