/*
 * Carries one vortex from birth to disappearance, a step per MyUpdate call. Setup places it at
 * zero size, growth ends by switching the collider on, and the trigger callback then takes hold of
 * a ball, which MyUpdate pulls in until the collapse effect's action calls Drop. The flags getIN
 * and Die choose between growing and shrinking, but a held ball in current comes before both.
 * Clear ends the cycle at any point and leaves the object inactive for another Setup.
 */
#include "game/play/Vortex.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/Block.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/play/Ball.h"
#include "game/play/EffectPool.h"
#include "game/play/Platform.h"
#include "game/play/Simple2DAnimatorController.h"
#include "game/play/Turel.h"
#include "game/scene/DrawOrders.h"
#include "game/ui/SoundManager.h"

namespace {

// Lands on the target itself, not near it, which the exact zero test in MyUpdate relies on. From
// (0, 0) to (3, 4) with a step of 1 the length is 5 and the result (0.6, 0.8); with a step of 5 or
// more it is (3, 4).
eng::Vec2 MoveTowards(eng::Vec2 from, eng::Vec2 to, float maxStep) {
    const eng::Vec2 d = to - from;
    const float length = d.Length();
    return length <= maxStep || length == 0 ? to : from + d * (maxStep / length);
}

}  // namespace

Vortex* Vortex::Build(eng::Scene& scene, int layer, float radius) {
    eng::Object& o = scene.CreateObject("Vortex");
    o.layer = layer;
    o.tag = "Vortex";
    auto* v = o.AddComponent<Vortex>();
    v->obj = &o;
    v->parent = &o.GetTransform();
    auto* body = o.AddComponent<eng::Rigidbody2D>();
    body->SetBodyType(eng::RigidbodyType2D::Kinematic);
    v->coll = o.AddComponent<eng::CircleCollider2D>();
    v->coll->SetRadius(radius);
    v->coll->SetTrigger(true);
    v->spriteRenderer = o.AddComponent<eng::SpriteRenderer>();
    o.SetActive(false);
    return v;
}

// The owner in turel and the running state are not copied: the new vortex starts inactive, without
// a ball.
Vortex* Vortex::Instantiate(const Vortex& original) {
    Vortex* v = Build(original.GetScene(), original.obj->layer, original.coll->Radius());
    v->inClip = original.inClip;
    v->outClip = original.outClip;
    v->ballOut = original.ballOut;
    v->vorteFade = original.vorteFade;
    v->controller = original.controller;
    v->dead = original.dead;
    v->born = original.born;
    v->drop = original.drop;
    v->spriteRenderer->sortingOrder = original.spriteRenderer->sortingOrder;
    return v;
}

// One that is still growing or already dying counts as open too.
bool Vortex::Open() const { return obj->ActiveSelf() && !current; }

void Vortex::Effect(const Simple2DAnimatorController* anim, eng::Vec2 at, float effectScale,
                    std::function<void()> action) const {
    // Without a pool or an animation the action runs inside this call, so a held ball is still
    // released; callers must expect their state to have changed on return.
    if (!EffectPool::use || !anim) {
        if (action) action();  // nothing to wait for
        return;
    }
    EffectPool::Settings s;
    s.pos = at;
    s.anim = anim;
    s.scale = effectScale;
    s.sortingOrder = DrawOrders::Effect;
    s.action = std::move(action);
    EffectPool::use->SetControllerAdd(s);
}

void Vortex::Setup(eng::Vec2 position) {
    parent->SetPosition(position);
    Effect(born, position, 1);
    parent->localScale = {0, 0};
    getIN = true;
    Die = false;
    collapsing_ = false;
    // Stays off until full size, so a half-grown vortex catches nothing.
    coll->SetEnabled(false);
    obj->SetActive(true);
}

// Only marks it; the shrinking and the switching off follow in later MyUpdate calls.
void Vortex::Dead() {
    Die = true;
    getIN = false;
    coll->SetEnabled(false);
}

void Vortex::Clear() {
    // A ball still held is let go first: forgotten in the middle of the board it would hang
    // there without a collider and the level could never end.
    Drop();
    // Must come after Drop, which sets Die on a vortex that is still active.
    Die = false;
    getIN = false;
    collapsing_ = false;
    current = nullptr;
    obj->SetActive(false);
}

