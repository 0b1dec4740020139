/*
 * Recomputes the dot positions every frame, but creates dot objects from them only while `dots_`
 * is empty.
 */
#include "game/play/DottedLine.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

DottedLine* DottedLine::Instance(const eng::Scene& scene) {
    if (!instance_) instance_ = scene.FindComponent<DottedLine>();
    return instance_;
}

void DottedLine::Awake() { WantUpdate(true); }

void DottedLine::AddSegment(eng::Vec2 from, eng::Vec2 to) {
    const float length = eng::Vec2::Distance(from, to);
    // A zero step would never reach the end of the loop, and a zero length would divide by zero
    // below.
    if (Delta <= 0 || length == 0) return;
    const eng::Vec2 step = (to - from) / length * Delta;
    eng::Vec2 at = from;
    // The end point is left out: length 1 with Delta 0.3 gives dots at 0, 0.3, 0.6 and 0.9. The
    // second segment starts at `p`, so the corner is not doubled.
    for (float d = 0; d < length; d += Delta, at += step) points_.push_back(at);
}

void DottedLine::Update() {
    points_.clear();
    AddSegment(GetTransform().Position(), p);
    AddSegment(p, p1);
    if (!dots_.empty()) return;
    for (eng::Vec2 point : points_) {
        eng::Object& dot = GetScene().CreateObject("Dot", &GetTransform());
        dot.GetTransform().SetPosition(point);
        dot.GetTransform().localScale = {Size, Size};
        auto* sr = dot.AddComponent<eng::SpriteRenderer>();
        sr->sprite = Dot;
        sr->sortingOrder = sortingOrder;
        dots_.push_back(&dot);
    }
}

void DottedLine::DestroyAllDots() {
    for (eng::Object* dot : dots_) GetScene().Destroy(dot);
    // Emptying the list drops the dead pointers and makes the next Update lay new dots.
    dots_.clear();
}
