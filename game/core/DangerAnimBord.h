#pragma once
// The warning border while a boss comes in: "IN" plays each time it shows, the flag "OUT"
// lets it play out, and the last event of that hides it.
#include <memory>

#include "engine/core/Component.h"

namespace eng {
class AnimationEvents;
class Animator;
class AudioClip;
class Object;
}  // namespace eng

class DangerAnimBord : public eng::Component {
public:
    std::shared_ptr<const eng::AudioClip> clip;  // the warning sound
    eng::Animator* animator = nullptr;
    eng::Object* obj = nullptr;

    void Open();
    void Exit();
    // Animation events.
    void Play();
    void EndAnim();
    void Bind(eng::AnimationEvents& events);

    void OnEnable() override;
};
