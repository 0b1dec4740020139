#pragma once
// Plays an AnimatorController on its object. The scene's AnimationSystem advances every
// enabled animator once per frame in its late update (after gameplay and routines), in the
// order the animators were enabled.
//
// Timing rules, relied on by the game and the tests:
//   - Entering a state (Play, a transition, enabling, a new controller) restarts it at time 0.
//     A state entered by Play is shown at time 0 on the next advance, which also fires its
//     events at time 0; only the advance after that moves time on.
//   - Each advance moves the state time by delta * state speed * animator speed, applies the
//     pose and fires every event passed: an event fires once per pass over its time, even
//     when one step jumps over it; an event at the clip's end fires when a one-shot clip
//     reaches it; a looping clip fires its events again on every loop.
//   - Then at most one transition is taken; its target is shown and fires its time-0 events in
//     the same advance.
//   - A handler that calls Play, deactivates the object or disables the animator ends the
//     advance: later events of the old state in that step do not fire.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBinding.h"
#include "engine/core/Component.h"

namespace eng {

class AnimationSystem;

class Animator : public Component {
public:
    Animator() = default;
    ~Animator() override;

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;
    float speed = 1;

    // Resets parameters to their defaults, takes the controller's update mode and enters the
    // default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    // Plays a state from its start. Unknown names log a warning and return false.
    bool Play(std::string_view stateName);
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view stateName) const {
        return state_ >= 0 && CurrentStateName() == stateName;
    }
    // State time / clip length, loops counted; 1 for a state without length once shown.
    float NormalizedTime() const;
    double StateTime() const { return time_; }

    // Setters return false (and warn once per name) for an unknown parameter or a wrong type.
    bool SetBool(std::string_view name, bool value);
    bool SetInt(std::string_view name, int value);
    bool SetFloat(std::string_view name, float value);
    bool SetTrigger(std::string_view name);
    bool ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    // Looks up the animated children and targets again (after building or re-parenting them).
    void Rebind();

    // One step of the state machine by a time already chosen for the update mode; the
    // AnimationSystem calls it with the frame's step.
    void Advance(float deltaSeconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    void EnterState(int index);
    // Shows the state at time and fires the events in (from, to]; with start set, from
    // counts as "before 0". False when a handler took the animator elsewhere.
    bool Evaluate(double from, double to, bool start);
    bool FireEvents(const AnimationClip& clip, double from, double to, bool start);
    bool Fire(const AnimationEvent& event, const AnimationClip& clip, unsigned generation);
    bool TryTransition();
    bool ConditionHolds(const AnimatorCondition& condition) const;
    ClipBinding& BindingFor(int state);
    int Parameter(std::string_view name, AnimatorParameterType type, bool orTrigger = false) const;
    void WarnOnce(const std::string& text) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<ClipBinding> bindings_;  // per state, bound when first shown
    std::vector<bool> reported_;         // per state: missing targets already logged
    mutable std::vector<std::string> warned_;
    int state_ = -1;
    double time_ = 0;
    bool fresh_ = false;       // entered but not shown yet
    unsigned generation_ = 0;  // bumps on every state entry
    AnimationSystem* system_ = nullptr;
};

}  // namespace eng
