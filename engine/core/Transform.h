#pragma once
// Placement of an object in the 2D world and its place in the hierarchy. Local values are
// plain fields (the physics layer notices moves by comparing with what it last wrote);
// world values are derived through the parents on demand.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Object;

// 2D affine map: world = M * local.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // [a c tx; b d ty]

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine Inverse() const;
    static Affine Trs(Vec2 position, float degrees, Vec2 scale);
};

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec2 localPosition;
    float localRotation = 0;  // degrees, counter-clockwise about the view axis
    Vec2 localScale{1, 1};
    // Drawn-only displacement in world units (physics interpolation); children inherit it.
    Vec2 renderOffset;

    Object& GetObject() const { return owner_; }
    Transform* Parent() const { return parent_; }
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_[index]; }
    int SiblingIndex() const;
    void SetAsLastSibling();

    // With worldPositionStays the object keeps its world placement; otherwise its local
    // values stay and its world placement follows the new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    Vec2 Position() const;
    void SetPosition(Vec2 world);
    float Rotation() const;  // world degrees
    void SetRotation(float worldDegrees);
    Vec2 LossyScale() const;
    void SetLossyScale(Vec2 worldScale);

    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
    Vec2 TransformDirection(Vec2 local) const { return local.Rotated(Rotation()); }
    Vec2 Up() const { return TransformDirection({0, 1}); }
    Vec2 Right() const { return TransformDirection({1, 0}); }
    // The placement the renderer uses: world matrix plus the render offsets up the chain.
    Affine RenderMatrix() const;

private:
    Object& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace eng
