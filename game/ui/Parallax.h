#pragma once
// Shifts a stack of layers against the movement of a drifting anchor, each layer within its own
// small circle around its rest position: deeper layers (higher `index`) move less and within a
// smaller circle. The anchor is moved by an idle animation; the layers follow it every frame.
//
// A one-finger drag on the parallax's own interface element (ParallaxTouch, at the bottom of the
// HUD) takes over from the drift: the layers follow the finger until it lifts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Animator;
class Camera;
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
    eng::Camera* cam = nullptr;  // turns a finger into a world point
    eng::Vec2 lastPos, lastDir, flowPos;
    bool active = false;  // a drag is under way

    void Init();
    void MyUpdate();
    void ResetParallax();
    void ControlMove(eng::Vec2 p);

    // The drag events of the parallax's interface element, in screen pixels; `touches` is the
    // number of fingers on the screen. Only a lone finger moves anything.
    void BeginDrag(eng::Vec2 screen, int touches);
    void Drag(eng::Vec2 screen, int touches);
    void EndDrag(int touches);

private:
    void Move(Comp& comp, eng::Vec2 p);
};
