#pragma once
// A box turned with the object and scaled by its world scale.
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    ColliderShape2D Shape() const override { return ColliderShape2D::Box; }

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

private:
    Vec2 size_{1, 1};
};

}  // namespace eng
