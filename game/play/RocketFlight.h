#pragma once
// What a rocket or plasma shot reads from whoever launched it: how its flight speeds up along
// the way (time 0..1 to a rate) and how fast a rocket turns towards the paddle. The boss fight
// owns one for its rockets; tests make their own.
#include "engine/anim/AnimationCurve.h"

struct RocketFlight {
    eng::AnimationCurve rocketCurve = eng::AnimationCurve::Linear(0, 1, 1, 1);
    eng::AnimationCurve plasmaCurve = eng::AnimationCurve::Linear(0, 1, 1, 1);
    float lookRocket = 1;  // turn rate towards the paddle, interpolation factor per second
};
