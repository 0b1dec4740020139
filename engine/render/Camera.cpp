/*
 * Converts between screen pixels and world units, taking the object's position as the middle of
 * the screen.
 */
#include "engine/render/Camera.h"

#include "engine/core/Object.h"

namespace eng {

Vec2 Camera::Center() const { return GetObject().GetTransform().Position(); }

Vec2 Camera::ScreenToWorld(Vec2 pixels) const {
    // With the default size and screen this is 1280 / 10 = 128 pixels per unit.
    float ppu = PixelsPerUnit();
    Vec2 c = Center();
    return {c.x + (pixels.x - screenSize.x * 0.5f) / ppu, c.y + (pixels.y - screenSize.y * 0.5f) / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    float ppu = PixelsPerUnit();
    Vec2 c = Center();
    return {screenSize.x * 0.5f + (world.x - c.x) * ppu, screenSize.y * 0.5f + (world.y - c.y) * ppu};
}

}  // namespace eng
