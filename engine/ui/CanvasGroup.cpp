/*
 * Registers the group on its object's RectTransform, adding one if needed; the destructor clears
 * that link unless another group has replaced it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void CanvasGroup::Awake() {
    RectTransform* rt = GetObject().GetComponent<RectTransform>();
    if (!rt) rt = GetObject().AddComponent<RectTransform>();
    rt->group_ = this;
    rect_ = rt;
}

CanvasGroup::~CanvasGroup() {
    if (rect_ && rect_->group_ == this) rect_->group_ = nullptr;
}

}  // namespace eng
