#pragma once
// Clips everything below this widget to its rectangle on screen, drawing and pointers alike
// (the viewport of a scroll view).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class RectTransform;

class RectMask : public Component {
public:
    ~RectMask() override;
    void Awake() override;

private:
    Ref<RectTransform> rect_;
};

}  // namespace eng
