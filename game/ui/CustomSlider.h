#pragma once
// A bar that fills from the left by sliding its body under a mask, with round end caps that
// show while there is anything to show.
#include "engine/core/Component.h"

namespace eng {
class Object;
class RectTransform;
}  // namespace eng

class CustomSlider : public eng::Component {
public:
    eng::RectTransform* body = nullptr;  // the fill
    eng::Object* blobL = nullptr;
    eng::Object* blobR = nullptr;
    float blobLimit = 0;  // body x beyond which the right cap is hidden
    float delta = 0;      // part of the body that stays out of view when empty
    float Max = 1;
    float Min = 0;

    void Initialize(float current, float minValue, float maxValue);
    float Value() const { return value_; }
    void SetValue(float value);

private:
    float value_ = 0;
};
