/*
 * Turns anchors, pivot, position and size into a local rectangle and a transform to the screen.
 * Queries climb through Resolve to the nearest canvas and compose transforms on the way back down;
 * nothing is cached, so results follow current values at the cost of a climb per call. Layout is
 * the same step the canvas walk uses, so both agree on where a widget is.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace eng {

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    // An inset of 8 takes 16 off each dimension; the margins come out equal with a centred pivot.
    sizeDelta = {-2 * inset, -2 * inset};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    // Looks one level up, so a plain object in between breaks the chain to the canvas.
    return parent ? parent->GetObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    for (const RectTransform* r = this; r; r = r->ParentRect())
        if (r->canvas_) return r->canvas_;
    return nullptr;
}

void RectTransform::Layout(const UiRect& p, UiRect& rect, Affine& toParent) const {
    const Vec2 span = p.Size();
    const Vec2 aMin = p.min + Scale(span, anchorMin);
    const Vec2 aMax = p.min + Scale(span, anchorMax);
    const Vec2 size = (aMax - aMin) + sizeDelta;
    const Vec2 pivotAt = aMin + Scale(aMax - aMin, pivot) + anchoredPosition;
    // The pivot is the local origin, so rotation and scale turn about it: size 100x40 with pivot
    // 0.5 gives (-50, -20) to (50, 20).
    rect = {-Scale(size, pivot), Scale(size, Vec2{1, 1} - pivot)};
    const Transform& t = GetTransform();
    toParent = Affine::Trs(pivotAt, t.localRotation, t.localScale);
}

void RectTransform::Resolve(UiRect& rect, Affine& toScreen) const {
    if (canvas_) {
        canvas_->RootLayout(rect, toScreen);
        return;
    }
    // Without a parent rectangle these keep their defaults.
    UiRect parentRect;
    Affine parentToScreen;
    if (RectTransform* parent = ParentRect()) {
        parent->Resolve(parentRect, parentToScreen);
    }
    Affine toParent;
    Layout(parentRect, rect, toParent);
    toScreen = parentToScreen * toParent;
}

UiRect RectTransform::Rect() const {
    UiRect r;
    Affine m;
    Resolve(r, m);
    return r;
}

Affine RectTransform::ToScreen() const {
    UiRect r;
    Affine m;
    Resolve(r, m);
    return m;
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    UiRect r;
    Affine m;
    Resolve(r, m);
    // Screen pixels, clockwise from bottom left when unrotated.
    out[0] = m.Apply(r.min);
    out[1] = m.Apply({r.min.x, r.max.y});
    out[2] = m.Apply(r.max);
    out[3] = m.Apply({r.max.x, r.min.y});
}

void RectTransform::GetWorldCorners(const Camera& camera, Vec2 out[4]) const {
    GetWorldCorners(out);
    for (int i = 0; i < 4; ++i) out[i] = camera.ScreenToWorld(out[i]);
}

UiRect RectTransform::ScreenBounds() const {
    Vec2 c[4];
    GetWorldCorners(c);
    UiRect b{c[0], c[0]};
    for (const Vec2& p : c) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

}  // namespace eng
