/*
 * Builds, flies and ends a projectile that turns towards the paddle. Build makes an inactive
 * object and Instantiate copies a template through it; Init then arms the copy, and MyUpdate moves
 * it along its own right axis and steers it. Hits and shoot-downs end in Remove, which hides the
 * parts and sets stop but leaves the object on. Only the following MyUpdate switches it off and so
 * frees it for the pool, so stepping must go on after a removal. Until then stop keeps further
 * hits from counting.
 */
#include "game/play/Rocket.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GM.h"
#include "game/core/Manager.h"
#include "game/play/Ball.h"
#include "game/play/Defence.h"
#include "game/play/EffectPool.h"
#include "game/play/Platform.h"
#include "game/play/RocketFlight.h"
#include "game/progress/LocationManager.h"
#include "game/scene/DrawOrders.h"
#include "game/ui/SoundManager.h"

namespace {}  // namespace

Rocket* Rocket::Build(eng::Scene& scene, int layer, const Look& look) {
    eng::Object& o = scene.CreateObject("Rocket");
    o.layer = layer;
    o.tag = "Rocket";
    auto* r = o.AddComponent<Rocket>();
    r->look = look;
    r->obj = &o;
    r->parent = &o.GetTransform();
    o.AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
    r->coll = o.AddComponent<eng::CircleCollider2D>();
    r->coll->SetRadius(look.radius);
    r->coll->SetTrigger(true);
    eng::Object& body = scene.CreateObject("Body", r->parent);
    auto* bodySprite = body.AddComponent<eng::SpriteRenderer>();
    bodySprite->sprite = look.body;
    bodySprite->sortingOrder = look.sortingOrder;
    r->sprites.push_back(bodySprite);
    if (look.lamp) {
        eng::Object& lamp = scene.CreateObject("Lamp", r->parent);
        lamp.GetTransform().localPosition = look.lampOffset;
        r->blinks = lamp.AddComponent<eng::SpriteRenderer>();
        r->blinks->sprite = look.lamp;
        r->blinks->sortingOrder = look.lampOrder;
        r->blinks->blend = eng::BlendMode::Additive;
        r->sprites.push_back(r->blinks);
    }
    eng::Object& face = scene.CreateObject("Face", r->parent);
    face.GetTransform().localPosition = {look.faceOffset, 0};
    r->face = &face.GetTransform();
    o.SetActive(false);
    return r;
}

// Building a fresh object gives the copy its own body, collider and children. sPos is not copied,
// so the launcher sets it before Init.
Rocket* Rocket::Instantiate(const Rocket& original) {
    Rocket* r = Build(original.GetScene(), original.GetObject().layer, original.look);
    r->isRocket = original.isRocket;
    r->isPlasma = original.isPlasma;
    r->blinkTimer = original.blinkTimer;
    r->blinkSpeed = original.blinkSpeed;
    r->toDeath = original.toDeath;
    r->toFly = original.toFly;
    r->controller = original.controller;
    r->colorBlink = original.colorBlink;
    r->manager = original.manager;
    r->damage = original.damage;
    r->muzzle = original.muzzle;
    r->parent->localScale = original.parent->localScale;
    return r;
}

// Brings a pooled rocket back by undoing Remove. The position is set before the object is switched
// on, so it does not show up at its last place; with no sPos it stays there.
void Rocket::Init(float s) {
    for (eng::SpriteRenderer* sr : sprites) sr->SetEnabled(true);
    speed = s;
    coll->SetEnabled(true);
    preStart = true;
    stop = false;
    Active = true;
    time = 0;
    if (sPos) {
        parent->SetRotation(sPos->Rotation());
        parent->SetPosition(sPos->Position());
    }
    obj->SetActive(true);
}

