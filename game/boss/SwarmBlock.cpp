/*
 * Flies one small enemy ship from launch to end and settles what its contacts do. Launch stores
 * the start, the target and the side, then switches the object on, which is what marks the block
 * as taken. MyUpdate then rebuilds the path into four curves over a flight progress from 0 to 1,
 * and Fly reads place and heading from them, so building must come first. Tuning and shots come
 * from the manager that launched it. Contacts arrive separately in OnTriggerEnter2D, where a dying
 * block is switched off for reuse, not deleted.
 */
#include "game/boss/SwarmBlock.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/SwarmBullet.h"
#include "game/boss/SwarmManager.h"
#include "game/core/Manager.h"
#include "game/play/Ball.h"
#include "game/play/Defence.h"
#include "game/play/EffectPool.h"
#include "game/play/Platform.h"
#include "game/play/Simple2DAnimatorController.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/Journal.h"
#include "game/progress/LocationManager.h"
#include "game/scene/DrawOrders.h"
#include "game/ui/SoundManager.h"

namespace {
constexpr float RayLength = 100;
constexpr float LoopWidth = 2;   // the loop turns this far to one side of the start
constexpr float LoopHeight = 2;  // and rises this far above it
constexpr float PathSegment = 0.2f;
constexpr std::size_t PathRoom = 256;  // points of the longest path across the field
}  // namespace

// The body is kinematic because Fly places the block itself, and the collider is a trigger so that
// contacts are reported without pushing anything.
SwarmBlock* SwarmBlock::Build(eng::Scene& scene, int layer, float radius, int bodyOrder, int glowOrder) {
    eng::Object& o = scene.CreateObject("SwarmBlock");
    o.layer = layer;
    o.tag = "Swarm";
    auto* s = o.AddComponent<SwarmBlock>();
    s->obj = &o;
    s->parent = &o.GetTransform();
    auto* rb = o.AddComponent<eng::Rigidbody2D>();
    rb->SetBodyType(eng::RigidbodyType2D::Kinematic);
    s->coll = o.AddComponent<eng::CircleCollider2D>();
    s->coll->SetRadius(radius);
    s->coll->SetTrigger(true);
    eng::Object& glow = scene.CreateObject("Hover", s->parent);
    s->hover = glow.AddComponent<eng::SpriteRenderer>();
    s->hover->blend = eng::BlendMode::Additive;
    s->hover->sortingOrder = glowOrder;
    eng::Object& body = scene.CreateObject("Body", s->parent);
    s->body = body.AddComponent<eng::SpriteRenderer>();
    s->body->sortingOrder = bodyOrder;
    // Room for the six key points and a long path, so that rebuilding both every frame does not
    // allocate.
    s->spiral.reserve(6);
    s->path.reserve(PathRoom);
    o.SetActive(false);
    return s;
}

// Build gives the copy its own object, collider and renderers; only settings and looks are carried
// over. The manager stays null until Launch.
SwarmBlock* SwarmBlock::Instantiate(const SwarmBlock& original) {
    SwarmBlock* s = Build(original.GetScene(), original.obj->layer, original.coll->Radius(),
                          original.body->sortingOrder, original.hover->sortingOrder);
    s->canAttack = original.canAttack;
    s->toBullet = original.toBullet;
    s->toDeath = original.toDeath;
    s->type = original.type;
    s->anim = original.anim;
    s->flash = original.flash;
    s->body->sprite = original.body->sprite;
    s->hover->sprite = original.hover->sprite;
    s->hover->color = original.hover->color;
    s->color = original.color;
    s->GetObject().name = original.GetObject().name;
    return s;
}

bool SwarmBlock::InUse() const { return obj && obj->ActiveSelf(); }

// Also resets what an earlier flight left behind, since blocks are reused. The start, end and side
// must be set before BuildPath reads them, and the object goes on last, once its pose is ready.
void SwarmBlock::Launch(SwarmManager& owner, eng::Vec2 start, eng::Transform* target, int side) {
    manager = &owner;
    end = target ? target->Position() : start;
    sPos = start;
    ePos = target;
    // Only the sign counts: -3 gives -1, while 0 gives +1.
    inver = side < 0 ? -1 : 1;
    timeout = time = 0;
    ix = 0;
    parent->SetPosition(sPos);
    parent->localScale = {0, 0};
    timeShot = owner.rateOfFire;  // the first shot may come at once
    BuildPath();
    parent->SetRotation(GM::Rotation2DPivot({curveRX.Evaluate(0), curveRY.Evaluate(0)}));
    obj->SetActive(true);
}

