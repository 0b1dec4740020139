// The paddle under the finger: steering, the ball that waits on the paddle with its aim line,
// and the launch when the finger lifts.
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
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/Manager.h"
#include "game/core/StartTimer.h"
#include "game/play/Ball.h"
#include "game/play/BallManager.h"
#include "game/play/Boost.h"
#include "game/play/Platform.h"
#include "game/play/TouchpadUI.h"

namespace {

constexpr float TouchTestLength = 100;

// Mirrors v about a surface with normal n, which must have unit length: v (1, 1) against n (-1, 0)
// has a dot product of -1 and gives (-1, 1).
eng::Vec2 Reflect(eng::Vec2 v, eng::Vec2 n) { return v - n * (2 * eng::Vec2::Dot(v, n)); }

}  // namespace

// --- steering ---

bool Platform::SteeringGated() const {
    if (Dead || Manager::Lose || Manager::Win || Manager::IsAdvisor) return true;
    // The world is off the screen (the map and the menus cover it): a tap there is not meant for
    // the paddle, and a lift would open the boost menu under the map.
    if (_camera && !_camera->IsActiveAndEnabled()) return true;
    if (touchpad && touchpad->Showing()) return true;
    // The boss warning frame gates the paddle here once boss fights are in the game.
    if (Manager::use && Manager::use->startTimer && Manager::use->startTimer->Showing()) return true;
    return Glitching();
}

// A gated touch is dropped whatever its phase, so even the lift neither launches a ball nor opens
// the boost menu.
void Platform::Controls(const eng::Touch& touch) {
    if (SteeringGated()) return;
    switch (touch.phase) {
        case eng::TouchPhase::Began:
            Began(touch);
            break;
        case eng::TouchPhase::Moved:
            // A finger whose Began was dropped by the gate is not tracked yet, so its first
            // ungated move counts as the start.
            if (inHit)
                GetPosition(touch);
            else
                Began(touch);
            break;
        case eng::TouchPhase::Ended: {
            const bool tracked = inHit;
            if (tracked) Ended();
            // Ended still reads isBallMagnet and ReleaseBall leaves it set, so the pointer is
            // cleared only here.
            if (tracked) isBallMagnet = nullptr;
            inHit = false;
            break;
        }
        case eng::TouchPhase::Stationary:
        case eng::TouchPhase::Canceled:
            break;
    }
}

void Platform::Began(const eng::Touch& touch) {
    const eng::Vec2 finger = _camera->ScreenToWorld(touch.position);
    toSW = false;
    if (eng::PhysicsWorld* world = eng::PhysicsWorld::Of(GetScene()))
        toSW = Manager::use && static_cast<bool>(world->Queries().Raycast(finger, {}, TouchTestLength,
                                                                          Manager::use->touchpadMask));
    inHit = true;
    // With fullControl the paddle's centre goes straight to the finger's x; otherwise the gap
    // between them is kept and the paddle moves from the next move on.
    if (fullControl) {
        offset = {};
        GetPosition(touch);
    } else {
        offset = parent->Position() - finger;
    }
    if (BallManager::ballCount == 0) showLine = true;
    // The unlock comes after GetPosition, so a locked paddle starts following with the next move,
    // not with this touch.
    if (toSW && Boost::Active) lockControls = false;
}

eng::Bounds Platform::Camera2DBounds() const {
    // The camera's view, centred on the world origin.
    const float halfHeight = _camera->orthographicSize;
    return {{}, {halfHeight * _camera->Aspect(), halfHeight}};
}

// The range for the paddle's centre is inset by half the collider's world width, so the ends stay
// on screen: a view reaching 2.5 to each side and a collider 1.4 wide give x from -1.8 to 1.8.
void Platform::CalculateBounds() {
    boundsCamera = Camera2DBounds();
    const float half = box->Size().x * parent->LossyScale().x / 2;
    min = boundsCamera.Min() + eng::Vec2{half, half};
    max = boundsCamera.Max() - eng::Vec2{half, half};
}

eng::Vec2 Platform::MoveInside(eng::Vec2 current, eng::Vec2 pMin, eng::Vec2 pMax) {
    return {eng::math::Clamp(current.x, pMin.x, pMax.x), eng::math::Clamp(current.y, pMin.y, pMax.y)};
}

