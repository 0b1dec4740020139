/*
 * Draws a line of points as a textured band whose width and colour vary from point to point. Each
 * point is pushed out to a left and a right edge point, and each pair of neighbours is joined by
 * two triangles. Both segments at a joint use the same edge points, so the band has no gaps at
 * corners.
 */
#include "engine/render/StripMesh.h"

namespace eng {

namespace {

Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }

// Direction of the first segment from point i in the given step (+1 / -1) that has length.
Vec2 SegmentDir(const Vec2* p, int count, int i, int step) {
    for (int j = i + step; j >= 0 && j < count; j += step) {
        // The subtraction is swapped for the backward step so that both directions point along the
        // line.
        Vec2 d = step > 0 ? p[j] - p[i] : p[i] - p[j];
        if (d.SqrLength() > 1e-12f) return d.Normalized();
    }
    return {};
}

}  // namespace

Vec2 StripMesh::EdgeOffset(const Vec2* points, const float* widths, int count, int i) {
    const float half = widths[i] * 0.5f;
    Vec2 in = SegmentDir(points, count, i, -1);
    Vec2 out = SegmentDir(points, count, i, +1);
    if (in == Vec2{}) in = out;
    if (out == Vec2{}) out = in;
    if (in == Vec2{}) return {0, half};
    Vec2 n = Perp(in + out).Normalized();
    if (n == Vec2{}) n = Perp(in);  // a full fold back
    // The cosine of half the turn. For a right angle it is about 0.707, so a half width of 1 gives
    // an offset 1.414 long; the limit of 2 is reached at a turn of 120 degrees.
    float cosHalf = Vec2::Dot(n, Perp(in));
    // Mitre length 1/cos, but no longer than twice the half width.
    float scale = cosHalf > 0.5f ? 1.0f / cosHalf : 2.0f;
    return n * (half * scale);
}

void StripMesh::Draw(DrawList& list, SDL_Texture* texture, BlendMode blend, const Vec2* points,
                     const float* widths, const Color* colors, int count, Vec2 uvMin, Vec2 uvMax) {
    if (count < 2) return;
    float total = 0;
    for (int i = 1; i < count; ++i) total += Vec2::Distance(points[i - 1], points[i]);
    if (total <= 0) return;
    Vec2 prevL, prevR, prevUvL, prevUvR;
    Color prevC;
    float along = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0) along += Vec2::Distance(points[i - 1], points[i]);
        Vec2 off = EdgeOffset(points, widths, count, i);
        Vec2 l = points[i] + off, r = points[i] - off;
        // The picture is spread by distance, not by point number: points at 0, 1 and 4 along the
        // line get 0, 0.25 and 1 of its width.
        float u = uvMin.x + (uvMax.x - uvMin.x) * (along / total);
        Vec2 uvL{u, uvMax.y}, uvR{u, uvMin.y};
        if (i > 0) {
            const Vec2 p1[3] = {prevL, prevR, r};
            const Vec2 uv1[3] = {prevUvL, prevUvR, uvR};
            const Color c1[3] = {prevC, prevC, colors[i]};
            list.Triangle(texture, blend, p1, uv1, c1, false);
            const Vec2 p2[3] = {prevL, r, l};
            const Vec2 uv2[3] = {prevUvL, uvR, uvL};
            const Color c2[3] = {prevC, colors[i], colors[i]};
            list.Triangle(texture, blend, p2, uv2, c2, false);
        }
        prevL = l;
        prevR = r;
        prevUvL = uvL;
        prevUvR = uvR;
        prevC = colors[i];
    }
}

}  // namespace eng
