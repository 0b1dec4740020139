#pragma once
// Private: one contact change waiting to be delivered after the step.
#include <array>

#include "engine/core/Math.h"

namespace eng {
class Collider2D;
}

namespace eng::detail {

struct ContactEvent {
    enum class Kind : unsigned char { Begin, End };
    Kind kind = Kind::Begin;
    bool sensor = false;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    int pointCount = 0;
    Vec2 normal;  // from a toward b
    std::array<Vec2, 2> points{};
    std::array<float, 2> separations{};
    Vec2 relativeVelocity;  // b's velocity minus a's
};

}  // namespace eng::detail
