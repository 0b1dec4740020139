#include "game/play/AutoPlay.h"

#include <array>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/Boss.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossStone.h"
#include "game/boss/SwarmBlock.h"
#include "game/boss/SwarmBullet.h"
#include "game/boss/SwarmManager.h"
#include "game/core/BlockComp.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/core/StartTimer.h"
#include "game/play/Ball.h"
#include "game/play/BallManager.h"
#include "game/play/BulletRadioactiv.h"
#include "game/play/Laser.h"
#include "game/play/Platform.h"
#include "game/play/Rocket.h"
#include "game/play/TouchpadUI.h"
#include "game/play/TurelBullet.h"

namespace {

constexpr float BulletBerth = 0.3f;  // room kept between a bullet and the paddle's end

// x folded back into [lo, hi] by the side walls, as a ball bounces between them.
float Fold(float x, float lo, float hi) {
    const float span = hi - lo;
    if (span <= 0) return lo;
    float t = std::fmod(x - lo, 2 * span);
    if (t < 0) t += 2 * span;
    return lo + (t <= span ? t : 2 * span - t);
}

}  // namespace

void AutoPlay::Press(eng::Vec2 world) {
    if (down_) return MoveTo(world);
    input->FingerDown(fingerId, camera->WorldToScreen(world));
    down_ = true;
}

void AutoPlay::MoveTo(eng::Vec2 world) {
    if (!down_) return Press(world);
    input->FingerMove(fingerId, camera->WorldToScreen(world));
}

void AutoPlay::Lift() {
    if (!down_) return;
    input->FingerUp(fingerId, {});
    down_ = false;
}

void AutoPlay::Update() {
    Platform* platform = Platform::use;
    if (!input || !camera || !platform || !platform->parent || !Manager::use) return;
    const StartTimer* countdown = Manager::use->startTimer;
    if (Manager::Win || Manager::Lose || Manager::Pause || platform->Dead ||
        (countdown && countdown->Showing())) {
        Lift();
        held_ = 0;
        return;
    }
    // The overlay asks for a touch: the press must begin on it.
    if (platform->touchpad && platform->touchpad->Showing()) {
        if (down_) return Lift();
        eng::Vec2 at = platform->parent->Position();
        for (const eng::SpriteRenderer* g : platform->touchpad->graphics)
            if (g->IsActiveAndEnabled()) {
                at = g->WorldBounds().center;
                break;
            }
        Press(at);
        return;
    }
    if (platform->isBallMagnet && platform->showLine) return LaunchStep(*platform);
    // A ball caught by the sticky paddle goes when the finger lifts.
    if (platform->isBallMagnet) return Lift();
    held_ = 0;
    SteerStep(*platform);
}

void AutoPlay::LaunchStep(const Platform& platform) {
    // Aim off centre, so the first flight is not straight up and down, then let go.
    const eng::Vec2 paddle = platform.parent->Position();
    if (held_ == 0) aimX_ = GetScene().random.Range(-aimRange, aimRange);
    MoveTo({aimX_, paddle.y});
    if (++held_ >= holdFrames) {
        Lift();
        held_ = 0;
    }
}

void AutoPlay::SteerStep(const Platform& platform) {
    const eng::Vec2 paddle = platform.parent->Position();
    float x = paddle.x;
    const Ball* first = nullptr;
    landingTime = 1e30f;
    if (LandingX(platform, x, first)) {
        if (first && first->body && first->body->Velocity().y < 0)
            landingTime = (first->Position().y - paddle.y) / -first->body->Velocity().y;
        // A new fall: meet it somewhere else on the paddle, so the bounces vary.
        if (first != target_) {
            target_ = first;
            const float half =
                platform.box ? platform.box->Size().x * platform.parent->LossyScale().x / 2 : 0.5f;
            // Sent straight at a block it can break when the way is clear, else anywhere.
            float h = 0;
            offset_ = AimAtBlock({x, paddle.y}, h) ? h * half
                                                   : GetScene().random.Range(-hitSpread, hitSpread) * half;
        }
        x -= offset_;
    } else {
        target_ = nullptr;
    }
    const float half = platform.box ? platform.box->Size().x * platform.parent->LossyScale().x / 2 : 0.5f;
    // Bullets on their way: the nearest spot to the ball (or to where it was going) that none of
    // them will come down on, the ball still met when that fits.
    x = ClearOfBullets(platform, x, first ? x + offset_ : x, half);
    // Mirrored steering puts the paddle where the finger is not. A finger off the screen is no
    // touch at all: it stays where the paddle can go.
    const eng::Bounds view = camera->ViewBounds();
    const float lo = view.Min().x + half, hi = view.Max().x - half;
    const float to = eng::math::Clamp(DodgeStones(platform, eng::math::Clamp(x, lo, hi), half), lo, hi);
    MoveTo({to * static_cast<float>(platform.reverse), paddle.y});
}

