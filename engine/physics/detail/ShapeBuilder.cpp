/*
 * Works out a collider's shape in its body's frame and keeps radius and half extents above a small
 * minimum, so that a zero size or scale still gives Box2D a usable shape.
 */
#include "engine/physics/detail/ShapeBuilder.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/detail/Box2DConvert.h"

namespace eng::detail {

namespace {
constexpr float MinRadius = 1e-4f;
constexpr float MinHalfExtent = b2_linearSlop;
}  // namespace

void ShapeBuilder::Circle(const CircleCollider2D& collider, const Affine& frame, b2CircleShape& out) {
    float sx = std::sqrt(frame.a * frame.a + frame.b * frame.b);
    float sy = std::sqrt(frame.c * frame.c + frame.d * frame.d);
    out.m_p = ToB2(frame.Apply(collider.Offset()));
    // The result must stay round, so the larger axis scale wins: radius 0.5 under scale (2, 3)
    // gives 1.5.
    out.m_radius = std::max(collider.Radius() * std::max(sx, sy), MinRadius);
}

void ShapeBuilder::Box(const BoxCollider2D& collider, const Affine& frame, b2PolygonShape& out) {
    Vec2 half = collider.Size() * 0.5f;
    Vec2 center = frame.Apply(collider.Offset());
    Vec2 u = frame.ApplyVector({half.x, 0});
    Vec2 v = frame.ApplyVector({0, half.y});
    float hu = u.Length(), hv = v.Length();
    float angle = hu > 0 ? std::atan2(u.y, u.x) : 0.0f;
    // Negative when the frame mirrors, so only its magnitude is tested; Set builds a convex hull
    // and takes the corners in either turning order.
    float cross = u.x * v.y - u.y * v.x;
    // A real parallelogram goes in as four corners (this also covers skew from scaled parents).
    if (hu >= MinHalfExtent && hv >= MinHalfExtent && std::fabs(cross) >= MinHalfExtent * MinHalfExtent) {
        b2Vec2 corners[4] = {ToB2(center - u - v), ToB2(center + u - v), ToB2(center + u + v),
                             ToB2(center - u + v)};
        out.Set(corners, 4);
        return;
    }
    // Too thin for four corners: an unscaled box of size (2, 0) gets half extents 1 and
    // MinHalfExtent, turned along u.
    out.SetAsBox(std::max(hu, MinHalfExtent), std::max(hv, MinHalfExtent), ToB2(center), angle);
}

}  // namespace eng::detail
