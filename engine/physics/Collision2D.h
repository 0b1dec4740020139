#pragma once
// What a collision callback receives. Valid for the duration of the callback only.
#include <array>

#include "engine/core/Math.h"
#include "engine/physics/ContactPoint2D.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class Object;
class Transform;

struct Collision2D {
    Collider2D* collider = nullptr;         // the other collider
    Collider2D* otherCollider = nullptr;    // the receiving collider
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body; none for a static collider
    Rigidbody2D* otherRigidbody = nullptr;  // the receiving collider's body
    Vec2 relativeVelocity;                  // other body's velocity minus the receiver's, at first touch
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};

    const ContactPoint2D& GetContact(int index) const { return contacts[index]; }
    Object& GetObject() const;        // the other collider's object
    Transform& GetTransform() const;  // the other collider's transform
};

}  // namespace eng
