/*
 * Holds the points of a polyline and turns them into a strip each time it is drawn. Awake
 * registers the line with the scene's render system, and the destructor takes it off again. Draw
 * fills the scratch arrays from the points and hands them to StripMesh. count_ says how many
 * entries are in use, which can be fewer than the arrays hold.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/StripMesh.h"
#include "engine/render/Texture.h"

namespace eng {

LineRenderer::~LineRenderer() {
    if (system_) system_->Unregister(this);
}

void LineRenderer::Awake() {
    system_ = GetScene().GetSystem<RenderSystem>();
    if (system_) system_->Register(this);
}

void LineRenderer::SetPositionCount(int count) {
    count_ = count < 0 ? 0 : count;
    // The four arrays grow together, because Draw indexes them all up to count_. A shorter line
    // leaves the old points in place, and they come back if the count is raised again.
    if (static_cast<int>(points_.size()) < count_) {
        points_.resize(count_);
        world_.resize(count_);
        widths_.resize(count_);
        colors_.resize(count_);
    }
}

void LineRenderer::SetPosition(int index, Vec2 point) {
    if (index >= 0 && index < count_) points_[index] = point;
}

// The caller's array must hold at least count points; a negative count becomes an empty line and
// reads none.
void LineRenderer::SetPositions(const Vec2* points, int count) {
    SetPositionCount(count);
    for (int i = 0; i < count_; ++i) points_[i] = points[i];
}

bool LineRenderer::Visible() const {
    return count_ >= 2 && (startColor.a > 0 || endColor.a > 0) && IsActiveAndEnabled();
}

void LineRenderer::Draw(DrawList& list) {
    Affine m = GetObject().GetTransform().RenderMatrix();
    // The full length has to be known before any point's share of it, hence two passes. It is
    // measured after the transform, so the object's scale counts.
    float total = 0;
    for (int i = 0; i < count_; ++i) {
        world_[i] = useWorldSpace ? points_[i] : m.Apply(points_[i]);
        if (i > 0) total += Vec2::Distance(world_[i - 1], world_[i]);
    }
    float along = 0;
    for (int i = 0; i < count_; ++i) {
        if (i > 0) along += Vec2::Distance(world_[i - 1], world_[i]);
        // Points at x = 0, 1 and 4 get t = 0, 0.25 and 1. If all points coincide, t stays 0 and
        // the start values are used.
        float t = total > 0 ? along / total : 0;
        widths_[i] = math::LerpUnclamped(startWidth, endWidth, t);
        colors_[i] = Color::Lerp(startColor, endColor, t);
    }
    SDL_Texture* tex = nullptr;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    if (sprite && sprite->texture) {
        tex = sprite->texture->Handle();
        if (!tex) return;  // its page could not be read: nothing rather than a white shape
        sprite->Uv(uvMin, uvMax);
    }
    StripMesh::Draw(list, tex, blend, world_.data(), widths_.data(), colors_.data(), count_, uvMin, uvMax);
}

}  // namespace eng
