/*
 * Places each layer from the absolute unscaled clock instead of adding steps, so no error builds
 * up. Init must run first, because MyUpdate writes positions relative to `saved`.
 */
#include "game/ui/MoveBackground.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

void MoveBackground::Init() {
    speedOffset = 1;
    for (BG& bg : targets)
        if (bg.target) bg.saved = bg.target->localPosition;
}

float MoveBackground::Offset(double time, float speed) {
    const double u = time * speed;
    // 130 s at speed 0.02 is 2.6 periods, so 0.6 remains; with a period of 4 the shift is -2.4.
    return static_cast<float>(u - std::floor(u));
}

void MoveBackground::MyUpdate() {
    const double now = GetScene().time.unscaledTime;
    for (BG& bg : targets) {
        if (!bg.target) continue;
        offset = Offset(now, bg.speed * speedOffset);
        const float shift = -offset * bg.period;
        bg.target->localPosition = bg.mode == BackgroundMode::moveX ? bg.saved + eng::Vec2{shift, 0}
                                                                    : bg.saved + eng::Vec2{0, shift};
    }
}
