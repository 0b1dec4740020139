#pragma once
// The third boss's force field: an energy barrier that waits above the screen, comes in when the
// boss has flown up out of reach, sweeps down the field with the boss following and, after its
// `timer`, goes out again. Balls bounce off it; it is no target.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Collider2D;
class Object;
class SpriteRenderer;
class Transform;
}  // namespace eng

class BossField : public eng::Component {
public:
    float timer = 3;        // seconds it stays down
    float fadeTime = 0.5f;  // its "IN" and out animations
    eng::Collider2D* coll = nullptr;
    eng::Object* obj = nullptr;
    eng::Transform* parent = nullptr;
    eng::SpriteRenderer* based = nullptr;
    eng::Vec2 startPoint;
    bool Stop = false;  // the animation parameter: true takes it out

    void Init();
    void Active(bool value);
    void Clear();
    void OUT();

private:
    eng::Routine Animate();
    float shown_ = 0;  // 0 out, 1 in
};
