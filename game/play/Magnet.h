#pragma once
// The sticky paddle: its glow and a flag the ball reads when it lands on the paddle. The
// paddle hosts it and calls MyUpdate from its own step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class SpriteRenderer;
class Transform;
}  // namespace eng
class Simple2DAnimatorController;

class Magnet : public eng::Component {
public:
    eng::Transform* parent = nullptr;  // scaled with the paddle's width
    eng::SpriteRenderer* sprite = nullptr;
    const Simple2DAnimatorController* controller = nullptr;  // looping glow
    float t = 0;
    int i = 0;
    bool anim = false;
    eng::Color color = eng::Color::White();
    bool active = false;

    void Setup(bool val);
    void Clear();
    void MyUpdate();
};
