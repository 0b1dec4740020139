#pragma once
// One row of the ball size table: row 0 is the normal size, row 1 the big one.
#include "engine/core/Math.h"
#include "engine/render/Curve.h"

struct BallScale {
    eng::Vec2 body{1, 1};                      // local scale of the ball's visible body
    float coll = 0.15f;                        // collider radius
    eng::Curve curve = eng::Curve::Constant(1); // the trail's width over its length
};
