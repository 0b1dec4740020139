#pragma once
// A value in a range, shown by a fill rectangle and a handle that follow it, and dragged
// directly by the finger (no drag threshold). The value is always inside the range.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    RectTransform* fillRect = nullptr;    // its anchors span the filled part of its parent
    RectTransform* handleRect = nullptr;  // its anchors sit at the value within its parent
    SliderDirection direction = SliderDirection::LeftToRight;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // The value is clamped (and rounded) again for the new range.
    void SetRange(float min, float max);
    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    unsigned PointerKinds() const override { return PointerDown | PointerUp | PointerDrag; }
    bool UseDragThreshold() const override { return false; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void Awake() override;

private:
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);

    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace eng
