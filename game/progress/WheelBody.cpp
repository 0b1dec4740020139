/*
 * Turns the wheel in fixed steps, whatever the frame time, and keeps leftover time for the next
 * Advance.
 */
#include "game/progress/WheelBody.h"

#include <cmath>
#include <numbers>

void WheelBody::SetAngle(float degrees) {
    // 750 becomes 30, and -30 becomes 330 through the line below.
    angle_ = std::fmod(degrees, 360.0f);
    if (angle_ < 0) angle_ += 360;
}

void WheelBody::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    slowFor_ = 0;
}

void WheelBody::Advance(float dt) {
    if (dt <= 0) return;
    pending_ += dt < MaxCatchUp ? dt : MaxCatchUp;
    // With nothing pending, 0.05 s runs two steps and leaves about 0.01 s.
    while (pending_ >= Step) {
        pending_ -= Step;
        StepOnce();
    }
}

void WheelBody::StepOnce() {
    constexpr float ToDegrees = 180 / std::numbers::pi_v<float>;
    if (torque_ != 0 && inertia > 0) {
        angularVelocity_ += torque_ * Step / inertia * ToDegrees;
        // A push restarts the rest count, so a slow wheel just pushed is not stopped at once.
        slowFor_ = 0;
    }
    torque_ = 0;
    angularVelocity_ *= 1 / (1 + Step * angularDrag_);
    SetAngle(angle_ + angularVelocity_ * Step);
    // Coming to rest, as a body falls asleep.
    if (angularVelocity_ == 0) return;
    slowFor_ = std::fabs(angularVelocity_) < RestSpeed ? slowFor_ + Step : 0;
    if (slowFor_ >= RestTime) {
        angularVelocity_ = 0;
        slowFor_ = 0;
    }
}
