/*
 * Start records each transform's scale and viewport point along with the camera's size. MyUpdate
 * derives everything from those records, so repeated updates do not compound.
 */
#include "game/ui/Object2DScaler.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void Object2DScaler::Start(eng::Camera& camera) {
    cam = &camera;
    parts.clear();
    for (const Prefs& p : transforms) {
        if (!p.transform) continue;
        parts.push_back({p.transform, p.transform->localScale, cam->WorldToViewport(p.transform->Position()), p.isPosition,
                         p.scaleMinLimat});
    }
    orthoOrg = cam->orthographicSize;
}

void Object2DScaler::MyUpdate() {
    if (!cam || orthoOrg == 0) return;
    // A camera size of 5 at start and 6 now gives k = 1.2: the object grows in world units as the
    // view does.
    const float k = cam->orthographicSize / orthoOrg;
    for (Part& part : parts) {
        eng::Vec2 scale = part.scaleOrg * k;
        // Matters when k is below 1: the start scale then wins on each axis.
        if (part.scaleMinLimat) scale = Limit(scale, part.scaleOrg);
        part.tr->localScale = scale;
        if (part.isPosition) part.tr->SetPosition(cam->ViewportToWorld(part.posOrg));
    }
}

eng::Vec2 Object2DScaler::Limit(eng::Vec2 current, eng::Vec2 limit) {
    return {std::max(current.x, limit.x), std::max(current.y, limit.y)};
}
