#pragma once
// A ribbon behind a moving object. Points are dropped where the object was, at least
// minVertexDistance apart, and expire `time` seconds after they were dropped; the ribbon
// always ends at the object itself. Width and colour follow the points' age (0 = new,
// 1 = about to expire). The points live in a fixed ring: when it is full the oldest goes.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/core/Animatable.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace eng {

class RenderSystem;
struct Sprite;

class TrailRenderer : public Component, public Drawable, public ColorTarget {
public:
    explicit TrailRenderer(int capacity = 128);
    ~TrailRenderer() override;

    float time = 0.5f;               // seconds a point lives
    float minVertexDistance = 0.1f;  // world units
    bool emitting = true;            // off: no new points, the old ones still expire
    float widthMultiplier = 1;
    AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 0.2f);
    Gradient colorGradient = Gradient::TwoColor(Color::White(), Color(1, 1, 1, 0));
    Color tint = Color::White();
    BlendMode blend = BlendMode::Normal;
    const Sprite* sprite = nullptr;
    bool useUnscaledTime = false;

    void SetCapacity(int capacity);  // drops the points
    int Capacity() const { return static_cast<int>(ring_.size()); }
    void Clear();
    // Dropped points, not counting the live end at the object.
    int PointCount() const { return count_; }
    Vec2 Point(int index) const;  // 0 = oldest

    // Advances the trail's clock and drops or expires points; Update calls it each frame.
    void Simulate(float dt);

    Color GetColor() const override { return tint; }
    void SetColor(Color c) override { tint = c; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    bool Visible() const override;
    void Draw(DrawList& list) override;

private:
    struct TrailPoint {
        Vec2 position;
        double born;
    };
    Vec2 Head() const;
    float Width(float age) const;

    RenderSystem* system_ = nullptr;
    std::vector<TrailPoint> ring_;
    int first_ = 0, count_ = 0;
    double clock_ = 0;
    std::vector<Vec2> points_;  // scratch for drawing: ring plus head
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

}  // namespace eng
