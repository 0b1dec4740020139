#pragma once
// Private: what the physics keeps for one Rigidbody2D.
#include <box2d/b2_math.h>

#include <vector>

#include "engine/core/Math.h"

class b2Body;

namespace eng {
class Collider2D;
}

namespace eng::detail {

struct BodyState {
    b2Body* body = nullptr;
    std::vector<Collider2D*> colliders;  // attached, in the world
    // The world placement physics last wrote to (or read from) the transform: anything else
    // found there before a step was put there by game code.
    Vec2 lastPos;
    float lastRot = 0;
    // Placement at the start of the current step; unchanged after it means nothing to write.
    b2Vec2 startPos{0, 0};
    float startAngle = 0;
    // Interpolation: logical positions after the previous and the last step.
    Vec2 prevPos, currPos;
    bool offsetSet = false;
    // MovePosition: the velocity to restore after the step that makes the move.
    bool hasMove = false;
    Vec2 moveTarget;
    b2Vec2 savedVelocity{0, 0};
};

}  // namespace eng::detail