void Rocket::MyUpdate() {
    if (stop) {
        Active = false;
        obj->SetActive(false);
        return;
    }
    if (!obj->ActiveSelf()) return;
    eng::Scene& scene = GetScene();
    const float dt = scene.time.deltaTime;
    LampStep(dt);

    // A per-frame step, as tuned: the distance is not scaled by the frame time.
    const eng::Vec2 right = parent->Right();
    float along = 0;
    // Both kinds use the curve as the rate at which time runs towards 1, so with a curve that is 0
    // at time 0 the shot would never get going. A plasma shot then steps by the curve's value
    // times speed, a rocket by time itself: speed 0.2 at time 0.5 gives 0.1.
    if (isPlasma) {
        const float rate = manager ? manager->plasmaCurve.Evaluate(time) : 1;
        time = eng::math::Clamp01(time + dt * rate);
        along = (manager ? manager->plasmaCurve.Evaluate(time) : 1) * speed;
    } else {
        const float rate = manager ? manager->rocketCurve.Evaluate(time) : 1;
        time = eng::math::Clamp01(time + dt * rate);
        along = time * speed;
    }
    parent->localPosition += right * (along * Manager::Delta() * scene.time.timeScale);

    // With a rate of 1 the flight sound comes a quarter of a second after launch; preStart limits
    // it to once per launch.
    if (preStart && time > 0.25f) {
        SoundManager::Play(toFly);
        preStart = false;
    }
    Homing(dt);
}

// The interval runs blinkTimer times faster than the clock: at 5, a drawn 0.1 to 0.7 lasts 0.02 to
// 0.14 seconds before a new alpha is picked.
void Rocket::LampStep(float dt) {
    blinkTimeout += dt * blinkTimer;
    if (blinkTimeout > blinkTime) {
        colorBlink.a = GetScene().random.Range(0.15f, 1.0f);
        blinkTime = GetScene().random.Range(0.1f, 0.7f);
        blinkTimeout = 0;
    }
    if (blinks)
        blinks->color = eng::Color::Lerp(blinks->color, colorBlink, eng::math::Clamp01(dt * blinkSpeed));
}

void Rocket::Homing(float dt) {
    const Platform* paddle = Platform::use;
    // Once the tip is level with the paddle or below it, the turning stops and the shot keeps its
    // heading.
    if (!paddle || !face || face->Position().y <= paddle->parent->Position().y) return;
    const float target = GM::Rotation2DPivot(paddle->parent->Position() - parent->Position());
    const float look = manager ? manager->lookRocket : 1;
    parent->SetRotation(GM::RotationNlerp(parent->Rotation(), target, look * dt));
}

void Rocket::Explode(eng::Transform* attachTo, bool withSound) {
    if (withSound) SoundManager::Play(toDeath);
    if (!EffectPool::use || !controller) return;
    EffectPool::Settings s;
    s.pr = attachTo;
    s.pos = parent->Position();
    s.anim = controller;
    s.rotation = static_cast<float>(GetScene().random.Rotation());
    s.scale = muzzle;
    s.sortingOrder = DrawOrders::Effect;
    EffectPool::use->SetController(s);
}

void Rocket::Remove() {
    for (eng::SpriteRenderer* sr : sprites) sr->SetEnabled(false);
    coll->SetEnabled(false);
    stop = true;
}

void Rocket::RemoveRocket(bool newGame) {
    // Comes before the stop check, so a rocket already waiting to be switched off is destroyed as
    // well.
    if (newGame) {
        GetScene().Destroy(obj);
        return;
    }
    if (stop) return;
    Explode(nullptr, false);
    Remove();
}

void Rocket::RemoveRocket() {
    if (stop) return;
    Explode(nullptr, true);
    Remove();
}

void Rocket::OnTriggerEnter2D(eng::Collider2D& other) {
    if (stop || !obj->ActiveSelf()) return;
    eng::Object& o = other.GetObject();
    if (o.CompareTag("Player")) {
        Platform* paddle = Platform::use;
        Explode(paddle ? paddle->parent : nullptr, true);
        LocationManager::Score -= HitScore;
        if (paddle) paddle->HitBody(-damage);
        Remove();
    } else if (o.CompareTag("Defence")) {
        // The sound is played here, so Explode is told to stay silent and it is heard once.
        SoundManager::Play(toDeath);
        if (Defence::use) Defence::use->Hit();
        Explode(Defence::use ? Defence::use->parent : nullptr, false);
        Remove();
    } else if (o.CompareTag("Ball")) {
        const Ball* ball = o.GetComponentInParent<Ball>();
        // A tennis ball leaves the rocket flying and the score unchanged; another ball, or a Ball
        // tag with no Ball component found, brings it down for 13 points.
        if (ball && ball->Tennis) return;
        LocationManager::Score += HitScore;
        Explode(nullptr, true);
        Remove();
    } else if (o.CompareTag("Finish")) {
        Remove();
    }
}
