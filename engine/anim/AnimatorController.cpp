/*
 * Fills the state machine's tables and hands back the index of each new parameter or state, which
 * transitions and conditions then use to refer to it. Those two tables are only appended to, so
 * their indices stay valid. Names are not checked for duplicates here; a lookup returns the first
 * match.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace eng {

int AnimatorController::AddParameter(std::string parameterName, AnimatorParameterType type,
                                     float defaultValue) {
    parameters_.push_back({std::move(parameterName), type, defaultValue});
    return static_cast<int>(parameters_.size() - 1);
}

int AnimatorController::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip,
                                 float speed) {
    states_.push_back({std::move(stateName), std::move(clip), speed});
    return static_cast<int>(states_.size() - 1);
}

void AnimatorController::AddTransition(AnimatorTransition transition) {
    if (transition.from == AnimatorTransition::AnyState) {
        // Any-state transitions are checked before the state's own.
        auto firstOwn =
            std::find_if(transitions_.begin(), transitions_.end(),
                         [](const AnimatorTransition& t) { return t.from != AnimatorTransition::AnyState; });
        // Goes in after the any-state transitions already present, which keeps the order added:
        // any1, any2, own1 plus any3 becomes any1, any2, any3, own1. With no own transitions
        // firstOwn is the end, so this appends.
        transitions_.insert(firstOwn, std::move(transition));
    } else {
        transitions_.push_back(std::move(transition));
    }
}

int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

}  // namespace eng
