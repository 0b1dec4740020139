/*
 * Scales the backdrop and centres it on the camera's view when the size of the view changes.
 */
#include "game/ui/BackdropCover.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void BackdropCover::Update() {
    if (!camera || size.x <= 0 || size.y <= 0) return;
    const eng::Bounds view = camera->ViewBounds();
    const eng::Vec2 seen = view.extents * 2.0f;
    if (seen.x == fitted_.x && seen.y == fitted_.y) return;
    fitted_ = seen;
    // The larger ratio wins, so both sides are covered: a view of 20 by 22.25 over 10 by 22.25
    // gives max(2, 1) = 2.
    const float k = std::max(seen.x / size.x, seen.y / size.y);
    eng::Transform& t = GetTransform();
    t.localPosition = view.center;
    t.localScale = {k, k};
}
