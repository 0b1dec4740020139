#pragma once
// The shared description of a state machine: parameters, states (each a clip and a speed) and
// transitions between them. Animators play it; many animators may share one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

enum class AnimatorUpdateMode {
    Scaled,    // follows the time scale: frozen while the game is paused
    Unscaled,  // real time: runs while paused (menus, the countdown)
};

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // bool and trigger: 0 or 1; int: a whole number
};

enum class ConditionMode {
    If,     // bool true, or trigger set
    IfNot,  // bool false
    Greater,
    Less,
    Equals,
    NotEqual,
};

struct AnimatorCondition {
    int parameter = 0;  // index into Parameters()
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    static constexpr int AnyState = -1;
    int from = AnyState;  // state index, or AnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime =
        1;  // normalized time of the source state, loops counted (1.5 = half-way through the second pass)
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: an empty state that holds still
    float speed = 1;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string controllerName = {}) : name(std::move(controllerName)) {}

    std::string name;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;  // the animator starts with it
    int defaultState = 0;

    int AddParameter(std::string parameterName, AnimatorParameterType type, float defaultValue = 0);
    int AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    void AddTransition(AnimatorTransition transition);

    // -1 when absent.
    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    // Any-state transitions first, then those of each state, each group in the order added;
    // the first whose conditions hold is taken.
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
};

}  // namespace eng