float AutoPlay::DodgeStones(const Platform& platform, float x, float half) const {
    const float paddleY = platform.parent->Position().y;
    constexpr float Margin = 0.35f;
    constexpr float BeamReach = 0.5f;  // half the beam's width and a little room
    // Every line something will come down along, with the berth it needs; the paddle then goes
    // to the nearest place clear of all of them at once (stepping out of one stone's way must not
    // put it under the next).
    std::array<Danger, MaxDangers> dangers;
    size_t n = 0;
    auto add = [&](float cross, float reach) {
        if (n < dangers.size()) dangers[n++] = {cross, reach};
    };
    // A swarm block low in its dive comes down on the point it dives at: keep out from under it
    // (higher up it still follows the paddle, so stepping away from it then is no use), unless a
    // ball lands first and the paddle can take the rams: a lost ball costs a life, a ram two
    // points of health.
    constexpr float RamHeight = 5;
    constexpr float BallFirst = 0.5f;
    if (const SwarmManager* swarm = SwarmManager::use) {
        auto low = [&](const SwarmBlock& s) {
            const float above = s.parent->Position().y - paddleY;
            return s.InUse() && s.time >= SwarmBlock::FacePath && above > 0 && above < RamHeight;
        };
        int diving = 0;
        for (const SwarmBlock* s : swarm->list) diving += low(*s) ? 1 : 0;
        if (landingTime > BallFirst || GameParam::HP <= SwarmBlock::RamDamage * diving)
            for (const SwarmBlock* s : swarm->list) {
                if (!low(*s)) continue;
                // It comes down somewhere between where it is and the point it dives at.
                add(s->end.x, half + 2 * Margin);
                add(s->parent->Position().x, half + 2 * Margin);
            }
    }
    // Stepping out of one's way must not put the paddle under a bullet either (with nothing else
    // to keep clear of, the bullets have had their say: the ball may come first).
    auto clearOfAll = [&] {
        if (n == 0) return x;
        std::array<float, MaxBullets> bullets{};
        const int incoming = IncomingBullets(platform, bullets);
        for (int i = 0; i < incoming; ++i) add(bullets[static_cast<std::size_t>(i)], half + BulletBerth);
        return ClearOf(x, dangers.data(), n, half);
    };
    const BossManager* bosses = BossManager::use;
    if (!bosses) return clearOfAll();
    // A ball about to land is caught even under a stone or a rocket while the paddle can take the
    // hit: a lost ball costs a life.
    constexpr float CatchUnderFire = 0.35f;  // seconds
    const bool dodgeFire = landingTime > CatchUnderFire || GameParam::HP <= 1;
    for (const BossStone* s : bosses->stones) {
        if (!dodgeFire) break;
        if (!s->Active || s->stop || !s->parent) continue;
        const eng::Vec2 p = s->parent->Position();
        if (p.y < paddleY) continue;
        if (s->IsFall)
            add(p.x, half + 0.4f * s->parent->localScale.x + 3 * Margin);  // it falls straight down
        else if (!s->growing && s->dir.y < -0.05f)
            add(p.x + s->dir.x * (paddleY - p.y) / s->dir.y,
                half + 0.4f * s->parent->localScale.x + 3 * Margin);
        // A stone still hovering has not chosen where to go.
    }
    // A rocket homes in while above the paddle: keep out of its line until it has gone by.
    for (const ProjectilePool<Rocket>* pool : {&bosses->rockets, &bosses->plasmas})
        for (const Rocket* r : pool->items) {
            if (!dodgeFire) break;
            if (!r->Active || r->stop || !r->parent) continue;
            const eng::Vec2 p = r->parent->Position(), dir = r->parent->Right();
            if (p.y < paddleY || dir.y > -0.05f) continue;
            add(p.x + dir.x * (paddleY - p.y) / dir.y, half + 2 * Margin);
        }
    // A boss's beam, and the phase that warns of it: out of its line, unless the falling ball
    // comes down in it (a lost ball costs more than a touch of the beam).
    constexpr float CatchFirst = 0.8f;  // seconds: a ball this close to landing is caught first
    if (const Boss* boss = bosses->boss; boss && boss->laser && boss->laser->direction) {
        const bool warned = boss->scenarioLast == "boss_07_laser" || boss->scenarioLast == "boss_11_laser";
        const eng::Vec2 p = boss->laser->direction->Position(), dir = boss->laser->direction->Right();
        if ((warned || boss->laser->IsActive) && dir.y < -0.05f) {
            const float cross = p.x + dir.x * (paddleY - p.y) / dir.y, reach = half + BeamReach;
            const bool ballInBeam = landingTime < CatchFirst && std::fabs(x - cross) < reach;
            if (!ballInBeam) add(cross, reach);
        }
    }
    // In a boss fight its blobs fall straight: out of their line too (bullets are seen above).
    if (BossManager::Active && Manager::use) {
        for (const BulletRadioactiv* b : Manager::use->radioactivs)
            if (b->Falling() && b->parent && b->parent->Position().y > paddleY)
                add(b->parent->Position().x, half + Margin);
    }
    return clearOfAll();
}

