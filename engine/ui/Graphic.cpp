/*
 * Links a graphic to its object's RectTransform, adding one if needed, and on destruction clears
 * the link if still its own.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Graphic::Awake() {
    RectTransform* rt = GetObject().GetComponent<RectTransform>();
    if (!rt) rt = GetObject().AddComponent<RectTransform>();
    rt->graphic_ = this;
    rect_ = rt;
}

Graphic::~Graphic() {
    if (rect_ && rect_->graphic_ == this) rect_->graphic_ = nullptr;
}

}  // namespace eng
