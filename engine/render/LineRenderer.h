#pragma once
// A polyline drawn as a flat strip: points in world units (or in the object's own space),
// width and colour blended from start to end along the line's length.
#include <vector>

#include "engine/core/Animatable.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace eng {

class RenderSystem;
struct Sprite;

class LineRenderer : public Component, public Drawable, public ColorTarget {
public:
    ~LineRenderer() override;

    bool useWorldSpace = true;  // false: points are in the object's local space
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();
    BlendMode blend = BlendMode::Normal;
    const Sprite* sprite = nullptr;  // stretched along the line; none = plain colour

    // Capacity grows only when a longer line than ever before is set.
    void SetPositionCount(int count);
    int PositionCount() const { return count_; }
    void SetPosition(int index, Vec2 point);
    Vec2 GetPosition(int index) const { return points_[index]; }
    void SetPositions(const Vec2* points, int count);

    // The whole line's colour is the start colour; setting it tints both ends.
    Color GetColor() const override { return startColor; }
    void SetColor(Color c) override { startColor = endColor = c; }

    void Awake() override;
    bool Visible() const override;
    void Draw(DrawList& list) override;

private:
    RenderSystem* system_ = nullptr;
    std::vector<Vec2> points_;
    int count_ = 0;
    std::vector<Vec2> world_;  // scratch, sized with points_
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

}  // namespace eng
