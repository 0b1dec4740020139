#pragma once
// Private: conversions between engine and Box2D values. Box2D works in radians.
#include <box2d/b2_math.h>

#include "engine/core/Math.h"

namespace eng::detail {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline float ToRadians(float degrees) { return degrees * Deg2Rad; }
inline float ToDegrees(float radians) { return radians * Rad2Deg; }

}  // namespace eng::detail
