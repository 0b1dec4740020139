#pragma once
// Plays the paddle through the same touches a player makes: taps the touch overlay, aims and
// launches a waiting ball, and steers under the ball that will land first, stepping aside from a
// boss's stone on its way down. It sees only what the player sees (where the balls and stones are
// and where they are going), never the board's insides.
// Used by the soak test and the benchmark, and handy for demos (--autoplay).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Camera;
class Input;
}  // namespace eng
class Ball;
class Platform;

class AutoPlay : public eng::Component {
public:
    eng::Input* input = nullptr;
    eng::Camera* camera = nullptr;
    int fingerId = 7;
    int holdFrames = 20;      // frames a waiting ball is aimed before the launch
    float aimRange = 1.5f;    // the paddle moves up to this far off centre to aim a launch
    float hitSpread = 0.6f;   // share of half the paddle's width the ball is met off centre
    float aimSpread = 0.85f;  // the same, at most, when aiming the ball at a block

    void Awake() override { WantUpdate(true); }
    void Update() override;

    // Where the ball that lands first meets the paddle's height; false when no ball falls.
    bool LandingX(const Platform& platform, float& x, const Ball*& first) const;
    // Seconds until that ball lands (a large number when none falls).
    float landingTime = 0;
    float dodgeWindow = 1.0f;  // seconds ahead a shot is stepped away from
    // `x` moved clear of every stone or rocket that will come down on the paddle's row there.
    float DodgeStones(const Platform& platform, float x, float half) const;
    float Dodge(float x, float cross, float reach, float half) const;
    // `x` moved to the nearest place clear of the turret bullets and radioactive blobs (outside
    // boss fights) that come down on the paddle's row before the ball does, staying under a
    // ball that lands at `landing` soon. A player sees them coming and steps aside.
    float DodgeShots(const Platform& platform, float x, float landing, bool ballFalls, float half) const;
    // The seconds until the first shot comes down on a paddle of half width `half` at `at`;
    // `due` when none does sooner.
    float Struck(const Platform& platform, float at, float half, float due) const;
    static constexpr float ShotMargin = 0.25f;
    // Time the paddle needs to step aside and back under the ball.
    static constexpr float StepBackSeconds = 0.25f;
    // A hit factor (Ball::HitFactor) that sends a ball leaving the paddle at `from` straight at a
    // block it can break or an item, chosen at random among those; false when no straight line
    // up meets one before steel or a side wall. A player aims at what is left too.
    bool AimAtBlock(eng::Vec2 from, float& h) const;

private:
    void Press(eng::Vec2 world);
    void MoveTo(eng::Vec2 world);
    void Lift();
    void LaunchStep(const Platform& platform);
    void SteerStep(const Platform& platform);

    bool down_ = false;
    int held_ = 0;
    float aimX_ = 0;
    float offset_ = 0;
    const Ball* target_ = nullptr;
};
