/*
 * Creates the ball manager, fills its size table and looks, then builds the flickers and a fixed
 * pool of balls that all start switched off. Each ball keeps its physics on the root object and
 * its picture on a child, so the two can be sized separately. The size table must be filled before
 * the pool, because each ball takes its collider, trail and spark radius from the first entry.
 */
#include "game/scene/BallScene.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/Manager.h"
#include "game/play/Ball.h"
#include "game/play/BallManager.h"
#include "game/play/Simple2DAnimatorLibrary.h"
#include "game/scene/DrawOrders.h"
#include "game/scene/Layers.h"
#include "game/scene/SceneSprites.h"

namespace {

constexpr float Radius = 0.15f;  // the ball sprite is 0.31 units across

const eng::Sprite* Find(eng::RenderSystem* render, const std::string& name) {
    return SceneSprites::Find(render, name, "BallScene");
}

const Simple2DAnimatorController* Clip(const Manager& manager, const char* name) {
    return SceneSprites::Clip(manager, name, "BallScene");
}

eng::SpriteRenderer* Sprite(eng::Scene& scene, const char* name, eng::Transform* parent,
                            const eng::Sprite* sprite, int order) {
    return SceneSprites::Make(scene, name, parent, sprite, order);
}

// Body scale, collider radius and trail width are stored side by side and have to agree. The big
// ball is 1.6 times the normal one, so its radius is 0.15 x 1.6 = 0.24.
void SizeTable(BallManager& m) {
    BallScale normal;
    normal.body = {1, 1};
    normal.coll = Radius;
    normal.curve = eng::AnimationCurve::Linear(0, 0.22f, 1, 0.02f);
    BallScale big;
    big.body = {1.6f, 1.6f};
    big.coll = Radius * 1.6f;
    big.curve = eng::AnimationCurve::Linear(0, 0.36f, 1, 0.03f);
    // The order matters: Build uses the front entry as the size the balls are made with.
    m.ballScales = {normal, big};
}

// The manager only borrows these clips and sprites; the lookups go by name, so a renamed asset
// must be renamed here too.
void Looks(BallManager& m, const Manager& manager, eng::RenderSystem* render) {
    m.tennis = Clip(manager, "ballTennis");
    m.iceHit = Clip(manager, "iceHit");
    m.fireHit = Clip(manager, "fireHit");
    m.sparkHit = Clip(manager, "sparkHit");
    m.radioactivHit = Clip(manager, "radioactiveHit");
    m.dead = Clip(manager, "ballDie");
    m.iceFlowerBorn = Clip(manager, "iceFlowerBorn");
    m.iceFlowerDie = Clip(manager, "iceFlowerDie");
    m.blockBorn = Clip(manager, "blockBorn");
    m.crystallGlow = Clip(manager, "crystallGlow");
    m.fire = Find(render, "ball_fire");
    m.ice = Find(render, "ball_ice");
    m.idle = Find(render, "ball");
    // Sparks: hot yellow cooling to red, or white frost turning blue; both fade out.
    m.gradientFire = eng::Gradient(
        {{eng::Color::Hex(0xfff2a0), 0}, {eng::Color::Hex(0xff8a1c), 0.4f}, {eng::Color::Hex(0xc81e0a), 1}},
        {{1, 0}, {0.9f, 0.5f}, {0, 1}});
    m.gradientIce = eng::Gradient(
        {{eng::Color::White(), 0}, {eng::Color::Hex(0x9be8ff), 0.4f}, {eng::Color::Hex(0x3a7bff), 1}},
        {{1, 0}, {0.8f, 0.5f}, {0, 1}});
}

// Builds one ball, leaving its activation to the caller. The body scale of the given size is not
// applied here; only the collider radius and trail curve are used.
Ball* BuildBall(eng::Scene& scene, int index, eng::RenderSystem* render, const BallScale& size) {
    eng::Object& o = scene.CreateObject("Ball[" + std::to_string(index) + "]");
    o.tag = "Ball";
    o.layer = Layers::Ball;
    auto* ball = o.AddComponent<Ball>();
    ball->obj = &o;
    ball->parent = &o.GetTransform();
    ball->body = o.AddComponent<eng::Rigidbody2D>();
    // The world has gravity, set when the board is built, so the ball must opt out to fly
    // straight.
    ball->body->SetGravityScale(0);
    // Contacts would otherwise spin the root and turn every child picture with it.
    ball->body->SetFreezeRotation(true);
    // A fast ball is swept along its path, so it cannot pass through a thin collider between two
    // physics steps.
    ball->body->SetCollisionDetection(eng::CollisionDetectionMode2D::Continuous);
    // Smooths the drawn position between physics steps when frames and steps do not line up.
    ball->body->SetInterpolation(eng::RigidbodyInterpolation2D::Interpolate);
    ball->circle = o.AddComponent<eng::CircleCollider2D>();
    ball->circle->SetRadius(size.coll);
    ball->circle->SetMaterial(eng::PhysicsMaterial2D::Bouncy());

    ball->trail = o.AddComponent<eng::TrailRenderer>(64);
    ball->trail->time = 0.22f;
    ball->trail->minVertexDistance = 0.06f;
    ball->trail->widthCurve = size.curve;
    ball->trail->colorGradient =
        eng::Gradient::TwoColor(eng::Color(0.7f, 0.9f, 1, 0.55f), eng::Color(0.4f, 0.7f, 1, 0));
    ball->trail->blend = eng::BlendMode::Additive;
    ball->trail->sortingOrder = DrawOrders::BallTrail;

    eng::Object& bodyObject = scene.CreateObject("Body", &o.GetTransform());
    ball->bodyTR = &bodyObject.GetTransform();
    ball->sprite = bodyObject.AddComponent<eng::SpriteRenderer>();
    ball->sprite->sprite = Find(render, "ball");
    ball->sprite->sortingOrder = DrawOrders::Ball;
    // The hover overlay hangs under Body and so follows its scale; the death sprite hangs under
    // the root and keeps its own size.
    ball->hover = Sprite(scene, "Hover", ball->bodyTR, nullptr, DrawOrders::BallHover);
    ball->die = Sprite(scene, "Die", &o.GetTransform(), nullptr, DrawOrders::BallDie);
    ball->die->blend = eng::BlendMode::Additive;

    eng::Object& sparks = scene.CreateObject("Particle", &o.GetTransform());
    ball->particle = sparks.AddComponent<eng::ParticleEmitter>(128);
    eng::ParticleEmitter& p = *ball->particle;
    p.playOnAwake = false;
    // With no play on awake and a zero rate, the emitter gives off nothing by itself; sparks have
    // to be requested.
    p.rateOverTime = 0;
    // In world space, sparks stay where they were struck instead of travelling with the ball.
    p.simulationSpace = eng::SimulationSpace::World;
    p.sprite = Find(render, "ball_spark");
    p.blend = eng::BlendMode::Additive;
    p.startLifetime = {0.25f, 0.45f};
    p.startSpeed = {0.3f, 1.0f};
    p.startSize = {0.06f, 0.13f};
    p.shapeAngle = 180;
    // Sparks start within the collider's radius, 0.15 for the normal size.
    p.shapeRadius = size.coll;
    p.sizeOverLifetime = eng::AnimationCurve::Linear(0, 1, 1, 0.2f);
    p.sortingOrder = DrawOrders::BallSpark;
    return ball;
}

// All flickers share one sprite and one holder; the manager keeps them in bordFlik, in the order
// made.
void BuildFlickers(eng::Scene& scene, BallManager& m, eng::RenderSystem* render) {
    eng::Object& holder = scene.CreateObject("BorderFlicker");
    const eng::Sprite* sprite = Find(render, "fx_border_flik");
    for (int i = 0; i < BallScene::Flickers; ++i) {
        eng::SpriteRenderer* f =
            Sprite(scene, "Flik", &holder.GetTransform(), sprite, DrawOrders::BallFlicker);
        f->blend = eng::BlendMode::Additive;
        m.bordFlik.push_back(f);
    }
}

}  // namespace

// The paddle pointer is copied from the manager at this moment, so a platform set later would not
// reach the ball manager.
BallManager* BallScene::Build(eng::Scene& scene, Manager& manager, eng::RenderSystem* render) {
    eng::Object& o = scene.CreateObject("BallManager");
    auto* m = o.AddComponent<BallManager>();
    m->platform = manager.platform;
    SizeTable(*m);
    Looks(*m, manager, render);
    BuildFlickers(scene, *m, render);
    // Calling front() on an empty table would be undefined, hence SizeTable runs earlier.
    for (int i = 0; i < PoolSize; ++i) m->balls.push_back(BuildBall(scene, i, render, m->ballScales.front()));
    // Until the game manager starts them, the balls wait switched off.
    for (Ball* ball : m->balls) ball->obj->SetActive(false);
    // Published last, once the looks, flickers and pool are complete.
    manager.ballManager = m;
    return m;
}
