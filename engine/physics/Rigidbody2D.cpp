/*
 * Holds a body's settings in the component and mirrors them into a Box2D body while there is one.
 * Setters store the value first and then forward it, so settings made without a simulated body are
 * kept, and Apply pushes them together. Velocity, position and rotation are read live from the
 * Box2D body when it exists, and otherwise from the stored values or the transform. Angles are in
 * degrees here and in radians in Box2D, so they are converted on the way in and out.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/detail/Box2DConvert.h"
#include "engine/physics/detail/PhysicsAccess.h"
#include "engine/physics/detail/WorldImpl.h"

namespace eng {

using detail::FromB2;
using detail::PhysicsAccess;
using detail::ToB2;

namespace {
// Gives null both without a state and without a body, so callers need a single test.
b2Body* BodyOf(const std::unique_ptr<detail::BodyState>& st) { return st ? st->body : nullptr; }
}  // namespace

Rigidbody2D::Rigidbody2D() : state_(std::make_unique<detail::BodyState>()) {}

// Defined here because the header only forward-declares BodyState, and unique_ptr needs the full
// type to delete it.
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Awake() {
    // The world has to be in the scene by now. If it is missing, world_ stays null and the enable,
    // disable and destroy methods below do nothing.
    world_ = PhysicsWorld::Of(GetScene());
    if (!world_) {
        Log::Error("Rigidbody2D on '" + GetObject().name +
                   "': the scene has no PhysicsWorld; it will not move");
        return;
    }
    PhysicsAccess::Impl(*world_).CreateBody(*this);
}

void Rigidbody2D::OnEnable() {
    if (world_) PhysicsAccess::Impl(*world_).EnableBody(*this, true);
}

void Rigidbody2D::OnDisable() {
    if (world_) PhysicsAccess::Impl(*world_).EnableBody(*this, false);
}

void Rigidbody2D::OnDestroy() {
    if (world_) PhysicsAccess::Impl(*world_).Release(*this);
}

void Rigidbody2D::Apply() {
    b2Body* body = BodyOf(state_);
    if (!body) return;
    b2BodyType type = type_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                      : type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                            : b2_staticBody;
    // Changing the type makes Box2D drop the body's contacts and recompute its mass, so it is done
    // only for a real change. It comes before the velocities because Box2D ignores a velocity set
    // on a static body.
    if (body->GetType() != type) body->SetType(type);
    body->SetLinearDamping(linearDrag_);
    body->SetAngularDamping(angularDrag_);
    body->SetGravityScale(gravityScale_);
    body->SetBullet(detection_ == CollisionDetectionMode2D::Continuous);
    body->SetFixedRotation(freezeRotation_);
    body->SetLinearVelocity(ToB2(velocity_));
    body->SetAngularVelocity(detail::ToRadians(angularVelocity_));
    // Has to be last: SetType and SetFixedRotation can make Box2D recompute the mass from the
    // fixtures' densities, which would override a mass set by hand.
    if (world_) PhysicsAccess::Impl(*world_).UpdateMass(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    // Apply writes the stored velocities to the body, so they have to be up to date first.
    // Otherwise a falling body would jump back to the velocity last set by code.
    PhysicsAccess::CaptureVelocity(*this);
    type_ = type;
    if (type_ == RigidbodyType2D::Static) {
        velocity_ = {};
        angularVelocity_ = 0;
    }
    Apply();
}

Vec2 Rigidbody2D::Velocity() const {
    b2Body* body = BodyOf(state_);
    return body ? FromB2(body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    // Keeps the stored velocity of a static body at zero, so it doesn't start moving by itself
    // when its type changes later.
    if (type_ == RigidbodyType2D::Static) return;
    velocity_ = velocity;
    if (b2Body* body = BodyOf(state_)) body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    b2Body* body = BodyOf(state_);
    return body ? detail::ToDegrees(body->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (type_ == RigidbodyType2D::Static) return;
    angularVelocity_ = degreesPerSecond;
    if (b2Body* body = BodyOf(state_)) body->SetAngularVelocity(detail::ToRadians(degreesPerSecond));
}

void Rigidbody2D::SetLinearDrag(float drag) {
    // Negative drag becomes 0, since negative damping would speed the body up step after step.
    linearDrag_ = drag < 0 ? 0 : drag;
    if (b2Body* body = BodyOf(state_)) body->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag < 0 ? 0 : drag;
    if (b2Body* body = BodyOf(state_)) body->SetAngularDamping(angularDrag_);
}

// Not clamped: 0 lets the body float and a negative scale makes it rise.
void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* body = BodyOf(state_)) body->SetGravityScale(scale);
}

float Rigidbody2D::Mass() const {
    b2Body* body = BodyOf(state_);
    // Box2D reports a mass of 0 for static and kinematic bodies, so those return the stored mass
    // even with automatic mass on.
    if (useAutoMass_ && body && body->GetType() == b2_dynamicBody) return body->GetMass();
    return mass_;
}

void Rigidbody2D::SetMass(float mass) {
    if (mass <= 0) {
        Log::Warning("Rigidbody2D on '" + GetObject().name + "': mass must be above 0; kept " +
                     std::to_string(mass_));
        return;
    }
    mass_ = mass;
    if (world_) PhysicsAccess::Impl(*world_).UpdateMass(*this);
}

// mass_ is left alone, so switching automatic mass off brings the earlier value back.
void Rigidbody2D::SetUseAutoMass(bool automatic) {
    useAutoMass_ = automatic;
    if (world_) PhysicsAccess::Impl(*world_).UpdateMass(*this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    // Passes the component's active state, not the new flag, so that turning simulation on does
    // not enable the body of an inactive object.
    if (world_) PhysicsAccess::Impl(*world_).EnableBody(*this, IsActiveAndEnabled());
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (b2Body* body = BodyOf(state_)) body->SetFixedRotation(freeze);
    // SetFixedRotation makes Box2D recompute the mass, so the chosen mass has to be put back
    // afterwards.
    if (world_) PhysicsAccess::Impl(*world_).UpdateMass(*this);
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
    detection_ = mode;
    if (b2Body* body = BodyOf(state_)) body->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

Vec2 Rigidbody2D::Position() const {
    b2Body* body = BodyOf(state_);
    return body ? FromB2(body->GetPosition()) : GetTransform().Position();
}

float Rigidbody2D::Rotation() const {
    b2Body* body = BodyOf(state_);
    return body ? detail::ToDegrees(body->GetAngle()) : GetTransform().Rotation();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* body = BodyOf(state_);
    if (!body || type_ != RigidbodyType2D::Dynamic) return;
    // For a mass of 2, an impulse of 6 adds 3 to the velocity at once, while a force of 6 over a
    // step of 0.02 adds 0.06. The true argument wakes a sleeping body, which would otherwise
    // ignore the push.
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    b2Body* body = BodyOf(state_);
    if (!body || type_ != RigidbodyType2D::Dynamic) return;
    // A push off the centre of mass also turns the body: an impulse of (0, 5) applied 2 units to
    // the right of it adds an angular impulse of 10, counter-clockwise.
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else
        body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* body = BodyOf(state_);
    if (!body || type_ != RigidbodyType2D::Dynamic) return;
    // Has no effect while rotation is frozen, because Box2D then treats the body's rotational
    // inertia as infinite.
    if (mode == ForceMode2D::Impulse)
        body->ApplyAngularImpulse(torque, true);
    else
        body->ApplyTorque(torque, true);
}

// Only records the target, so the body's position does not change here, and a second call before
// the next step replaces the first.
void Rigidbody2D::MovePosition(Vec2 worldPosition) {
    if (type_ == RigidbodyType2D::Static) return;
    state_->hasMove = true;
    state_->moveTarget = worldPosition;
}

}  // namespace eng
