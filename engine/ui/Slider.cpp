/*
 * Keeps a clamped value and shows it by moving the anchors of the fill and the handle. A pointer
 * position is mapped into the track's own space, turned into a fraction and passed through
 * SetNormalizedValue to SetValue, so dragging and code follow the same path. The event is raised
 * only when the stored value changes.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // NaN is the one value unequal to itself. Comparisons with it are false, so clamping could not
    // be relied on to remove it.
    if (!(v == v)) v = min_;  // NaN
    // Ordering the ends here lets a range run backwards, with min_ above max_.
    v = math::Clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Goes through SetValue so listeners hear of a forced change: 8 becomes 5 when the range
    // shrinks to 0..5.
    SetValue(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged(value_);
}

// Equal ends would divide by zero. A backwards range works too: 2.5 in 10..0 gives -7.5 / -10 =
// 0.75.
float Slider::NormalizedValue() const { return min_ == max_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * math::Clamp01(t)); }

void Slider::UpdateVisuals() {
    float t = math::Clamp01(NormalizedValue());
    const bool reverse =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    auto set = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (fillRect) {
        // Both anchors are reset first, so no edge stays behind from another direction. At t =
        // 0.3, RightToLeft sets anchorMin.x to 0.7 and fills the right-hand 30%.
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = {1, 1};
        set(reverse ? fillRect->anchorMin : fillRect->anchorMax, reverse ? 1 - t : t);
    }
    if (handleRect) {
        handleRect->anchorMin = {0, 0};
        handleRect->anchorMax = {1, 1};
        // Both anchors share this point on the axis, so the handle's length there comes from its
        // sizeDelta alone.
        float at = reverse ? 1 - t : t;
        set(handleRect->anchorMin, at);
        set(handleRect->anchorMax, at);
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    // The track is the handle's parent (or the fill's): that is where value 0..1 spans.
    RectTransform* track = handleRect ? handleRect->ParentRect()
                           : fillRect ? fillRect->ParentRect()
                                      : nullptr;
    if (!track) track = GetObject().GetComponent<RectTransform>();
    if (!track) return;
    UiRect r = track->Rect();
    Vec2 local = track->ScreenToLocal(screen);
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    float t = horizontal ? math::InverseLerp(r.min.x, r.max.x, local.x)
                         : math::InverseLerp(r.min.y, r.max.y, local.y);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace eng
