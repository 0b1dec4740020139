#include "game/ui/WheelFlick.h"

#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/progress/Roulette.h"

float WheelFlick::AngleOf(eng::Vec2 screen) const {
    const eng::Vec2 centre = wheel ? wheel->ScreenBounds().Center() : screen;
    return std::atan2(screen.y - centre.y, screen.x - centre.x) * 180 / std::numbers::pi_v<float>;
}

void WheelFlick::OnBeginDrag(const eng::PointerEvent& e) {
    angle_ = AngleOf(e.pressPosition);
    at_ = GetScene().time.realtimeSinceStartup;
    speed_ = 0;
    OnDrag(e);
}

void WheelFlick::OnDrag(const eng::PointerEvent& e) {
    const double now = GetScene().time.realtimeSinceStartup;
    const float angle = AngleOf(e.position);
    const float turned = std::remainder(angle - angle_, 360.0f);
    const double dt = now - at_;
    // Moves of one frame are taken together.
    if (dt <= 0) return;
    const float sample = turned / static_cast<float>(dt);
    // After a pause the finger starts afresh: what it did before the pause is no flick.
    speed_ = speed_ == 0 || dt > StillAfter ? sample : speed_ + Smoothing * (sample - speed_);
    angle_ = angle;
    at_ = now;
}

void WheelFlick::OnEndDrag(const eng::PointerEvent& e) {
    OnDrag(e);  // the lift itself: a finger that had stopped starts afresh at nothing
    if (roulette) roulette->Flick(speed_);
}
