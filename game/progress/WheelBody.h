#pragma once
// The prize wheel as a rigid body that only turns: an angle, an angular velocity, an angular drag
// and a moment of inertia, stepped at the physics rate (0.02 s) on the time it is given. A torque
// acts over the next step; drag slows it the way the physics engine damps a body
// (w *= 1 / (1 + dt * drag)). A body that has turned slower than RestSpeed for RestTime comes to
// rest with an angular velocity of exactly 0, as a sleeping body does, so "it has stopped" is a
// plain test. It lives in a window of the interface, which the physics world does not reach.
class WheelBody {
public:
    static constexpr float Step = 0.02f;         // seconds of one physics step
    static constexpr float MaxCatchUp = 0.333f;  // at most this much time is stepped in one frame
    static constexpr float RestSpeed = 2;        // degrees per second
    static constexpr float RestTime = 0.5f;      // seconds

    float inertia = 1;  // about the centre, in the engine's units: a torque of T for one step adds T * Step /
                        // inertia radians/s

    float Angle() const { return angle_; }  // degrees, counter-clockwise, in [0, 360)
    void SetAngle(float degrees);
    float AngularVelocity() const { return angularVelocity_; }  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag < 0 ? 0 : drag; }
    bool Turning() const { return angularVelocity_ != 0; }

    // Acts over the next step.
    void AddTorque(float torque) { torque_ += torque; }
    // Runs the whole steps that `dt` seconds (with what was left over) hold.
    void Advance(float dt);

private:
    void StepOnce();

    float angle_ = 0;
    float angularVelocity_ = 0;
    float angularDrag_ = 0;
    float torque_ = 0;
    float pending_ = 0;  // time not yet stepped
    float slowFor_ = 0;  // seconds spent below RestSpeed
};