void Platform::GetPosition(const eng::Touch& touch) {
    if (lockControls) return;
    CalculateBounds();
    const eng::Vec2 finger = _camera->ScreenToWorld(touch.position);
    const eng::Vec2 now = parent->Position();
    const eng::Vec2 target = MoveInside({finger.x + offset.x, now.y}, min, max);
    // Mirroring after the clamp keeps the paddle on screen, since the range is symmetric about 0:
    // with reverse at -1, a target of 1.5 becomes -1.5. The height stays as it was.
    parent->SetPosition({target.x * static_cast<float>(reverse), now.y});
}

// --- holding and launching ---

float Platform::HeldBallLift() const {
    if (!isBallMagnet || !isBallMagnet->sprite) return 0;
    return isBallMagnet->sprite->WorldBounds().Size().y / 2;
}

// Parenting makes the ball ride along with the paddle, while the disabled collider and zero
// velocity keep it from colliding or drifting off until ReleaseBall.
void Platform::HoldBall(Ball& ball) {
    isBallMagnet = &ball;
    ball.parent->SetParent(parent);
    ball.circle->SetEnabled(false);
    ball.trail->SetEnabled(false);
    ball.body->SetVelocity({});
}

void Platform::ReleaseBall(Ball& ball, eng::Vec2 direction) {
    ball.parent->SetParent(nullptr);
    ball.circle->SetEnabled(true);
    ball.trail->SetEnabled(true);
    ball.StartBall(direction);
}

void Platform::Ready() {
    if (Dead) return;
    showLine = true;
    Ball* ball = BallManager::use ? BallManager::use->GetRespawn() : nullptr;
    if (ball) HoldBall(*ball);
}

void Platform::Ended() {
    if (isBallMagnet && !showLine) {
        ReleaseBall(*isBallMagnet, refDir);  // a ball caught in sticky mode
    } else if (isBallMagnet) {
        if (Manager::use) Manager::use->GetStarted();
        ClearLine();
        ReleaseBall(*isBallMagnet, dir.Normalized());
    } else if (Boost::use) {
        Boost::use->Open();
    }
}

void Platform::AimStep() {
    if (!showLine || !isBallMagnet) return;
    Ball& ball = *isBallMagnet;
    // The ball is placed before its position is read, so the line starts where the ball rests in
    // this step.
    ball.parent->localPosition = {0, respawn->localPosition.y + HeldBallLift()};
    const eng::Vec2 s = ball.Position();
    // The ball's x times the collider width sets the target: at x 2 a width of 1.4 aims at 2.8 and
    // a width of 1 straight up, and from x 0 the aim is vertical at every width.
    const eng::Vec2 t{s.x * box->Size().x, reflect->Position().y};
    dir = t - s;

    keyPoints_.clear();
    keyPoints_.push_back(s);
    eng::RaycastHit2D hit;
    if (eng::PhysicsWorld* world = eng::PhysicsWorld::Of(GetScene()))
        hit = world->Queries().Linecast(s, t, walls);
    if (hit) {
        // The bounce goes on for the height still missing up to the marker.
        const eng::Vec2 bounce = Reflect(hit.point - s, hit.normal).Normalized();
        keyPoints_.push_back(hit.point);
        keyPoints_.push_back(hit.point + bounce * std::fabs(reflect->Position().y - hit.point.y));
    } else {
        keyPoints_.push_back(t);
    }
    linePoints_.clear();
    // Each leg adds its start and lineCounts evenly spaced points up to its end: with 50, a
    // straight line gives 51 points and a bounced one 102, plus the closing point after the loop.
    for (size_t k = 1; k < keyPoints_.size(); ++k) {
        const eng::Vec2 a = keyPoints_[k - 1], b = keyPoints_[k];
        linePoints_.push_back(a);
        for (int i = 1; i <= lineCounts; ++i)
            linePoints_.push_back(eng::Vec2::Lerp(a, b, static_cast<float>(i) / lineCounts));
    }
    linePoints_.push_back(keyPoints_.back());
    line->SetPositions(linePoints_.data(), static_cast<int>(linePoints_.size()));
}
