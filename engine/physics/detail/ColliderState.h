#pragma once
// Private: what the physics keeps for one Collider2D.
#include "engine/core/Transform.h"

class b2Body;
class b2Fixture;

namespace eng {
class Rigidbody2D;
}

namespace eng::detail {

struct ColliderState {
    int id = 0;  // never reused, keys the ignored pairs
    b2Fixture* fixture = nullptr;
    b2Body* ownBody = nullptr;              // static body of its own while no Rigidbody2D holds it
    Rigidbody2D* attached = nullptr;        // the body it is fixed to, or none
    const Transform* parentSeen = nullptr;  // parent when attached; a change means re-attach
    Affine rel;                             // the shape's frame inside its body, as last built
    Vec2 lastPos;                           // own body placement as last set
    float lastRot = 0;
    int layer = 0;        // the object's layer the filter last judged
    int ignoreCount = 0;  // ignored pairs it takes part in
};

}  // namespace eng::detail
