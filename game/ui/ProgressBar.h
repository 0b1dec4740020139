#pragma once
// A horizontal bar filled from the left in proportion to a value within a range, drawn by a fill
// sprite that the bar stretches (the loading screen's progress bar).
#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

class ProgressBar : public eng::Component {
public:
    eng::SpriteRenderer* fill = nullptr;  // a child stretched along x
    float width = 6;                      // world units when full
    float thickness = 0.3f;               // world units

    void SetRange(float minValue, float maxValue, float value);
    void SetValue(float value);
    float Value() const { return value_; }
    // 0..1 of the range.
    float Fraction() const;

private:
    void Layout();
    float min_ = 0, max_ = 1, value_ = 0;
};
