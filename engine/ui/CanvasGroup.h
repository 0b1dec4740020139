#pragma once
// Alpha and input for a whole window: its alpha multiplies every widget below it, and a
// group that is not interactable turns off every selectable below it (they still block
// clicks); one that does not block raycasts lets pointers through to what lies behind.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class RectTransform;

class CanvasGroup : public Component {
public:
    ~CanvasGroup() override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Awake() override;

private:
    Ref<RectTransform> rect_;
};

}  // namespace eng
