/*
 * Scrolls by changing the content's anchoredPosition, then measuring it against the view and
 * pushing it back inside. Drags, glides and the normalised setters all go through MoveBy, which
 * returns the distance really travelled. OnDrag collects that distance in frameDrag_, and Update
 * turns it into velocity_ while the finger is down. After release Update glides on velocity_ if
 * inertia is on, and with no speed left it only clamps.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void ScrollView::Awake() { WantUpdate(true); }

RectTransform* ScrollView::View() const {
    return viewport ? viewport : GetObject().GetComponent<RectTransform>();
}

float ScrollView::CanvasScale() const {
    RectTransform* v = View();
    Canvas* c = v ? v->GetCanvas() : nullptr;
    return c ? c->ScaleFactor() : 1;
}

// Lays the content out afresh on each call, so a change to anchoredPosition shows at once. The min
// and max put the corners back in order when a negative scale swaps them. Returns false without a
// view or content.
bool ScrollView::Measure(Extents& out) const {
    RectTransform* v = View();
    if (!v || !content) return false;
    out.view = v->Rect();
    UiRect local;
    Affine toView;
    content->Layout(out.view, local, toView);
    Vec2 a = toView.Apply(local.min), b = toView.Apply(local.max);
    out.content = {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    return true;
}

Vec2 ScrollView::ScrollRange() const {
    Extents e;
    if (!Measure(e)) return {};
    return {std::max(0.0f, e.content.Width() - e.view.Width()),
            std::max(0.0f, e.content.Height() - e.view.Height())};
}

// With a view from 0 to 100 and content 300 high whose top is at 80, d.y is 20 and the tops meet
// again. This moves the content without raising onValueChanged; MoveBy does that.
void ScrollView::Clamp() {
    Extents e;
    if (!Measure(e)) return;
    Vec2 d;
    // Vertical: short content sits at the top; long content never shows a gap at either end.
    if (e.content.Height() <= e.view.Height())
        d.y = e.view.max.y - e.content.max.y;
    else if (e.content.max.y < e.view.max.y)
        d.y = e.view.max.y - e.content.max.y;
    else if (e.content.min.y > e.view.min.y)
        d.y = e.view.min.y - e.content.min.y;
    // Horizontal: short content sits at the left.
    if (e.content.Width() <= e.view.Width())
        d.x = e.view.min.x - e.content.min.x;
    else if (e.content.min.x > e.view.min.x)
        d.x = e.view.min.x - e.content.min.x;
    else if (e.content.max.x < e.view.max.x)
        d.x = e.view.max.x - e.content.max.x;
    // An axis that is switched off gets no correction, so the content keeps its laid-out place
    // there.
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    if (d != Vec2{}) content->anchoredPosition += d;
}

Vec2 ScrollView::MoveBy(Vec2 delta) {
    if (!content) return {};
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Vec2 before = content->anchoredPosition;
    content->anchoredPosition += delta;
    Clamp();
    // Measured after the clamp, so a push against an edge counts as no movement and raises no
    // event.
    Vec2 moved = content->anchoredPosition - before;
    if (moved != Vec2{}) onValueChanged({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
    return moved;
}

float ScrollView::Normalized(int axis) const {
    Extents e;
    if (!Measure(e)) return 0;
    float range = axis == 0 ? e.content.Width() - e.view.Width() : e.content.Height() - e.view.Height();
    // Content that fits has no range to divide by. The answers match where Clamp puts it: left is
    // 0, top is 1.
    if (range <= 0) return axis == 0 ? 0.0f : 1.0f;
    // Content 300 high with its bottom at -50, in a view from 0 to 100, gives 50 / 200 = 0.25.
    float t = axis == 0 ? (e.view.min.x - e.content.min.x) / range : (e.view.min.y - e.content.min.y) / range;
    return math::Clamp01(t);
}

void ScrollView::SetNormalized(int axis, float t) {
    Extents e;
    if (!Measure(e)) return;
    t = math::Clamp01(t);
    Vec2 d;
    // The reverse of Normalized: for t = 0.25 in that example the bottom edge belongs at 0 - 0.25
    // * 200 = -50, and d is the way there from the present edge.
    if (axis == 0)
        d.x = (e.view.min.x - t * (e.content.Width() - e.view.Width())) - e.content.min.x;
    else
        d.y = (e.view.min.y - t * (e.content.Height() - e.view.Height())) - e.content.min.y;
    // Otherwise an old glide would carry the content on from the new position.
    velocity_ = {};
    MoveBy(d);
}

float ScrollView::VerticalNormalizedPosition() const { return Normalized(1); }
void ScrollView::SetVerticalNormalizedPosition(float t) { SetNormalized(1, t); }
float ScrollView::HorizontalNormalizedPosition() const { return Normalized(0); }
void ScrollView::SetHorizontalNormalizedPosition(float t) { SetNormalized(0, t); }

void ScrollView::OnPointerDown(const PointerEvent&) { velocity_ = {}; }

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = {};
    frameDrag_ = {};
}

void ScrollView::OnDrag(const PointerEvent& e) {
    if (!dragging_) return;
    // Screen pixels become canvas units: 30 pixels at scale 2 move 15 units. Summed, because
    // several drag events may come between two updates.
    frameDrag_ += MoveBy(e.delta / CanvasScale());
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollView::Update() {
    const float dt = GetScene().time.unscaledDeltaTime;
    // The drag speed below divides by dt.
    if (dt <= 0) return;
    if (dragging_) {
        // The speed the finger gave it, smoothed over a few frames.
        velocity_ = Vec2::Lerp(velocity_, frameDrag_ / dt, std::min(1.0f, dt * 10));
        // Starting again from zero lets the speed fade while the finger rests, so a pause before
        // release weakens the fling.
        frameDrag_ = {};
        return;
    }
    if (inertia && velocity_ != Vec2{}) {
        // The power makes the slowdown independent of frame rate: two half-second steps leave the
        // same share as one full second.
        velocity_ *= std::pow(decelerationRate, dt);
        // Decay alone only approaches zero, so below one unit per second the glide ends.
        if (velocity_.Length() < 1) velocity_ = {};
        Vec2 want = velocity_ * dt;
        Vec2 moved = MoveBy(want);
        // An edge stops the glide on its axis.
        if (std::fabs(moved.x - want.x) > 1e-4f) velocity_.x = 0;
        if (std::fabs(moved.y - want.y) > 1e-4f) velocity_.y = 0;
        return;
    }
    Clamp();  // content may have grown or shrunk
}

}  // namespace eng
