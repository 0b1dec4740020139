// Scrolling a list so that one entry sits in the middle of its view.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/core/GM.h"

eng::UiRect GM::TransformBoundsTo(const eng::RectTransform* source, const eng::RectTransform& target) {
    if (!source) return {};
    eng::Vec2 corners[4];
    source->GetWorldCorners(corners);
    eng::Vec2 first = target.ScreenToLocal(corners[0]);
    // Starts from a real corner; an empty box would pull the origin into the result.
    eng::UiRect box{first, first};
    for (const eng::Vec2& corner : corners) {
        const eng::Vec2 p = target.ScreenToLocal(corner);
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

float GM::NormalizeScrollDistance(const eng::ScrollView& scrollRect, int axis, float distance) {
    const eng::Vec2 range = scrollRect.ScrollRange();
    const float span = axis == 0 ? range.x : range.y;
    // Content that fits its view leaves nothing to divide by. A distance of 50 over a span of 200
    // is 0.25.
    return span > 0 ? distance / span : 0;
}

void GM::ScrollToCeneter(eng::ScrollView& scrollRect, const eng::RectTransform& target, int axis) {
    // Without a viewport the scroll view's own rectangle serves, so its object must have one.
    const eng::RectTransform& view = scrollRect.viewport ? *scrollRect.viewport : *scrollRect.GetObject().GetComponent<eng::RectTransform>();
    const eng::UiRect viewBox = view.Rect();
    // Both boxes are in the view's space, so their centres can be subtracted.
    const eng::UiRect targetBox = TransformBoundsTo(&target, view);
    const eng::Vec2 offset = viewBox.Center() - targetBox.Center();
    if (axis == 0) {
        // A target to the right gives a negative offset, so subtracting moves the position up. At
        // 0.5, with the target 50 to the right and a range of 200, it becomes 0.75. The clamp
        // stops at the ends of the content.
        const float t = scrollRect.HorizontalNormalizedPosition() - NormalizeScrollDistance(scrollRect, 0, offset.x);
        scrollRect.SetHorizontalNormalizedPosition(std::clamp(t, 0.0f, 1.0f));
    } else {
        const float t = scrollRect.VerticalNormalizedPosition() - NormalizeScrollDistance(scrollRect, 1, offset.y);
        scrollRect.SetVerticalNormalizedPosition(std::clamp(t, 0.0f, 1.0f));
    }
}
