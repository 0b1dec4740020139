/*
 * Runs one stone from spawn to retirement. Build assembles an inactive object, Instantiate copies
 * a template's look and timings onto a new one, and Init resets a stone and switches it on.
 * MyUpdate then drives it: a flying stone grows, hovers, aims once and accelerates, while a
 * falling one is left to physics. Hits end in Remove, which sets stop; a later MyUpdate sees the
 * flag, deactivates the object and tells the manager. IsFall and the object's scale must be set
 * before Init, which reads both.
 */
#include "game/boss/BossStone.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/boss/Boss.h"
#include "game/boss/BossManager.h"
#include "game/core/Manager.h"
#include "game/play/Ball.h"
#include "game/play/EffectPool.h"
#include "game/play/Platform.h"
#include "game/progress/LocationManager.h"
#include "game/scene/DrawOrders.h"

namespace {
constexpr float FallGravity = 5;
// Added when a ball smashes the stone, taken away when the stone reaches the paddle.
constexpr int ScoreOfAStone = 13;
constexpr float StoneRadius = 0.42f;  // of a stone at scale 1
}  // namespace

BossStone* BossStone::Build(eng::Scene& scene, int layer) {
    eng::Object& o = scene.CreateObject("BossStone");
    o.layer = layer;
    o.tag = "Stone";
    auto* s = o.AddComponent<BossStone>();
    s->obj = &o;
    s->parent = &o.GetTransform();
    s->body = o.AddComponent<eng::Rigidbody2D>();
    s->body->SetBodyType(eng::RigidbodyType2D::Kinematic);
    auto* circle = o.AddComponent<eng::CircleCollider2D>();
    circle->SetRadius(StoneRadius);
    circle->SetTrigger(true);
    s->coll = circle;
    s->trail = o.AddComponent<eng::TrailRenderer>();
    s->trail->sortingOrder = DrawOrders::StoneTrail;
    s->trail->time = 0.25f;
    eng::Object& b = scene.CreateObject("body", &o.GetTransform());
    s->bodyTR = &b.GetTransform();
    auto* sr = b.AddComponent<eng::SpriteRenderer>();
    sr->sortingOrder = DrawOrders::Stone;
    s->sprites.push_back(sr);
    eng::Object& g = scene.CreateObject("glow", &o.GetTransform());
    s->glow = g.AddComponent<eng::SpriteRenderer>();
    s->glow->blend = eng::BlendMode::Additive;
    s->glow->sortingOrder = DrawOrders::StoneGlow;
    o.SetActive(false);
    return s;
}

// The sprites list is left out because it holds the copy's own renderer from Build; Init picks its
// picture. damage, IsFall and manager are not copied either, so a new stone has their defaults
// until the caller sets them.
BossStone* BossStone::Instantiate(const BossStone& original) {
    BossStone* s = Build(original.GetScene(), original.GetObject().layer);
    s->spritesBody = original.spritesBody;
    s->toDeath = original.toDeath;
    s->toFly = original.toFly;
    s->controller = original.controller;
    s->timerMin = original.timerMin;
    s->timerMax = original.timerMax;
    s->growTime = original.growTime;
    s->color = original.color;
    s->glow->sprite = original.glow->sprite;
    s->glow->GetTransform().localScale = original.glow->GetTransform().localScale;
    s->trail->widthCurve = original.trail->widthCurve;
    s->trail->colorGradient = original.trail->colorGradient;
    s->trail->sprite = original.trail->sprite;
    s->trail->blend = original.trail->blend;
    return s;
}

void BossStone::Init(eng::Vec2 pos) {
    eng::Random& random = GetScene().random;
    const eng::Sprite* look =
        spritesBody.empty()
            ? nullptr
            : spritesBody[static_cast<size_t>(random.Range(0, static_cast<int>(spritesBody.size())))];
    for (eng::SpriteRenderer* s : sprites) {
        s->sprite = look;
        s->SetEnabled(true);
    }
    body->SetBodyType(IsFall ? eng::RigidbodyType2D::Dynamic : eng::RigidbodyType2D::Kinematic);
    body->SetGravityScale(IsFall ? FallGravity : 0);
    body->SetVelocity({});
    body->SetUseFullKinematicContacts(true);
    body->SetSimulated(true);
    body->SetCollisionDetection(eng::CollisionDetectionMode2D::Continuous);
    body->SetInterpolation(eng::RigidbodyInterpolation2D::Interpolate);
    trail->Clear();
    trail->widthMultiplier = parent->localScale.x * 1.8f;
    growing = true;
    grown = 0;
    if (bodyTR) bodyTR->localScale = {0, 0};
    preStart = true;
    get = false;
    timeout = 0;
    time = 0;
    // With the default bounds a stone hovers 1 to 3 seconds after it has grown, since timeout does
    // not advance until get is set. A falling stone never reads the timer.
    timer = IsFall ? 0 : random.Range(timerMin, timerMax);
    if (glow) glow->color = {color.r, color.g, color.b, 1};
    stop = false;
    coll->SetEnabled(true);
    Active = true;
    // Placing and activating come last, so the stone appears with its state already reset.
    parent->SetPosition(pos);
    obj->SetActive(true);
}

