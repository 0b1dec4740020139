#pragma once
// Shifts a stack of layers against the movement of a drifting anchor, each layer within its own
// small circle around its rest position: deeper layers (higher `index`) move less and within a
// smaller circle. The anchor is moved by an idle animation; the layers follow it every frame.
//
// Following the finger (the design's drag events on the parallax's own interface element) is not
// wired: in play the finger steers the paddle, and no screen has a parallax element yet.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Animator;
class Object;
class Transform;
}  // namespace eng

class Parallax : public eng::Component {
public:
    static inline Parallax* use = nullptr;

    struct Comp {
        eng::Transform* target = nullptr;
        float index = 1;     // depth
        float invers = 1;    // factor on the movement; negative moves against it
        eng::Vec2 position;  // rest position, taken at Init
    };
    float speed = 1;
    float offset = 10;  // diameter of the circle a layer of index 1 may move in
    int layerToBreak = 5;
    eng::Animator* animator = nullptr;  // the anchor's idle drift
    eng::Transform* flow = nullptr;     // the anchor
    eng::Object* obj = nullptr;         // nothing moves while it is off
    std::vector<Comp> comps;
    eng::Vec2 lastPos, lastDir, flowPos;

    void Init();
    void MyUpdate();
    void ResetParallax();
    void ControlMove(eng::Vec2 p);

private:
    void Move(Comp& comp, eng::Vec2 p);
};