void SwarmBlock::MyUpdate() {
    // A block that was not launched has no manager, and all the tuning below is read from it.
    if (!manager) return;
    const float dt = GetScene().time.deltaTime;
    // Closes a share of the gap to the target: with follow 1 and a frame of 0.02 s, 2% of it. The
    // clamp keeps a long frame from overshooting.
    if (ePos) end = end + (ePos->Position() - end) * eng::math::Clamp01(manager->follow * dt);
    BuildPath();
    // An empty curve means full size here and full alpha for the glow below. Both use the progress
    // from before Fly advances it.
    const float s = manager->scale.Empty() ? 1 : manager->scale.Evaluate(time);
    parent->localScale = {s, s};
    color.a = manager->fader.Empty() ? 1 : manager->fader.Evaluate(time);
    hover->color = color;
    Fly(dt);
    // The aura is round: upright it stays an axis-aligned rectangle, which a software renderer
    // copies whole instead of filling two turned triangles pixel by pixel.
    hover->GetTransform().SetRotation(0);
    if (canAttack) Shoot(dt);
}

void SwarmBlock::BuildPath() {
    // The loop: up and over to one side of the start, back down beside it; then the dive to
    // the end point and on to the bottom edge straight under it.
    const eng::Vec2 s = sPos, e = end;
    // With the start at (0, 4), the end at (0, -4) and side +1, this is (2, 4); the loop's top is
    // then (1, 6) and the midpoint of the dive (1, 0).
    const eng::Vec2 b = s + eng::Vec2{LoopWidth * static_cast<float>(inver), 0};
    spiral.clear();
    spiral.push_back(s);
    spiral.push_back((s + b) * 0.5f + eng::Vec2{0, LoopHeight});
    spiral.push_back(b);
    spiral.push_back((b + e) * 0.5f);
    spiral.push_back(e);
    spiral.push_back({e.x, Manager::screenRamka[0].y});
    GM::SmoothLine(spiral, PathSegment, path, smooth_);
    for (eng::AnimationCurve* c : {&curveX, &curveY, &curveRX, &curveRY}) c->Clear();
    const std::size_t n = path.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Each point gets an equal share of the progress: 50 points give keys from 0 to 0.98 in
        // steps of 0.02.
        const float t = static_cast<float>(k) / static_cast<float>(n);
        // The heading is the step to the next point; the last point has none and repeats the step
        // before it, and a lone point looks down.
        const eng::Vec2 dir = (k + 1 < n ? path[k + 1] - path[k]
                               : k > 0   ? path[k] - path[k - 1]
                                         : eng::Vec2{0, -1})
                                  .Normalized();
        curveX.AddKey({t, path[k].x});
        curveY.AddKey({t, path[k].y});
        curveRX.AddKey({t, dir.x});
        curveRY.AddKey({t, dir.y});
    }
    // Done after the last key, as a linear tangent depends on the neighbouring keys. It keeps the
    // motion straight between path points.
    for (eng::AnimationCurve* c : {&curveX, &curveY, &curveRX, &curveRY}) c->SetLinearTangents();
}

// Moves on by at most one frame per call, once more than the manager's step has passed. Without
// frames the body keeps the sprite copied from its template.
void SwarmBlock::Animate(float dt) {
    const Simple2DAnimatorDataList* frames = anim ? anim->First() : nullptr;
    if (!frames || frames->sprites.empty()) return;
    timeout += dt;
    if (timeout > manager->step) {
        ++ix;
        timeout = 0;
    }
    if (ix > frames->LastFrame()) ix = 0;
    body->sprite = frames->sprites[static_cast<std::size_t>(ix)];
    const Simple2DAnimatorDataList* glow = flash ? flash->First() : nullptr;
    // The glow follows the body's index; if it has fewer frames, it holds its last sprite until
    // the body wraps to 0.
    if (glow && ix <= glow->LastFrame()) hover->sprite = glow->sprites[static_cast<std::size_t>(ix)];
}

void SwarmBlock::Fly(float dt) {
    Animate(dt);
    // Held at 1 when the path is done. Arriving does not remove the block; a contact has to.
    time = eng::math::Clamp01(time + dt * manager->speed);
    const eng::Vec2 at{curveX.Evaluate(time), curveY.Evaluate(time)};
    parent->SetPosition(at);
    if (time < FacePath) {
        parent->SetRotation(GM::Rotation2DPivot({curveRX.Evaluate(time), curveRY.Evaluate(time)}));
        return;
    }
    // The dive: after the paddle while above it, straight down once past it.
    eng::Vec2 aim{0, -1};
    if (const Platform* paddle = Platform::use; paddle && paddle->parent) {
        const eng::Vec2 p = paddle->parent->Position();
        if (at.y > p.y) aim = p - at;
    }
    // Turns by a share each frame rather than snapping: look 5 and a frame of 0.02 s give 0.1.
    parent->SetRotation(GM::RotationNlerp(parent->Rotation(), GM::Rotation2DPivot(aim), manager->look * dt));
}

