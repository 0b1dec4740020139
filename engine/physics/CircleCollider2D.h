#pragma once
// A circle; the radius grows with the larger of the object's world scale axes.
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    ColliderShape2D Shape() const override { return ColliderShape2D::Circle; }

    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    float radius_ = 0.5f;
};

}  // namespace eng
