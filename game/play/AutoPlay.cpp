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
#include "game/boss/BossManager.h"
#include "game/boss/BossStone.h"
#include "game/core/BlockComp.h"
#include "game/core/Manager.h"
#include "game/core/StartTimer.h"
#include "game/play/Ball.h"
#include "game/play/BallManager.h"
#include "game/play/BulletRadioactiv.h"
#include "game/play/Platform.h"
#include "game/play/Rocket.h"
#include "game/play/TouchpadUI.h"
#include "game/play/TurelBullet.h"

namespace {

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
    float landing = x;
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
        landing = x;
        x -= offset_;
    } else {
        target_ = nullptr;
    }
    const float half = platform.box ? platform.box->Size().x * platform.parent->LossyScale().x / 2 : 0.5f;
    x = DodgeShots(platform, x, landing, first != nullptr, half);
    // Mirrored steering puts the paddle where the finger is not.
    MoveTo({DodgeStones(platform, x, half) * static_cast<float>(platform.reverse), paddle.y});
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

float AutoPlay::Struck(const Platform& platform, float at, float half, float due) const {
    const Manager* m = Manager::use;
    const float paddleY = platform.parent->Position().y;
    for (const TurelBullet* b : m->turelBullets) {
        if (!b->Flying() || b->IsVortex || !b->body) continue;
        const eng::Vec2 p = b->parent->Position(), v = b->body->Velocity();
        if (v.y >= -0.01f || p.y < paddleY) continue;
        const float t = (p.y - paddleY) / -v.y;
        if (t < due && std::fabs(p.x + v.x * t - at) < half + ShotMargin) due = t;
    }
    // In a fight DodgeStones keeps out of the blobs' lines all the time.
    if (BossManager::Active) return due;
    for (const BulletRadioactiv* b : m->radioactivs) {
        if (!b->Falling() || !b->parent || !b->body) continue;
        const eng::Vec2 p = b->parent->Position();
        const float fall = -b->body->Velocity().y;
        if (fall <= 0.01f || p.y < paddleY) continue;
        const float t = (p.y - paddleY) / fall;
        if (t < due && std::fabs(p.x - at) < half + ShotMargin) due = t;
    }
    return due;
}

float AutoPlay::DodgeShots(const Platform& platform, float x, float landing, bool ballFalls,
                           float half) const {
    if (!Manager::use) return x;
    // Only shots that come down before the ball: after the bounce there is time to step away.
    const float due = std::fmin(dodgeWindow, landingTime);
    const float hit = Struck(platform, x, half, due);
    if (hit >= due) return x;
    // The nearest clear place; when the ball lands right after the shot, one that still meets
    // it, else stay: a lost ball costs more than a drop of health.
    const eng::Bounds view = camera->ViewBounds();
    const bool ballSoon = ballFalls && landingTime < hit + StepBackSeconds;
    const float step = half / 4;
    for (int k = 1; k <= 40; ++k)
        for (const float side : {-1.0f, 1.0f}) {
            const float at = x + side * step * static_cast<float>(k);
            if (at - half < view.Min().x || at + half > view.Max().x) continue;
            if (ballSoon && std::fabs(at - landing) > half * 0.9f) continue;
            if (Struck(platform, at, half, due) >= due) return at;
        }
    return x;
}

float AutoPlay::DodgeStones(const Platform& platform, float x, float half) const {
    const BossManager* bosses = BossManager::use;
    if (!bosses) return x;
    const float paddleY = platform.parent->Position().y;
    constexpr float Margin = 0.35f;
    for (const BossStone* s : bosses->stones) {
        if (!s->Active || s->stop || !s->parent) continue;
        const eng::Vec2 p = s->parent->Position();
        if (p.y < paddleY) continue;
        float cross;
        if (s->IsFall) {
            cross = p.x;  // it falls straight down
        } else if (!s->growing && s->dir.y < -0.05f) {
            cross = p.x + s->dir.x * (paddleY - p.y) / s->dir.y;
        } else {
            continue;  // still hovering: it has not chosen where to go
        }
        // A stone is fast and wide: a wider berth than a bullet.
        x = Dodge(x, cross, half + 0.4f * s->parent->localScale.x + 3 * Margin, half);
    }
    // A rocket homes in while above the paddle: keep out of its line until it has gone by.
    for (const ProjectilePool<Rocket>* pool : {&bosses->rockets, &bosses->plasmas})
        for (const Rocket* r : pool->items) {
            if (!r->Active || r->stop || !r->parent) continue;
            const eng::Vec2 p = r->parent->Position(), dir = r->parent->Right();
            if (p.y < paddleY || dir.y > -0.05f) continue;
            x = Dodge(x, p.x + dir.x * (paddleY - p.y) / dir.y, half + 2 * Margin, half);
        }
    // In a boss fight its blobs fall straight: out of their line too (bullets are seen above).
    if (BossManager::Active && Manager::use) {
        for (const BulletRadioactiv* b : Manager::use->radioactivs)
            if (b->Falling() && b->parent && b->parent->Position().y > paddleY)
                x = Dodge(x, b->parent->Position().x, half + Margin, half);
    }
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