// The wait runs only while the ray along the block's nose meets the paddle, so time out of line
// does not count towards the next shot.
void SwarmBlock::Shoot(float dt) {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Of(GetScene());
    if (!world || !Manager::use) return;
    const eng::Vec2 at = parent->Position();
    if (!world->Queries().Raycast(at, parent->Right(), RayLength, Manager::use->playerMask)) return;
    timeShot += dt;
    if (timeShot <= manager->rateOfFire) return;
    // Cleared before a shot is asked for, so an empty-handed pool also costs a full wait.
    timeShot = 0;
    SwarmBullet* shot = manager->bullets.Get();
    if (!shot) return;
    shot->Fire(at, parent->Rotation(), manager->bulletSpeed);
    PlayClip(toBullet);
}

void SwarmBlock::PlayClip(const Clip& clip) const { SoundManager::Play(clip); }

void SwarmBlock::Burst(eng::Transform* attachTo, eng::Vec2 at) const {
    // A block that was not launched falls back on the published manager for the burst's picture.
    const SwarmManager* m = manager ? manager : SwarmManager::use;
    if (!EffectPool::use || !m || !m->dead) return;
    EffectPool::Settings s;
    s.pr = attachTo;
    s.pos = at;
    s.anim = m->dead;
    s.rotation = static_cast<float>(GetScene().random.Rotation());
    s.scale = 1;
    s.sortingOrder = DrawOrders::Effect;
    EffectPool::use->SetControllerAdd(s);
}

// Both branches only switch the object off, which makes the block free for the next launch.
void SwarmBlock::Remove() {
    if (SwarmManager* m = manager ? manager : SwarmManager::use)
        m->Remove(*this);
    else
        obj->SetActive(false);
}

void SwarmBlock::RemoveSwarm(eng::Transform* parentTransform) {
    // The manager calls this on its whole list, so blocks already off must stay silent.
    if (!InUse()) return;
    PlayClip(toDeath);
    Burst(parentTransform, parent->Position());
    Remove();
}

void SwarmBlock::OnTriggerEnter2D(eng::Collider2D& other) {
    // Once a contact has removed the block, a further one in the same physics step must not score
    // or hurt again.
    if (!InUse()) return;
    const eng::Object& o = other.GetObject();
    const eng::Vec2 at = parent->Position();
    if (o.CompareTag("Player")) {
        // It rams only what lies straight under it: a graze of the paddle's end lets it by.
        eng::PhysicsWorld* world = eng::PhysicsWorld::Of(GetScene());
        if (!world || !Manager::use) return;
        const eng::RaycastHit2D hit =
            world->Queries().Raycast(at, {0, -1}, RayLength, Manager::use->playerMask);
        // Nothing straight below means no ram: the block flies on, with no damage or score change.
        if (!hit) return;
        Burst(hit.GetTransform(), hit.point);
        PlayClip(toDeath);
        // A ram costs 13 score and takes 2 from the paddle.
        LocationManager::Score -= Score;
        if (Journal::use) Journal::use->Add(RamTask);
        if (Platform::use) Platform::use->HitBody(-RamDamage);
        Remove();
    } else if (o.CompareTag("Defence")) {
        PlayClip(toDeath);
        Defence* shield = Defence::use;
        if (shield) shield->Hit();
        Burst(shield ? shield->parent : nullptr, at);
        Remove();
    } else if (o.CompareTag("Ball")) {
        const Ball* ball = o.GetComponentInParent<Ball>();
        // Leaves before the score, sound and burst, so the block flies on through a tennis ball.
        if (ball && ball->Tennis) return;
        LocationManager::Score += Score;
        PlayClip(toDeath);
        if (ball && ball->Ice) AchievementManager::Unlock("snowball_fight");
        if (Journal::use) Journal::use->Add(BallTask);
        Burst(nullptr, at);
        Remove();
    } else if (o.CompareTag("Finish")) {
        const Platform* paddle = Platform::use;
        // The border counts only below the paddle: with the paddle at y -4, a touch at 5 is
        // ignored and one at -4.5 removes the block, without burst or sound.
        if (paddle && paddle->parent && at.y < paddle->parent->Position().y) Remove();
    }
}
