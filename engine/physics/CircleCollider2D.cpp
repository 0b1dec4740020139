/*
 * Stores the radius as a positive value or zero and reports a shape change only when it differs.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace eng {

void CircleCollider2D::SetRadius(float radius) {
    radius = std::fabs(radius);
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

}  // namespace eng
