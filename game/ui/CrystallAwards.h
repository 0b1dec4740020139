#pragma once
// One "+n" pop-up shown where a crystal was caught: its animation pops it up and fades it, and
// the clip's last event hides it again, which frees it for the next catch.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class AnimationEvents;
class Animator;
class Object;
class RectTransform;
class Text;
}  // namespace eng

class CrystallAwards : public eng::Component {
public:
    eng::RectTransform* parent = nullptr;  // placed at the catch point
    eng::Object* obj = nullptr;            // shown while the pop-up plays
    eng::Animator* animator = nullptr;
    eng::Text* text = nullptr;

    // "+i" at `pos`, canvas units of the pop-ups' layer.
    void Setup(int i, eng::Vec2 pos);
    // The last event of the pop-up's clip.
    void End();
    bool Free() const;
    void Bind(eng::AnimationEvents& events);
};
