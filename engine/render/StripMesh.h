#pragma once
// Turns a polyline with a width and a colour per point into triangles: the shared mesher of
// trails and lines. Corners are mitred, with the mitre cut short on sharp turns so a folded
// line never throws a spike across the screen.
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace eng {

class StripMesh {
public:
    // Points in world units; the texture (may be null) is stretched once along the whole strip,
    // u from uvMin.x at the first point to uvMax.x at the last, v across.
    static void Draw(DrawList& list, SDL_Texture* texture, BlendMode blend, const Vec2* points,
                     const float* widths, const Color* colors, int count, Vec2 uvMin, Vec2 uvMax);

    // The offset from the centre line to one edge at point i (half the width along the mitre).
    static Vec2 EdgeOffset(const Vec2* points, const float* widths, int count, int i);
};

}  // namespace eng