float AutoPlay::ClearOf(float x, const Danger* dangers, size_t n, float half) const {
    auto clear = [&](float at) {
        for (size_t i = 0; i < n; ++i)
            if (std::fabs(dangers[i].cross - at) < dangers[i].reach) return false;
        return true;
    };
    if (clear(x)) return x;
    // The nearest edge of some berth that is clear of every other and keeps the paddle on the
    // screen; with none, one berth at a time as before.
    const eng::Bounds view = camera->ViewBounds();
    float best = x, bestDistance = 1e30f;
    // A berth's edge past a side wall stands for the wall, where the paddle stops.
    const float lo = view.Min().x + half, hi = view.Max().x - half;
    for (size_t i = 0; i < n; ++i)
        for (float at : {dangers[i].cross - dangers[i].reach, dangers[i].cross + dangers[i].reach}) {
            at = eng::math::Clamp(at, lo, hi);
            if (!clear(at)) continue;
            if (std::fabs(at - x) < bestDistance) {
                bestDistance = std::fabs(at - x);
                best = at;
            }
        }
    if (bestDistance < 1e30f) return best;
    for (size_t i = 0; i < n; ++i) x = Dodge(x, dangers[i].cross, dangers[i].reach, half);
    return x;
}

float AutoPlay::Dodge(float x, float cross, float reach, float half) const {
    if (std::fabs(cross - x) >= reach) return x;
    // The nearer side that stays on the screen.
    const eng::Bounds view = camera->ViewBounds();
    const float left = cross - reach, right = cross + reach;
    const bool leftFits = left - half > view.Min().x, rightFits = right + half < view.Max().x;
    return leftFits && (!rightFits || x < cross) ? left : right;
}

int AutoPlay::IncomingBullets(const Platform& platform, std::array<float, MaxBullets>& hitX) const {
    const Manager* m = Manager::use;
    if (!m) return 0;
    const float paddleY = platform.parent->Position().y;
    // A bullet level with the paddle is still a danger until it is below its bottom edge: the
    // paddle moved back sideways into it gets hit as well.
    constexpr float BulletRoom = 0.15f;
    const float below = paddleY - BulletRoom -
                        (platform.box ? platform.box->Size().y * platform.parent->LossyScale().y / 2 : 0.25f);
    int n = 0;
    soonest_ = 1e30f;
    auto consider = [&](eng::Vec2 p, eng::Vec2 v) {
        if (n == MaxBullets || v.y >= -0.01f || p.y < below) return;
        const float t = std::fmax(0.0f, (p.y - paddleY) / -v.y);
        if (t >= dodgeWindow) return;
        hitX[static_cast<std::size_t>(n++)] = p.x + v.x * t;
        soonest_ = std::fmin(soonest_, t);
    };
    for (const TurelBullet* b : m->turelBullets)
        if (b->Flying() && b->coll->Enabled() && b->body)
            consider(b->parent->Position(), b->body->Velocity());
    if (const SwarmManager* swarm = SwarmManager::use)
        for (const SwarmBullet* b : swarm->bullets.items)
            if (b->Flying()) consider(b->parent->Position(), b->body->Velocity());
    // Blobs dripping from radioactive blocks fall straight down (in a boss fight DodgeStones keeps
    // out of their lines all the time).
    if (!BossManager::Active)
        for (const BulletRadioactiv* b : m->radioactivs)
            if (b->Falling() && b->parent && b->body) consider(b->parent->Position(), b->body->Velocity());
    return n;
}

