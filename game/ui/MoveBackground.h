#pragma once
// Scrolls background layers endlessly. A layer is a strip that repeats every `period` world units
// along its axis, drawn as enough copies to cover the view and one period more; moving the copies'
// holder back by the fractional part of time x speed of a period looks like an endless scroll and
// costs only the blits of the strip's pieces (no texture is rewritten). In boss levels the layers
// scroll five times faster (`speedOffset`, set by the level's load).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Transform;
}

enum class BackgroundMode { moveX = 0, moveY = 1 };

class MoveBackground : public eng::Component {
public:
    static inline float speedOffset = 1;  // 5 in boss levels

    struct BG {
        BackgroundMode mode = BackgroundMode::moveY;
        eng::Transform* target = nullptr;  // the holder of the strip's copies
        float speed = 0.02f;               // periods per second
        float period = 4;                  // world units after which the strip repeats
        eng::Vec2 saved;                   // the holder's rest position, taken at Init
    };
    std::vector<BG> targets;
    float offset = 0;  // the last fraction of a period written

    void Init();
    void MyUpdate();
    // The fraction of a period a layer of `speed` has moved after `time` seconds.
    static float Offset(double time, float speed);
};
