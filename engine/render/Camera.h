#pragma once
// The orthographic camera. orthographicSize is half the visible height in world units; the
// screen is measured in pixels with y up from the bottom-left corner.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Black();
    Vec2 screenSize{720, 1280};  // kept up to date by the render system

    float PixelsPerUnit() const { return screenSize.y / (2 * orthographicSize); }
    float Aspect() const { return screenSize.x / screenSize.y; }
    Vec2 Center() const;
    Vec2 ScreenToWorld(Vec2 pixels) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const {
        return ScreenToWorld({viewport.x * screenSize.x, viewport.y * screenSize.y});
    }
    Vec2 WorldToViewport(Vec2 world) const {
        Vec2 s = WorldToScreen(world);
        return {s.x / screenSize.x, s.y / screenSize.y};
    }
    // The visible world rectangle.
    Bounds ViewBounds() const { return {Center(), {orthographicSize * Aspect(), orthographicSize}}; }
};

}  // namespace eng
