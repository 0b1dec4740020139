/*
 * Balls are reused by switching their objects on and off, so none is created during play. Init has
 * to run first: it publishes the shared pointer that the contact rules and bonuses use, and leaves
 * every ball off. Handing out a ball raises the shared count, and the lose check counts again from
 * the balls themselves. Mode changes reach only the balls in play at that moment. The frame step
 * moves the balls unless the game is paused, then fades the wall glows.
 */
#include "game/play/BallManager.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Manager.h"
#include "game/play/Ball.h"
#include "game/play/Platform.h"
#include "game/ui/SoundManager.h"

// Both the object and the ball component must be on. The flag is the object's own, so a
// switched-off parent does not matter here.
bool BallManager::InUse(const Ball* ball) { return ball->obj->ActiveSelf() && ball->Enabled(); }

void BallManager::Init() {
    for (Ball* ball : balls) ball->Init();
    for (eng::SpriteRenderer* f : bordFlik) {
        flik = f->color;
        flik.a = 0;
        f->color = flik;
        f->GetObject().SetActive(false);
    }
    use = this;
    ResetBalls(false);
}

void BallManager::ResetBalls(bool getReady) {
    for (Ball* ball : balls) {
        // GetRespawn and GetBall pass over dead balls, so a ball left marked would not be handed
        // out as a free one.
        ball->Dead = false;
        ball->body->SetVelocity({});
        // A ball caught by the magnet hangs on the paddle and would otherwise stay attached to it
        // after the reset.
        ball->parent->SetParent(nullptr);
        ball->obj->SetActive(false);
    }
    if (getReady && platform) platform->Ready();
    ballCount = 0;
}

Ball* BallManager::GetRespawn() {
    if (balls.empty()) return nullptr;
    Ball* chosen = nullptr;
    for (Ball* ball : balls)
        if (!ball->obj->ActiveSelf() && !ball->Dead) {
            chosen = ball;
            break;
        }
    if (!chosen) {
        // Every ball is busy: the first one is taken back, even in flight. A ball caught in its
        // death animation is revived, or it would finish dying on the paddle.
        chosen = balls.front();
        chosen->Clear();
        chosen->Dead = false;
        chosen->ixDie = 0;
        chosen->timeoutDie = 0;
        chosen->parent->SetParent(nullptr);
    }
    ++ballCount;
    if (platform && platform->respawn) chosen->parent->SetPosition(platform->respawn->Position());
    chosen->obj->SetActive(true);
    return chosen;
}

// Unlike GetRespawn, this takes no ball back from play: it returns null once each ball is busy or
// dead, and the caller has to check.
Ball* BallManager::GetBall(eng::Vec2 pos) {
    for (Ball* ball : balls) {
        if (ball->obj->ActiveInHierarchy() && ball->Enabled()) continue;
        if (ball->Dead) continue;
        ++ballCount;
        ball->parent->SetPosition(pos);
        ball->obj->SetActive(true);
        return ball;
    }
    return nullptr;
}

void BallManager::Multi(int count) {
    // The limit is checked once, before copying: 3 balls with count 2 gain 6 and become 9, if the
    // pool has that many.
    if (ballCount > 4) return;
    // The sources are listed before any copy is made. Looping over balls directly would also reach
    // the copies just switched on and split them again.
    collected_.clear();
    for (Ball* ball : balls)
        if (InUse(ball)) collected_.push_back(ball);
    eng::Random& random = GetScene().random;
    for (Ball* source : collected_) {
        for (int k = 0; k < count; ++k) {
            Ball* copy = GetBall(source->Position());
            if (!copy) return;  // the pool is used up
            // A random point inside the unit circle; the ball's own step restores full speed.
            eng::Vec2 d;
            // Points outside the circle are drawn again, so diagonals are not favoured: (0.9, 0.9)
            // has squared length 1.62 and is rejected, (0.6, 0.6) has 0.72 and is kept.
            do {
                d = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
            } while (d.SqrLength() > 1);
            copy->StartBall(d, source);
        }
    }
}

// This also corrects ballCount, leaving out balls that are still playing their death. Callers that
// only want the answer change the count too.
bool BallManager::IsLose() {
    ballCount = 0;
    for (const Ball* ball : balls)
        if (InUse(ball) && !ball->Dead) ++ballCount;
    return ballCount == 0;
}

void BallManager::Die() {
    for (Ball* ball : balls)
        if (InUse(ball) && !ball->Dead) ball->Die();
    ballCount = 0;
}

void BallManager::SetIce(bool val) {
    for (Ball* ball : balls)
        if (InUse(ball)) ball->SetIce(val);
}

void BallManager::SetFire(bool val) {
    for (Ball* ball : balls)
        if (InUse(ball)) ball->SetFire(val);
}

void BallManager::SetTennis(bool val) {
    for (Ball* ball : balls)
        if (InUse(ball)) ball->SetTennis(val);
}

void BallManager::SetBlink(bool val, bool reset) {
    for (Ball* ball : balls)
        if (ball->obj->ActiveSelf()) ball->SetBlink(val, reset);
}

void BallManager::AdjustScale(int i, bool reset) {
    // Clamping keeps CurrentScale inside the table, which needs at least one row. With two rows,
    // -1 at row 0 stays at 0, so callers may shrink without asking for the size first.
    scaleID = eng::math::Clamp(scaleID + i, 0, static_cast<int>(ballScales.size()) - 1);
    for (Ball* ball : balls) {
        if (!ball->obj->ActiveSelf() || ball->InVortex) continue;
        if (reset) ball->ResetIceFire();
        ball->animBall = true;
    }
}

// Takes the first glow that is off. When all are still fading, this contact shows none.
void BallManager::Flik(eng::Vec2 pos) {
    for (eng::SpriteRenderer* f : bordFlik) {
        if (f->GetObject().ActiveSelf()) continue;
        f->GetTransform().SetPosition(pos);
        f->GetTransform().SetRotation(AlongWall(pos));
        f->color = eng::Color::White();
        f->GetObject().SetActive(true);
        return;
    }
}

float BallManager::AlongWall(eng::Vec2 pos) const {
    // The glow lies along the wall it lights: upright on the side walls.
    const eng::Camera* camera = platform ? platform->_camera : nullptr;
    if (!camera) return 0;
    const eng::Bounds view = camera->ViewBounds();
    // With a view 9 units wide to each side, a contact more than 8.5 from the centre counts as a
    // side wall.
    return std::fabs(pos.x - view.center.x) > view.extents.x - SideWallReach ? 90.0f : 0.0f;
}

void BallManager::MyUpdate() {
    if (!Manager::Pause)
        for (Ball* ball : balls)
            if (InUse(ball)) ball->MyUpdate();
    // Kept outside the pause test, so the glows are still stepped while the balls stand still.
    FadeFlickers(GetScene().time.deltaTime);
}

void BallManager::FadeFlickers(float dt) {
    for (eng::SpriteRenderer* f : bordFlik) {
        if (!f->GetObject().ActiveSelf()) continue;
        // blinkFlik is alpha per second: at 1, a glow fades in one second. MoveTowards stops
        // exactly on 0, which makes the equality test below reliable.
        f->color.a = eng::math::MoveTowards(f->color.a, 0, blinkFlik * dt);
        if (f->color.a == 0) f->GetObject().SetActive(false);
    }
}

void BallManager::PlayClip(const Clip& clip) const {
    if (!clip) return;
    SoundManager::Play(clip);
}
