/*
 * Derives world placement from local values by walking up the parents on each call; nothing is
 * cached, so a changed local field shows at once in the descendants. The setters go the other way,
 * turning a world value into a local one through the current parent. SetParent uses both: it reads
 * the world values, swaps the parent, then writes them back if asked.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace eng {

// Scales, then rotates, then moves: with position (5, 0), 90 degrees and scale (2, 1), local (1,
// 0) lands on (5, 2).
Affine Affine::Trs(Vec2 position, float degrees, Vec2 scale) {
    float r = degrees * Deg2Rad, cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {1, 0, 0, 1, -tx, -ty};  // degenerate scale: undo the move only
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    std::erase(sib, this);
    sib.push_back(this);
}

// A transform counts as its own child, which makes SetParent refuse itself as a parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // Read before the parent changes, as these are derived through it.
    Vec2 pos = Position();
    float rot = Rotation();
    Vec2 scale = LossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        SetLossyScale(scale);
    }
    owner_.HierarchyChanged();
}

Affine Transform::LocalToWorld() const {
    Affine local = Affine::Trs(localPosition, localRotation, localScale);
    return parent_ ? parent_->LocalToWorld() * local : local;
}

Affine Transform::RenderMatrix() const {
    Affine m = LocalToWorld();
    for (const Transform* t = this; t; t = t->parent_) {
        // Offsets add up in world units, unaffected by the rotation or scale of the parents.
        m.tx += t->renderOffset.x;
        m.ty += t->renderOffset.y;
    }
    return m;
}

Vec2 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vec2 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const { return parent_ ? parent_->Rotation() + localRotation : localRotation; }

void Transform::SetRotation(float worldDegrees) {
    localRotation = parent_ ? worldDegrees - parent_->Rotation() : worldDegrees;
}

Vec2 Transform::LossyScale() const {
    if (!parent_) return localScale;
    Vec2 p = parent_->LossyScale();
    return {p.x * localScale.x, p.y * localScale.y};
}

void Transform::SetLossyScale(Vec2 worldScale) {
    Vec2 p = parent_ ? parent_->LossyScale() : Vec2{1, 1};
    // An axis the parent scales to zero takes the world value as it is, avoiding a division by
    // zero.
    localScale = {p.x != 0 ? worldScale.x / p.x : worldScale.x, p.y != 0 ? worldScale.y / p.y : worldScale.y};
}

}  // namespace eng
