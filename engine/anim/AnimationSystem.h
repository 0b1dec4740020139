#pragma once
// Advances every enabled animator once per frame in the scene's late update, after gameplay
// and routines have run, so poses reflect this frame's decisions. Animators run in the order
// they were enabled (deterministic for a deterministic scene); one enabled during the pass
// starts on the next frame.
#include <vector>

#include "engine/core/System.h"

namespace eng {

class Animator;
class Scene;

class AnimationSystem : public System {
public:
    explicit AnimationSystem(Scene& scene) : scene_(scene) {}

    void LateUpdate() override;
    void Forget(const void* gone) override;

    void Register(Animator* animator);
    void Unregister(Animator* animator);
    int Count() const;

private:
    Scene& scene_;
    std::vector<Animator*> animators_;
    int running_ = 0;
};

}  // namespace eng
