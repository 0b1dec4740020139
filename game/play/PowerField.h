#pragma once
// The ball barrier: a glowing field under the paddle, raised by the BallShild boost; balls
// bounce off it (tag "PowerField"). Its animator raises it ("IN") and, with the bool "Stop",
// lowers it; the clips switch its collider's object on and off, and the lowering clip calls
// AnimEnd at its end, which hides it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Animator;
class AudioClip;
class Collider2D;
class SpriteRenderer;
}  // namespace eng

class PowerField : public eng::Component {
public:
    static inline PowerField* use = nullptr;

    std::shared_ptr<const eng::AudioClip> clip;  // raised
    std::vector<eng::SpriteRenderer*> sprites;
    eng::Collider2D* coll = nullptr;
    eng::Animator* animator = nullptr;

    void Init();
    // 1 raises the field, 0 starts lowering it.
    void Active(int value);
    // The end of the lowering clip, and at once when a level ends or a new game starts.
    void AnimEnd();
    bool Raised() const;
};
