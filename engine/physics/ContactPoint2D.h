#pragma once
// One point of a contact, seen from the collider that receives the callback.
#include "engine/core/Math.h"

namespace eng {

class Collider2D;

struct ContactPoint2D {
    Vec2 point;                           // world position
    Vec2 normal;                          // unit, from the other collider's face toward the receiving body
    float separation = 0;                 // negative while overlapping
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // the receiving collider
};

}  // namespace eng
