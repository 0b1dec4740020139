/*
 * Keeps the list of registered animators and steps each active one by the scaled or unscaled frame
 * time its update mode selects. Code run by an animator may register or remove others in mid-pass,
 * so while running_ is above zero a removal only nulls the slot, and the slots are erased once the
 * pass ends.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"

namespace eng {

void AnimationSystem::Register(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
        animators_.push_back(animator);
}

void AnimationSystem::Unregister(Animator* animator) {
    for (auto& a : animators_)
        if (a == animator) a = nullptr;
    if (running_ == 0) std::erase(animators_, nullptr);
}

void AnimationSystem::Forget(const void* gone) {
    for (auto& a : animators_)
        if (a == gone) {
            // With the back pointer cleared, the animator's destructor does not call Unregister;
            // the animator must still be alive here.
            a->system_ = nullptr;
            a = nullptr;
        }
    if (running_ == 0) std::erase(animators_, nullptr);
}

int AnimationSystem::Count() const {
    return static_cast<int>(
        std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimationSystem::LateUpdate() {
    const Time& time = scene_.time;
    ++running_;
    // Fixed before the loop so late additions wait a frame; indexing also survives the vector
    // growing.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i];
        if (!a || !a->IsActiveAndEnabled()) continue;
        a->Advance(a->updateMode == AnimatorUpdateMode::Unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
    if (--running_ == 0) std::erase(animators_, nullptr);
}

}  // namespace eng
