/*
 * SetRange and SetValue both end in Layout, which refits the fill to the clamped value. Assigning
 * `fill` or the sizes alone redraws nothing until the next such call.
 */
#include "game/ui/ProgressBar.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

void ProgressBar::SetRange(float minValue, float maxValue, float value) {
    min_ = minValue;
    max_ = maxValue;
    SetValue(value);
}

void ProgressBar::SetValue(float value) {
    // Ordering the bounds lets a reversed range, such as 10 to 0, clamp correctly.
    value_ = eng::math::Clamp(value, std::min(min_, max_), std::max(min_, max_));
    Layout();
}

float ProgressBar::Fraction() const { return eng::math::InverseLerp(min_, max_, value_); }

void ProgressBar::Layout() {
    if (!fill) return;
    eng::Transform& t = fill->GetTransform();
    const eng::Vec2 spriteSize = fill->sprite ? fill->sprite->WorldSize() : eng::Vec2{1, 1};
    // With width 6 and fraction 0.25 the length is 1.5 and the centre -2.25, so the left edge
    // stays at -3.
    const float length = width * Fraction();
    // Anchored at the bar's left end.
    t.localPosition = {-width * 0.5f + length * 0.5f, 0};
    t.localScale = {spriteSize.x > 0 ? length / spriteSize.x : 0,
                    spriteSize.y > 0 ? thickness / spriteSize.y : 0};
}
