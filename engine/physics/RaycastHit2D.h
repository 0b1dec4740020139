#pragma once
// Result of a ray or line cast. Tests false when nothing was hit.
#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;         // surface normal at the hit; minus the direction for a ray starting inside
    float distance = 0;  // from the origin
    float fraction = 0;  // distance / cast length

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* GetRigidbody() const;
    Transform* GetTransform() const;
};

}  // namespace eng
