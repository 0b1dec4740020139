/*
 * Records where a moving object has been and draws the path as a ribbon that ages away. Simulate
 * advances a private clock, drops expired points from the old end of a ring buffer and appends the
 * current position at the new end. Draw unrolls the ring, oldest first, into flat arrays for
 * StripMesh, so index 0 is the tail. Awake must run first to register with the render system.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/StripMesh.h"
#include "engine/render/Texture.h"

namespace eng {

TrailRenderer::TrailRenderer(int capacity) { SetCapacity(capacity); }

TrailRenderer::~TrailRenderer() {
    if (system_) system_->Unregister(this);
}

void TrailRenderer::Awake() {
    system_ = GetScene().GetSystem<RenderSystem>();
    if (system_) system_->Register(this);
    WantUpdate(true);
}

void TrailRenderer::SetCapacity(int capacity) {
    const size_t n = static_cast<size_t>(capacity < 2 ? 2 : capacity);
    ring_.assign(n, {});
    // One slot more than the ring holds, because Draw may add the live head after a full ring.
    points_.resize(n + 1);
    widths_.resize(n + 1);
    colors_.resize(n + 1);
    Clear();
}

void TrailRenderer::Clear() {
    first_ = 0;
    count_ = 0;
}

// A pooled object coming back must not draw a ribbon from where it was last used.
void TrailRenderer::OnEnable() { Clear(); }

Vec2 TrailRenderer::Point(int index) const { return ring_[(first_ + index) % ring_.size()].position; }

// An empty width curve means the multiplier alone.
float TrailRenderer::Width(float age) const {
    return (widthCurve.Empty() ? 1 : widthCurve.Evaluate(age)) * widthMultiplier;
}

Vec2 TrailRenderer::Head() const { return GetObject().GetTransform().RenderMatrix().Apply({0, 0}); }

void TrailRenderer::Update() {
    const Time& t = GetScene().time;
    Simulate(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void TrailRenderer::Simulate(float dt) {
    clock_ += dt;
    const int cap = static_cast<int>(ring_.size());
    // Points are stored in order of birth, so the loop can stop at the first one still young
    // enough.
    while (count_ > 0 && clock_ - ring_[first_].born >= time) {
        first_ = (first_ + 1) % cap;
        --count_;
    }
    // Expiry comes before this return, so a trail that stops emitting still fades out.
    if (!emitting) return;
    Vec2 head = Head();
    if (count_ > 0 && Vec2::Distance(Point(count_ - 1), head) < minVertexDistance) return;
    if (count_ == cap) {  // full: the oldest makes room
        first_ = (first_ + 1) % cap;
        --count_;
    }
    // With capacity 4, first_ 3 and count_ 2, slots 3 and 0 are taken and this writes slot 1.
    ring_[(first_ + count_) % cap] = {head, clock_};
    ++count_;
}

bool TrailRenderer::Visible() const { return count_ > 0 && tint.a > 0 && IsActiveAndEnabled(); }

void TrailRenderer::Draw(DrawList& list) {
    const int cap = static_cast<int>(ring_.size());
    int n = 0;
    for (int i = 0; i < count_; ++i) {
        const TrailPoint& p = ring_[(first_ + i) % cap];
        // Runs from 0 at birth towards 1 at expiry: 0.5 into a time of 2 gives 0.25.
        float age = time > 0 ? static_cast<float>((clock_ - p.born) / time) : 1;
        points_[n] = p.position;
        widths_[n] = Width(age);
        colors_[n] = colorGradient.Evaluate(age) * tint;
        ++n;
    }
    // The ribbon reaches the object even between dropped points.
    Vec2 head = Head();
    // Reading points_[n - 1] needs at least one stored point, which Visible checks.
    if (emitting && Vec2::Distance(points_[n - 1], head) > 1e-5f) {
        points_[n] = head;
        widths_[n] = Width(0);
        colors_[n] = colorGradient.Evaluate(0) * tint;
        ++n;
    }
    SDL_Texture* tex = nullptr;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    if (sprite && sprite->texture) {
        tex = sprite->texture->Handle();
        if (!tex) return;  // its page could not be read: nothing rather than a white shape
        sprite->Uv(uvMin, uvMax);
    }
    StripMesh::Draw(list, tex, blend, points_.data(), widths_.data(), colors_.data(), n, uvMin, uvMax);
}

}  // namespace eng
