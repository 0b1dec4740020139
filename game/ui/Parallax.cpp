/*
 * Each layer moves by a share of the step made since `lastPos`, then is pulled back into a circle
 * around its rest position. While idle, MyUpdate takes the step from `flow`; a drag sets `active`,
 * which stops that path and feeds ControlMove from the finger instead. Both paths share `lastPos`,
 * so it is reloaded from the new source when control changes hands.
 */
#include "game/ui/Parallax.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void Parallax::Init() {
    // Saved before ResetParallax, which writes `flowPos` back to the anchor.
    if (flow) flowPos = flow->localPosition;
    use = this;
    for (Comp& comp : comps)
        if (comp.target) comp.position = comp.target->localPosition;
    ResetParallax();
}

void Parallax::ResetParallax() {
    if (flow) flow->localPosition = flowPos;
    lastPos = flowPos;
    lastDir = {};
    active = false;
    for (Comp& comp : comps)
        if (comp.target) comp.target->localPosition = comp.position;
    if (animator) animator->SetEnabled(true);
}

void Parallax::MyUpdate() {
    if (!obj || !obj->ActiveInHierarchy() || !flow || active) return;
    ControlMove(flow->localPosition);
}

void Parallax::ControlMove(eng::Vec2 p) {
    const int count = static_cast<int>(comps.size());
    const int split = std::clamp(layerToBreak, 0, count);
    for (int i = 0; i < split; ++i) Move(comps[static_cast<size_t>(i)], p);
    for (int i = count - 1; i >= split; --i) Move(comps[static_cast<size_t>(i)], p);
    // Updated only after the last layer, so they all measure the same step.
    lastPos = p;
}

void Parallax::Move(Comp& comp, eng::Vec2 p) {
    if (!comp.target || comp.index <= 0) return;
    // Speed 1, a frame of 0.02 s and index 2 give k = 0.01. The cap keeps a long frame from taking
    // more than the whole step.
    const float k = std::clamp(speed * GetScene().time.deltaTime / comp.index, 0.0f, 1.0f);
    eng::Vec2 at = comp.target->localPosition + (p - lastPos) * comp.invers * k;
    // Offset 10 and index 2 give a radius of 2.5; a layer 5 away is scaled by 0.5 back onto the
    // rim.
    const float radius = offset / (2 * comp.index);
    const eng::Vec2 away = at - comp.position;
    const float distance = away.Length();
    if (distance > radius && distance > 0) at = comp.position + away * (radius / distance);
    comp.target->localPosition = at;
}

void Parallax::BeginDrag(eng::Vec2 screen, int touches) {
    if (touches != 1 || !cam) return;
    lastPos = cam->ScreenToWorld(screen);
    active = true;
    if (animator) animator->SetEnabled(false);
}

void Parallax::Drag(eng::Vec2 screen, int touches) {
    if (touches != 1 || !cam || !active) return;
    ControlMove(cam->ScreenToWorld(screen));
}

void Parallax::EndDrag(int touches) {
    if (touches != 1 || !active) return;
    // Otherwise the next idle frame would treat the gap between finger and anchor as one step.
    if (flow) lastPos = flow->localPosition;
    active = false;
    if (animator) animator->SetEnabled(true);
}
