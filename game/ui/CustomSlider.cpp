/*
 * Turns a value into a fraction of Max and slides the body left by the part that is not filled.
 */
#include "game/ui/CustomSlider.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

void CustomSlider::Initialize(float current, float minValue, float maxValue) {
    // The range goes in before the value, because SetValue clamps to it.
    Min = minValue;
    Max = maxValue;
    SetValue(current);
}

void CustomSlider::SetValue(float value) {
    value_ = eng::math::Clamp(value, Min, Max);
    // A bar without a maximum shows nothing rather than a NaN position.
    const float r = Max != 0 ? std::fabs(value_ / Max) : 0;
    if (!body) return;
    // With a body 200 wide, delta 20 and r 0.25, x is -0.75 * 180 = -135; a full bar sits at 0.
    body->anchoredPosition = {-(1 - r) * (body->Size().x - delta), 0};
    const float x = body->anchoredPosition.x;
    if (r > 0 && x < blobLimit) {
        if (blobL) blobL->SetActive(true);
        if (blobR) blobR->SetActive(true);
    } else if (r > 0 && x > blobLimit) {
        if (blobL) blobL->SetActive(true);
        if (blobR) blobR->SetActive(false);
    } else if (r == 0) {
        if (blobL) blobL->SetActive(false);
        if (blobR) blobR->SetActive(false);
    }
}
