#pragma once
// One row of the ball size table: row 0 is the normal size, row 1 the big one.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"

struct BallScale {
    eng::Vec2 body{1, 1};  // local scale of the ball's visible body
    float coll = 0.15f;    // collider radius
    eng::AnimationCurve curve = eng::AnimationCurve::Constant(0, 1, 0.2f);  // the trail's width
};
