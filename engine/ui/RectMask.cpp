/*
 * Hooks the mask to its object's RectTransform, creating one if missing, and unhooks it on
 * destruction if it is still current.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void RectMask::Awake() {
    RectTransform* rt = GetObject().GetComponent<RectTransform>();
    if (!rt) rt = GetObject().AddComponent<RectTransform>();
    rt->mask_ = this;
    rect_ = rt;
}

RectMask::~RectMask() {
    if (rect_ && rect_->mask_ == this) rect_->mask_ = nullptr;
}

}  // namespace eng
