#pragma once
// The countdown before play: 3, 2, 1 played by its animator's state "IN" on real time (it also
// runs while resuming from the pause). The clip's last event ends it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class AnimationEvents;
class Animator;
class Object;
}  // namespace eng

class StartTimer : public eng::Component {
public:
    eng::Object* obj = nullptr;
    eng::Animator* animator = nullptr;
    eng::Event<> complete;  // the countdown has ended

    void Open();
    // The countdown is on the screen (the paddle does not steer meanwhile).
    bool Showing() const;
    // Animation events of the countdown clip.
    void AnimEnd();
    void Complete() {}
    // Hangs AnimEnd and Complete on the animated object's events.
    void Bind(eng::AnimationEvents& events);
};
