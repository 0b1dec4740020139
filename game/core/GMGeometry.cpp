// The planar geometry and path helpers of GM.
#include <cmath>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GM.h"

// 57.29578 is degrees per radian: (0, 1) gives 90.
float GM::Rotation2DPivot(eng::Vec2 direction) { return std::atan2(direction.y, direction.x) * 57.29578f; }

float GM::RotationNlerp(float from, float to, float t) {
    // Half-angle rotations about the view axis: (w, z) = (cos a/2, sin a/2).
    constexpr float HalfRadians = 3.14159265f / 360;
    const float aw = std::cos(from * HalfRadians), az = std::sin(from * HalfRadians);
    float bw = std::cos(to * HalfRadians), bz = std::sin(to * HalfRadians);
    // An orientation has two opposite pairs, and a negative dot product means the far one was
    // taken. From 170 to -170 the pairs are (0.087, 0.996) and (0.087, -0.996); with the second
    // negated, halfway is (0, 0.996), which is 180 and not 0.
    if (aw * bw + az * bz < 0) {
        bw = -bw;
        bz = -bz;
    }
    const float k = eng::math::Clamp01(t);
    const float w = aw + (bw - aw) * k, z = az + (bz - az) * k;
    // atan2 ignores the pair's length, so it needs no normalising. The result is not wrapped to
    // 180: halfway from 350 to 10 comes out a full turn from 0.
    return std::atan2(z, w) / HalfRadians;  // the half angle back to whole degrees
}

eng::Vec2 GM::MoveTowards(eng::Vec2 current, eng::Vec2 target, float maxDistanceDelta, float& magnitude) {
    const eng::Vec2 d = target - current;
    magnitude = d.Length();
    // Returning the target itself avoids overshoot, and the zero test avoids a division by 0 even
    // for a negative step. From (0, 0) to (3, 4) with a step of 2 the distance is 5 and the result
    // (1.2, 1.6).
    if (magnitude <= maxDistanceDelta || magnitude == 0) {
        magnitude = 0;
        return target;
    }
    return current + d / magnitude * maxDistanceDelta;
}

eng::Vec2 GM::ClosestPointOnLine(eng::Vec2 vA, eng::Vec2 vB, eng::Vec2 vPoint) {
    const eng::Vec2 u = (vB - vA).Normalized();
    // u has length 1, so t is a distance along the segment and can be compared with its length.
    // For (0, 0) to (10, 0) and the point (3, 4), t is 3 and the result (3, 0).
    const float t = eng::Vec2::Dot(u, vPoint - vA);
    if (t <= 0) return vA;
    if (t >= eng::Vec2::Distance(vA, vB)) return vB;
    return vA + u * t;
}

eng::Vec2 GM::MoveInsideCircle(eng::Vec2 center, eng::Vec2 current, float radius) {
    // The segment runs from `current` to the rim on the same side. With radius 10 the rim is at 5:
    // a point 8 away is brought to 5, while one 2 away is already the closest and stays.
    return ClosestPointOnLine(current, center + (current - center).Normalized() * radius / 2, center);
}

std::vector<eng::Vec2> GM::Generate2DPoints(std::span<const eng::Vec2> keyPoints, int segments) {
    std::vector<eng::Vec2> points;
    if (keyPoints.empty()) return points;
    const int steps = segments > 0 ? segments : 0;
    points.reserve(keyPoints.size() + steps * (keyPoints.size() - 1));
    for (size_t i = 1; i < keyPoints.size(); ++i) {
        const eng::Vec2 from = keyPoints[i - 1], to = keyPoints[i];
        points.push_back(from);
        // The last step lands on `to`, which the next push repeats. Keys 0 and 10 with 2 segments
        // give 0, 5, 10, 10.
        for (int j = 1; j <= steps; ++j) points.push_back(from + (to - from) / static_cast<float>(steps) * j);
    }
    points.push_back(keyPoints.back());
    return points;
}

std::vector<eng::Vec2> GM::SmoothLine(std::span<const eng::Vec2> inputPoints, float segmentSize) {
    std::vector<eng::Vec2> points;
    SmoothLineScratch scratch;
    SmoothLine(inputPoints, segmentSize, points, scratch);
    return points;
}

void GM::SmoothLine(std::span<const eng::Vec2> inputPoints, float segmentSize, std::vector<eng::Vec2>& points,
                    SmoothLineScratch& scratch) {
    eng::AnimationCurve& curveX = scratch.x;
    eng::AnimationCurve& curveY = scratch.y;
    curveX.Clear();
    curveY.Clear();
    for (size_t i = 0; i < inputPoints.size(); ++i) {
        // Key i sits at time i, so each span takes one unit of time whatever its length.
        curveX.AddKey({static_cast<float>(i), inputPoints[i].x});
        curveY.AddKey({static_cast<float>(i), inputPoints[i].y});
    }
    // Tangents depend on neighbouring keys, so they are set once all keys are in.
    curveX.SetSmoothTangents();
    curveY.SetSmoothTangents();
    points.clear();
    for (size_t i = 0; i < inputPoints.size(); ++i) {
        points.push_back(inputPoints[i]);
        if (i + 1 >= inputPoints.size()) break;
        // A size of 0 or less would ask for endless points: the span is left straight instead.
        const float distance = eng::Vec2::Distance(inputPoints[i], inputPoints[i + 1]);
        // Measured along the straight line, not the curve. A distance of 3.5 with size 1 gives 3
        // parts, so 2 points between the ends; under two sizes there are none.
        const int count = segmentSize > 0 ? static_cast<int>(distance / segmentSize) : 0;
        for (int j = 1; j < count; ++j) {
            const float t = static_cast<float>(i) + static_cast<float>(j) / static_cast<float>(count);
            points.push_back({curveX.Evaluate(t), curveY.Evaluate(t)});
        }
    }
}

void GM::AddExplosionForce2D(eng::Physics2D& physics, float explosionForce, eng::Vec2 explosionPosition,
                             float explosionRadius, ExplosionForce2DMode mode, std::uint32_t layerMask) {
    std::vector<eng::Collider2D*> colliders;
    physics.OverlapCircleAll(explosionPosition, explosionRadius, colliders, layerMask);
    for (eng::Collider2D* collider : colliders) {
        eng::Rigidbody2D* body = collider->AttachedRigidbody();
        if (!body || !CanUse(physics, explosionPosition, body, mode)) continue;
        const eng::Vec2 away = (collider->GetTransform().Position() - explosionPosition).Normalized();
        body->AddForce(away * explosionForce);
    }
}

bool GM::CanUse(eng::Physics2D& physics, eng::Vec2 position, const eng::Rigidbody2D* body,
                ExplosionForce2DMode mode) {
    if (mode == ExplosionForce2DMode::Simple) return true;
    // The line ends at the body's position, so a nearer body hides it. A line that hits nothing
    // counts as not seen.
    const eng::RaycastHit2D hit = physics.Linecast(position, body->Position());
    return hit && hit.GetRigidbody() == body;
}
