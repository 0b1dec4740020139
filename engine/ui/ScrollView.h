#pragma once
// A scrolling area: the content (a direct child of the viewport) is dragged by the finger
// and keeps gliding after a fling, slowing down, and is clamped so it never leaves the
// viewport's edges. Content shorter than the viewport stays at the top. Runs on real time,
// so it scrolls while the game is paused. Put a RectMask on the viewport to clip.
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"

namespace eng {

class RectTransform;

class ScrollView : public PointerHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // this object's rectangle when not set
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    Event<Vec2> onValueChanged;       // normalised position

    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    // 0 = bottom (or left) edge of the content in view, 1 = top (or right).
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float t);
    // How far the content can move, canvas units (0 when it fits).
    Vec2 ScrollRange() const;

    unsigned PointerKinds() const override { return PointerDown | PointerDrag; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void Awake() override;
    void Update() override;

private:
    struct Extents {
        UiRect view, content;  // viewport space
    };
    bool Measure(Extents& out) const;
    RectTransform* View() const;
    float CanvasScale() const;
    // Moves the content by a delta (viewport units), clamped; returns how far it went.
    Vec2 MoveBy(Vec2 delta);
    void Clamp();
    float Normalized(int axis) const;
    void SetNormalized(int axis, float t);

    Vec2 velocity_;
    Vec2 frameDrag_;  // moved by the finger since the last update
    bool dragging_ = false;
};

}  // namespace eng
