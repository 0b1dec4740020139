/*
 * Spreads a fixed set of dots along a polyline by distance travelled, not by corner, so the
 * spacing stays even around bends. Unused dots are hidden through their alpha alone.
 */
#include "game/play/AimLine.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

void AimLine::SetPositions(std::span<const eng::Vec2> points) {
    points_.assign(points.begin(), points.end());
    positionCount_ = static_cast<int>(points.size());
    const float length = Length(points);
    if (points.size() < 2 || length <= startGap || dots.empty()) {
        HideFrom(0);
        return;
    }
    // The dots drift along the line on real time, so the aim reads as motion even when paused.
    const float phase = std::fmod(static_cast<float>(GetScene().time.unscaledTime) * marchSpeed, spacing);
    int k = 0;
    // With a length of 1, a gap of 0.3 and a spacing of 0.32, phase 0 puts dots at 0.3, 0.62 and
    // 0.94. As the phase wraps at one spacing, each dot jumps back to where its neighbour was, and
    // the march looks unbroken.
    for (float d = startGap + phase; d <= length && k < static_cast<int>(dots.size()); d += spacing, ++k) {
        eng::SpriteRenderer* dot = dots[k];
        dot->GetTransform().SetPosition(PointAt(points, d));
        // Runs from 0 at the gap to 1 at the line's end; the early return above keeps the divisor
        // positive.
        const float t = (d - startGap) / (length - startGap);
        eng::Color c = tint;
        c.a = tint.a * eng::math::LerpUnclamped(startAlpha, endAlpha, t);
        dot->color = c;
    }
    visible_ = k;
    HideFrom(k);
}

void AimLine::Clear() {
    points_.clear();
    positionCount_ = 0;
    HideFrom(0);
}

void AimLine::HideFrom(int index) {
    for (int i = index; i < static_cast<int>(dots.size()); ++i) dots[i]->color.a = 0;
    if (index == 0) visible_ = 0;
}

float AimLine::Length(std::span<const eng::Vec2> points) const {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += eng::Vec2::Distance(points[i - 1], points[i]);
    return length;
}

eng::Vec2 AimLine::PointAt(std::span<const eng::Vec2> points, float distance) const {
    for (size_t i = 1; i < points.size(); ++i) {
        const float piece = eng::Vec2::Distance(points[i - 1], points[i]);
        // For pieces of 1 and 2, a distance of 1.5 leaves 0.5 for the second, a quarter of the way
        // along. Repeated points give a zero piece, which is skipped to avoid dividing by it.
        if (distance <= piece && piece > 0) return eng::Vec2::Lerp(points[i - 1], points[i], distance / piece);
        distance -= piece;
    }
    // Catches a distance that rounding leaves just past the end; the list must not be empty.
    return points.back();
}