void BossStone::Grow() {
    // The growth animation: the stone swells out of its spawn point; its last frame releases it.
    if (!growing || grown >= 1) return;
    // With growTime 0.6 and a frame of 0.02 s this adds 1/30, so growth takes about 30 frames; the
    // clamp keeps the last one from overshooting full size.
    grown = eng::math::Clamp01(grown + GetScene().time.deltaTime / growTime);
    if (bodyTR) bodyTR->localScale = {grown, grown};
    if (grown >= 1) GetStart();
}

void BossStone::MyUpdate() {
    const float dt = GetScene().time.deltaTime;
    // Closes a share of the remaining gap: with no manager and a frame of 0.02 s, alpha goes 1,
    // 0.96, 0.92. It runs before the early returns, so the glow also fades while the stone grows
    // or waits.
    if (glow) glow->color.a = eng::math::Lerp(glow->color.a, 0, dt * (manager ? manager->fadeHit : 2));
    Grow();
    const Boss* boss = manager ? manager->boss : nullptr;
    // A flying stone goes no further until it has grown and while the boss's moved flag is off;
    // its hover time stands still meanwhile.
    if (!IsFall && (!get || !boss || !boss->moved)) return;
    // Retirement waits for this step because Remove can run inside a collision callback. Active is
    // cleared before the manager hears of it.
    if (stop) {
        Active = false;
        obj->SetActive(false);
        if (manager) manager->BulletCallback();
        return;
    }
    if (IsFall) {
        if (parent->Position().y < Manager::screenRamka[0].y) Remove();
        return;
    }
    timeout += dt;
    if (timeout <= timer) return;
    // growing outlives the animation and marks that no direction is chosen yet. The paddle is
    // sampled once, on the first step of flight, so later paddle moves do not bend the path.
    if (growing) {
        const eng::Vec2 paddle =
            Platform::use && Platform::use->parent ? Platform::use->parent->Position() : eng::Vec2{};
        dir = (paddle - parent->Position()).Normalized();
        growing = false;
    }
    const float rate = manager ? manager->flight.rocketCurve.Evaluate(time) : 1;
    time = eng::math::Clamp01(time + dt * rate);
    // time is both the curve's input and the speed factor, so the stone starts almost still and is
    // at full speed when time reaches 1.
    parent->localPosition = parent->localPosition + dir * time * (manager ? manager->speedRocket : 0.5f);
    if (time > 0.1f && preStart) {
        preStart = false;
        if (manager) manager->PlayClip(toFly);
    }
}

void BossStone::GetStart() { get = true; }

void BossStone::Burst() {
    if (!EffectPool::use || !controller) return;
    EffectPool::Settings s;
    s.pos = parent->Position();
    s.anim = controller;
    s.rotation = static_cast<float>(GetScene().random.Rotation());
    s.scale = parent->localScale.x * 1.5f;
    s.sortingOrder = DrawOrders::Effect;
    EffectPool::use->SetControllerAdd(s);
}

// Can be called directly for a quiet exit, without effect, sound or score, as when a stone falls
// below the screen.
void BossStone::Remove() {
    for (eng::SpriteRenderer* s : sprites) s->SetEnabled(false);
    coll->SetEnabled(false);
    stop = true;
}

// With newGame the object itself is destroyed, so holders must drop their pointers to the stone.
// Otherwise it bursts without the death sound, which the overload without arguments plays.
void BossStone::RemoveStone(bool newGame) {
    if (newGame) {
        GetScene().Destroy(obj);
        return;
    }
    if (stop) return;
    Burst();
    Remove();
}

void BossStone::RemoveStone() {
    if (stop) return;
    if (manager) manager->PlayClip(toDeath);
    Burst();
    Remove();
}

void BossStone::OnTriggerEnter2D(eng::Collider2D& other) {
    // stop stays set until MyUpdate retires the stone, so a second contact in between cannot score
    // or hurt twice.
    if (!Active || stop) return;
    const eng::Object& o = other.GetObject();
    if (o.CompareTag("Player")) {
        Burst();
        if (manager) manager->PlayClip(toDeath);
        LocationManager::Score -= ScoreOfAStone;
        if (Platform::use) Platform::use->HitBody(-damage);
        Remove();
    } else if (o.CompareTag("Ball")) {
        // A tennis ball changes nothing. The shields ("Defence") join with the weapons.
        const Ball* ball = o.GetComponentInParent<Ball>();
        // An object tagged "Ball" with no Ball at or above it gives null here and still smashes
        // the stone.
        if (ball && ball->Tennis) return;
        LocationManager::Score += ScoreOfAStone;
        if (manager) manager->PlayClip(toDeath);
        Burst();
        Remove();
    } else if (o.CompareTag("Finish")) {
        if (!IsFall) Remove();
    }
}
