#pragma once
// A 2D rigid body. The body follows its object's transform (moves made by game code are
// teleports at the next step) and, when dynamic or kinematic, writes its motion back after
// each step. It is simulated only while its object is active, the component enabled and
// `Simulated()` true. Colliders on this object and on its children attach to it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class PhysicsWorld;
namespace detail {
struct BodyState;
struct PhysicsAccess;
}  // namespace detail

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };
enum class RigidbodyInterpolation2D { None, Interpolate };

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);

    float LinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    // Mass is 1 unless UseAutoMass, which takes it from the colliders' area and density.
    float Mass() const;
    void SetMass(float mass);
    bool UseAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool automatic);

    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Continuous also sweeps against other dynamic bodies (balls are bullets).
    CollisionDetectionMode2D CollisionDetection() const { return detection_; }
    void SetCollisionDetection(CollisionDetectionMode2D mode);
    // Drawn position between the last two steps (Transform::renderOffset); the logical
    // position stays the last step's.
    RigidbodyInterpolation2D Interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation2D mode) { interpolation_ = mode; }
    // A kinematic body also touches static and kinematic bodies (enter callbacks, no push).
    bool UseFullKinematicContacts() const { return fullKinematicContacts_; }
    void SetUseFullKinematicContacts(bool full) { fullKinematicContacts_ = full; }

    // World placement as the physics sees it (equal to the transform's after a step).
    Vec2 Position() const;
    float Rotation() const;  // degrees

    // Force: applied over the next step. Impulse: changes the velocity at once. Dynamic only.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Kinematic: reaches the position at the end of the next step, touching what lies between.
    // Box2D moves a body at most 2 units per step; set the transform for a longer jump.
    void MovePosition(Vec2 worldPosition);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct detail::PhysicsAccess;
    void Apply();  // pushes every setting to the simulated body

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<detail::BodyState> state_;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    Vec2 velocity_;  // kept while there is no simulated body
    float angularVelocity_ = 0;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool useAutoMass_ = false;
    bool simulated_ = true;
    bool freezeRotation_ = false;
    bool fullKinematicContacts_ = false;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::None;
};

}  // namespace eng
