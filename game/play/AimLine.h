#pragma once
// The paddle's aim line, drawn as dots that march slowly along a polyline. It takes the points
// a line renderer would (SetPositions) and lays its fixed set of dot sprites along them at an
// even spacing; dots beyond the line's length stay hidden. Nothing is allocated per frame.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class SpriteRenderer;
}

class AimLine : public eng::Component {
public:
    std::vector<eng::SpriteRenderer*> dots;  // made by the scene builder, children of this object
    float spacing = 0.32f;                   // world units between dots
    float startGap = 0.3f;                   // no dot this close to the first point (the ball)
    float marchSpeed = 0.4f;                 // units per second of real time
    float startAlpha = 0.95f, endAlpha = 0.25f;
    eng::Color tint = eng::Color::White();

    void SetPositions(std::span<const eng::Vec2> points);
    void Clear();
    int PositionCount() const { return positionCount_; }
    int VisibleDots() const { return visible_; }
    eng::Vec2 GetPosition(int index) const { return points_[index]; }

private:
    float Length(std::span<const eng::Vec2> points) const;
    eng::Vec2 PointAt(std::span<const eng::Vec2> points, float distance) const;
    void HideFrom(int index);

    std::vector<eng::Vec2> points_;  // the last points given (capacity kept)
    int positionCount_ = 0;
    int visible_ = 0;
};
