#pragma once
// Plays the paddle through the same touches a player makes: taps the touch overlay, aims and
// launches a waiting ball, and steers under the ball that will land first, stepping aside from a
// boss's stone on its way down. It sees only what the player sees (where the balls and stones are
// and where they are going), never the board's insides.
// Used by the soak test and the benchmark, and handy for demos (--autoplay).
#include <array>
#include <cstddef>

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
    // Where the bullets (a turret's or a swarm block's, and radioactive blobs outside boss fights)
    // due within `dodgeWindow` come down on the paddle's row; how many (at most MaxBullets). A
    // player sees the bullets coming.
    static constexpr int MaxBullets = 16;
    int IncomingBullets(const Platform& platform, std::array<float, MaxBullets>& hitX) const;
    // `x` when no bullet comes down there, else the nearest spot clear of them all, the ball at
    // `ballX` still met where one is.
    float ClearOfBullets(const Platform& platform, float x, float ballX, float half) const;
    float dodgeWindow = 1.5f;  // seconds ahead a bullet is stepped away from
    // `x` moved clear of every stone, rocket, beam or low diving swarm block that will come down on
    // the paddle's row there.
    float DodgeStones(const Platform& platform, float x, float half) const;
    float Dodge(float x, float cross, float reach, float half) const;
    // A hit factor (Ball::HitFactor) that sends a ball leaving the paddle at `from` straight at a
    // block it can break or an item, chosen at random among those; false when no straight line
    // up meets one before steel or a side wall. A player aims at what is left too.
    bool AimAtBlock(eng::Vec2 from, float& h) const;

private:
    // A line something comes down along at the paddle's height, and the berth it needs.
    struct Danger {
        float cross = 0, reach = 0;
    };
    static constexpr size_t MaxDangers = 48;
    float ClearOf(float x, const Danger* dangers, size_t n, float half) const;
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
    mutable float soonest_ = 0;  // seconds until the first bullet IncomingBullets found lands
};