bool AutoPlay::AimAtBlock(eng::Vec2 from, float& h) const {
    const Manager* m = Manager::use;
    eng::PhysicsWorld* world = eng::PhysicsWorld::Of(GetScene());
    // A boss is the target of a fight, not the blocks it seeds.
    if (!m || !world || BossManager::Active) return false;
    const eng::Bounds view = camera->ViewBounds();
    constexpr int Tries = 17;
    std::array<float, Tries> good{};
    int found = 0;
    for (int i = 0; i < Tries; ++i) {
        const float f = -aimSpread + 2 * aimSpread * static_cast<float>(i) / (Tries - 1);
        const eng::Vec2 dir = eng::Vec2{f, 1}.Normalized();
        // Up to the side wall it would meet first: what lies beyond is not in a straight line.
        const float toSide = f > 0   ? (view.Max().x - from.x) / dir.x
                             : f < 0 ? (view.Min().x - from.x) / dir.x
                                     : 1e6f;
        const eng::RaycastHit2D hit = world->Queries().Raycast(
            from + dir * 0.3f, dir, std::fmin(toSide, 40.0f), m->blockMask | m->itemMask);
        if (!hit) continue;
        const eng::Object& o = hit.collider->GetObject();
        const BlockComp* block = o.GetComponentInParent<BlockComp>();
        if (o.CompareTag("Item") || (block && !block->isSteel)) good[static_cast<size_t>(found++)] = f;
    }
    if (!found) return false;
    h = good[static_cast<size_t>(GetScene().random.Range(0, found))];
    return true;
}

float AutoPlay::ClearOfBullets(const Platform& platform, float x, float ballX, float half) const {
    std::array<float, MaxBullets> hits{};
    const int n = IncomingBullets(platform, hits);
    if (n == 0) return x;
    const float reach = half + BulletBerth;
    auto clear = [&](float c) {
        for (int i = 0; i < n; ++i)
            if (std::fabs(c - hits[static_cast<std::size_t>(i)]) <= reach) return false;
        return true;
    };
    // The paddle stops at the side walls: a spot past them is where it would really stand.
    const eng::Bounds view = camera->ViewBounds();
    const float lo = view.Min().x + half, hi = view.Max().x - half;
    x = eng::math::Clamp(x, lo, hi);
    if (clear(x)) return x;
    // Letting the ball fall past costs a life: only for a bullet that comes before the ball.
    const bool mayMiss = soonest_ < landingTime;
    // Candidates: either end of the paddle over the ball, and just beside every bullet.
    float best = x, bestCost = 1e30f;
    auto offer = [&](float c) {
        c = eng::math::Clamp(c, lo, hi);
        if (!clear(c)) return;
        const bool miss = std::fabs(c - ballX) > 0.9f * half;
        if (miss && !mayMiss) return;
        const float cost = (miss ? 100.0f : 0.0f) + std::fabs(c - x);
        if (cost < bestCost) {
            bestCost = cost;
            best = c;
        }
    };
    offer(ballX - 0.85f * half);
    offer(ballX + 0.85f * half);
    for (int i = 0; i < n; ++i) {
        offer(hits[static_cast<std::size_t>(i)] - reach - 0.05f);
        offer(hits[static_cast<std::size_t>(i)] + reach + 0.05f);
    }
    return best;
}

bool AutoPlay::LandingX(const Platform& platform, float& x, const Ball*& first) const {
    const BallManager* manager = BallManager::use;
    if (!manager) return false;
    const float paddleY = platform.parent->Position().y;
    const eng::Bounds view = camera->ViewBounds();
    float best = 1e30f;
    for (const Ball* ball : manager->balls) {
        if (!ball->obj || !ball->obj->ActiveSelf() || ball->Dead || ball == platform.isBallMagnet ||
            !ball->body)
            continue;
        const eng::Vec2 p = ball->Position(), v = ball->body->Velocity();
        if (v.y >= -0.01f || p.y < paddleY) continue;
        const float t = (p.y - paddleY) / -v.y;
        if (t >= best) continue;
        best = t;
        first = ball;
        const float r = ball->circle ? ball->circle->Radius() * ball->parent->LossyScale().x : 0;
        x = Fold(p.x + v.x * t, view.Min().x + r, view.Max().x - r);
    }
    return first != nullptr;
}