void Vortex::MyUpdate() {
    if (!obj->ActiveSelf()) return;
    const float dt = GetScene().time.deltaTime;
    Swirl(dt);
    if (current) {
        const eng::Vec2 centre = parent->Position();
        const eng::Vec2 at = MoveTowards(current->Position(), centre, ballOut * dt);
        current->parent->SetPosition(at);
        const float remaining = (centre - at).Length();
        // The ball shrinks with its distance: caught at 0.8 and now at 0.2, it has a quarter of
        // its starting size. A ball caught exactly at the centre has scale 0, and the test avoids
        // that division.
        current->bodyTR->localScale = scale > 0 ? size * (remaining / scale) : eng::Vec2{};
        if (remaining == 0) {
            Shrink(dt);
            if (!collapsing_) {
                // Set before the effect starts, as this branch runs again each frame while the
                // ball is held and the collapse must start once.
                collapsing_ = true;
                coll->SetEnabled(false);
                // The effect can outlast this vortex, so its action checks a Ref before using it.
                eng::Ref<Vortex> self(this);
                Effect(dead, centre, 3, [self] {
                    if (self) self->Drop();
                });
            }
            // Switched off once gone; the ball stays held until the collapse lets it go.
            if (parent->localScale.x == 0 && current) obj->SetActive(false);
        }
        return;
    }
    if (getIN) {
        const float s = eng::math::MoveTowards(parent->localScale.x, 1, vorteFade * dt);
        parent->localScale = {s, s};
        if (s == 1) {
            getIN = false;
            coll->SetEnabled(true);
        }
    }
    if (Die) {
        Shrink(dt);
        if (parent->localScale.x == 0) {
            Die = false;
            obj->SetActive(false);
        }
    }
}

void Vortex::Swirl(float dt) {
    const Simple2DAnimatorDataList* clip = controller ? controller->First() : nullptr;
    if (!clip || clip->sprites.empty()) return;
    // The frame index wraps to 0 before it is used on the sprites.
    if (clip->Tick(t, i, dt) && i > clip->LastFrame()) i = 0;
    spriteRenderer->sprite = clip->sprites[static_cast<size_t>(i)];
}

// Stops at exactly 0, which both callers compare against.
void Vortex::Shrink(float dt) {
    const float s = eng::math::MoveTowards(parent->localScale.x, 0, vorteFade * dt);
    parent->localScale = {s, s};
}

void Vortex::OnTriggerEnter2D(eng::Collider2D& other) {
    // One ball at a time, and none that another vortex already holds.
    if (current || !obj->ActiveSelf() || !other.GetObject().CompareTag("Ball")) return;
    Ball* ball = other.GetObject().GetComponentInParent<Ball>();
    if (!ball || ball->InVortex) return;
    if (turel) turel->ClearBlocks();
    SoundManager::Play(inClip);
    if (ball->Dead && !Manager::Lose && !Manager::Win) return;
    ball->body->SetVelocity({});
    // Distance and body scale at the catch are the base for the shrinking in MyUpdate, so they are
    // taken before the ball is moved.
    scale = (ball->Position() - parent->Position()).Length();
    size = ball->bodyTR->localScale;
    ball->trail->SetEnabled(false);
    ball->circle->SetEnabled(false);
    ball->InVortex = true;
    current = ball;
}

void Vortex::Drop() {
    Ball* ball = current;
    if (!ball) return;
    // Forgotten first, so a later call from the collapse action or from Clear finds nothing and
    // returns.
    current = nullptr;
    // Let go before it has shrunk away, it finishes shrinking instead of staying half open.
    if (obj->ActiveSelf()) Die = true;
    // Reset meanwhile (a new level, the level won): the ball is not ours to place any more.
    if (!ball->InVortex) return;
    SoundManager::Play(outClip);
    Manager* m = Manager::use;
    const Block* cell = m ? m->FreeBlock() : nullptr;
    eng::Vec2 at;
    if (cell)
        at = cell->parent->Position();
    else if (Platform::use && Platform::use->respawn)
        at = Platform::use->respawn->Position() + eng::Vec2{0, 1};
    else
        at = parent->Position();
    Effect(dead, at, 2);
    Effect(drop, at, 1);
    ball->parent->SetPosition(at);
    ball->circle->SetEnabled(true);
    if (!ball->Blink) ball->trail->SetEnabled(true);
    ball->InVortex = false;
    ball->animBall = true;
    eng::Vec2 d;
    eng::Random& random = GetScene().random;
    // Draws again until the point lies within the unit circle, which keeps the directions even,
    // where a square would favour its corners: (0.9, 0.8) has a squared length of 1.45 and is
    // redrawn, (0.6, 0.3) has 0.45 and is kept.
    do {
        d = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    } while (d.SqrLength() > 1);
    ball->body->SetVelocity(d * GameParam::speed);
}
