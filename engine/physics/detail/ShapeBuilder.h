#pragma once
// Private: Box2D shapes from a collider's values and its frame inside its body.
#include "engine/core/Transform.h"

class b2CircleShape;
class b2PolygonShape;

namespace eng {
class CircleCollider2D;
class BoxCollider2D;
}  // namespace eng

namespace eng::detail {

class ShapeBuilder {
public:
    // The radius follows the larger axis scale of the frame.
    static void Circle(const CircleCollider2D& collider, const Affine& frame, b2CircleShape& out);
    // Degenerate (zero-scale) boxes become a sliver of the smallest size Box2D accepts.
    static void Box(const BoxCollider2D& collider, const Affine& frame, b2PolygonShape& out);
};

}  // namespace eng::detail
