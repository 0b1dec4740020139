#pragma once
// The player's shield: a dome in front of the paddle, raised by the PlayerShild boost. Enemy
// projectiles that touch it (tag "Defence") are destroyed and call Hit, which flashes the dome
// white; the flash fades back while the shield stands. Its animator raises it ("IN", whose
// event IN switches the collider on) and, with the bool "Stop", lowers it (whose end event
// AnimEnd switches the collider off and hides it). The frame loop steps it after the board.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Animator;
class AudioClip;
class Collider2D;
class Object;
class SpriteRenderer;
class Transform;
}  // namespace eng

class Defence : public eng::Component {
public:
    static inline Defence* use = nullptr;

    std::shared_ptr<const eng::AudioClip> clip;  // raised
    float fade = 2;                              // flash back to rest, lerp factor per second
    eng::Transform* parent = nullptr;
    eng::Object* obj = nullptr;
    eng::SpriteRenderer* hover = nullptr;  // the flash overlay
    eng::Collider2D* coll = nullptr;
    eng::Animator* animator = nullptr;
    eng::Color color = eng::Color::Clear();  // the overlay's rest colour

    void Init();
    // 1 raises the shield, 0 starts lowering it.
    void Active(int value);
    void IN();
    void Hit();
    // At once: hidden, collider off, overlay at rest (level lost or won, new game).
    void Clear();
    void MyUpdate();
    // The end of the lowering clip.
    void AnimEnd();
    bool Raised() const;
};
