/*
 * Steps one state machine: Advance moves the state time, Evaluate poses the object through the
 * state's binding and fires the events passed, then TryTransition changes state at most once.
 * Handlers may call back in mid-step, so EnterState and SetController change generation_, and the
 * code that runs handlers compares it with an earlier copy and stops when it differs. values_ runs
 * parallel to the controller's parameters, and bindings_ and reported_ to its states, so one index
 * serves both sides. A controller must be set before parameters or Play have any effect.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {

// Float key times against a double clock: a step that lands on a key by adding 0.1 three
// times must still count as reaching 0.3.
constexpr double Slack = 1e-5;
// A clip far shorter than a frame cannot fire more passes than this in one step.
constexpr double MaxPassesPerStep = 1000;

bool Loops(const AnimationClip& clip) { return clip.loop && clip.length > 0; }

// For a clip of length 1, time 2.5 shows 0.5 when looping and 1 when not, so a one-shot clip holds
// its last pose. A loop landing exactly on its length shows time 0.
float PoseTime(const AnimationClip& clip, double time) {
    if (Loops(clip)) return static_cast<float>(std::fmod(time, static_cast<double>(clip.length)));
    return static_cast<float>(std::min(time, static_cast<double>(clip.length)));
}

}  // namespace

// Covers destruction while still registered; after OnDisable or Forget system_ is null and the
// system is not touched.
Animator::~Animator() {
    if (system_) system_->Unregister(this);
}

// A null controller leaves no state, so Advance returns at once and the setters fail. The
// generation changes even then, which ends a step whose handler made this call.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    ++generation_;
    state_ = -1;
    values_.clear();
    bindings_.clear();
    reported_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->Parameters()) {
        // The default is stored in all three forms, so 1 gives f = 1, i = 1 and b = true. The
        // setters later write only the form that belongs to the parameter's type.
        Value v;
        v.f = p.defaultValue;
        v.i = static_cast<int>(p.defaultValue);
        v.b = p.defaultValue != 0;
        values_.push_back(v);
    }
    bindings_.resize(controller_->States().size());
    reported_.assign(controller_->States().size(), false);
    updateMode = controller_->updateMode;
    const int def = controller_->defaultState;
    if (def >= 0 && def < static_cast<int>(controller_->States().size())) EnterState(def);
}

// Poses nothing itself: fresh_ makes the next Advance show time 0 whatever its delta. Re-entering
// the current state changes the generation too, so a handler that replays its own state still ends
// the step.
void Animator::EnterState(int index) {
    state_ = index;
    time_ = 0;
    fresh_ = true;
    ++generation_;
}

bool Animator::Play(std::string_view stateName) {
    int index = controller_ ? controller_->FindState(stateName) : -1;
    if (index < 0) {
        WarnOnce("Animator on '" + GetObject().name + "' has no state '" + std::string(stateName) + "'");
        return false;
    }
    EnterState(index);
    return true;
}

std::string_view Animator::CurrentStateName() const {
    if (!controller_ || state_ < 0) return {};
    return controller_->States()[state_].name;
}

float Animator::NormalizedTime() const {
    if (!controller_ || state_ < 0) return 0;
    const auto& clip = controller_->States()[state_].clip;
    // With no length to divide by, a state reads 0 until shown and 1 afterwards. An exit time of 1
    // is therefore met right after the first showing, and one of 1.5 is never met.
    if (!clip || clip->length <= 0) return fresh_ ? 0.0f : 1.0f;
    return static_cast<float>(time_ / clip->length);
}

void Animator::Rebind() {
    for (auto& b : bindings_) b.Reset();
}

// Needs a state that has a clip; Evaluate returns earlier for one without. reported_ is not
// cleared by Rebind, so binding again after each enable does not ask for the same report twice.
ClipBinding& Animator::BindingFor(int state) {
    ClipBinding& b = bindings_[state];
    if (!b.Bound()) {
        b.Bind(*controller_->States()[state].clip, GetObject(), !reported_[state]);
        reported_[state] = true;
    }
    return b;
}

void Animator::Advance(float deltaSeconds) {
    if (!controller_ || state_ < 0) return;
    auto keep = controller_;  // a handler may replace the controller while its clips are in use
    if (fresh_) {
        fresh_ = false;
        if (!Evaluate(0, 0, true)) return;
    } else {
        const AnimatorState& st = controller_->States()[state_];
        // A delta of 0.1 with state speed 2 and animator speed 0.5 gives a step of 0.1.
        double step = static_cast<double>(deltaSeconds) * st.speed * speed;
        double from = time_;
        // Time never runs backwards. A negative or zero step still applies the pose, but its event
        // range is empty.
        time_ += std::max(step, 0.0);
        if (!Evaluate(from, time_, false)) return;
    }
    if (TryTransition()) {
        // The target is shown right here. Left set, the flag would make the next advance show time
        // 0 again and fire its time-0 events twice.
        fresh_ = false;
        Evaluate(0, 0, true);
    }
}

bool Animator::Evaluate(double from, double to, bool start) {
    const auto& clip = controller_->States()[state_].clip;
    if (!clip) return true;
    // Copied before the pose is applied, because the active check alone would miss an object
    // switched off and on again, for which OnEnable may already have entered the default state.
    const unsigned generation = generation_;
    BindingFor(state_).Apply(PoseTime(*clip, to));
    if (!IsActiveAndEnabled() || generation != generation_)
        return false;  // the clip switched its own object off
    return FireEvents(*clip, from, to, start);
}

// Both loops break at the first event beyond the step, so the clip's events must be in ascending
// time order.
bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool start) {
    if (clip.Events().empty()) return true;
    const unsigned generation = generation_;
    const double hi = to + Slack;
    // Both ends shift by the same Slack, so consecutive steps neither skip nor repeat an event.
    // Stepping 0.2 to 0.3 fires an event at 0.3, and the next step starts just past it.
    const double lo = from + Slack;  // exclusive, unless start
    if (!Loops(clip)) {
        for (const auto& e : clip.Events()) {
            double t = e.time;
            // On a clip of length 1, a step from 0.9 to 1.2 fires an event at 1; the next step
            // starts beyond it, so it does not fire again.
            if (t > clip.length + Slack || t > hi) break;
            if ((start ? t >= 0 : t > lo) && !Fire(e, clip, generation)) return false;
        }
        return true;
    }
    const double length = clip.length;
    // With length 1, a step from 0.9 to 2.1 covers passes 0 to 2. An event at 0.5 is tried at 0.5
    // (already passed), 1.5 (fires) and 2.5 (beyond the step).
    double firstPass = start ? 0 : std::floor(lo / length);
    double lastPass = std::floor(hi / length);
    // Drops the oldest passes of a huge step: with lastPass at 5000 the loop starts no earlier
    // than 4000.
    firstPass = std::max(firstPass, lastPass - MaxPassesPerStep);
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const auto& e : clip.Events()) {
            double t = pass * length + e.time;
            if (t > hi) break;
            if ((start ? t >= 0 : t > lo) && !Fire(e, clip, generation)) return false;
        }
    }
    return true;
}

// The result tells whether the step may go on, not whether the event was handled; a missing
// handler only warns.
bool Animator::Fire(const AnimationEvent& event, const AnimationClip& clip, unsigned generation) {
    auto* events = GetObject().GetComponent<AnimationEvents>();
    if (!events || !events->Invoke(event))
        WarnOnce("Animation event '" + event.function + "' of clip '" + clip.name + "' on '" +
                 GetObject().name + "' has no handler");
    return generation == generation_ && IsActiveAndEnabled();
}

// Takes the first transition, in the controller's order, whose source, exit time and conditions
// all fit. Triggers are cleared only for the one taken, so an unused trigger stays set for later
// advances.
bool Animator::TryTransition() {
    const auto& clip = controller_->States()[state_].clip;
    const double length = clip ? clip->length : 0;
    for (const auto& t : controller_->Transitions()) {
        if (t.from == AnimatorTransition::AnyState) {
            // Otherwise an any-state transition whose bool stays true would restart its own target
            // on every advance.
            if (t.to == state_ && !t.canTransitionToSelf) continue;
        } else if (t.from != state_) {
            continue;
        }
        if (t.hasExitTime) {
            // time_ is not wrapped by loops, so an exit time of 1.5 on a clip of length 2 is met
            // at time 3, in the second pass. Slack accepts a sum of steps that falls just short.
            bool reached = length > 0 ? time_ + Slack >= t.exitTime * length : NormalizedTime() >= t.exitTime;
            if (!reached) continue;
        }
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [this](const AnimatorCondition& c) { return ConditionHolds(c); }))
            continue;
        for (const auto& c : t.conditions)
            if (controller_->Parameters()[c.parameter].type == AnimatorParameterType::Trigger)
                values_[c.parameter].b = false;  // a trigger is used up by the transition it fires
        EnterState(t.to);
        return true;
    }
    return false;
}

// Bools and triggers share b, so If serves both; ints are compared as floats.
bool Animator::ConditionHolds(const AnimatorCondition& c) const {
    const Value& v = values_[c.parameter];
    const auto type = controller_->Parameters()[c.parameter].type;
    const float x = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
        case ConditionMode::If:
            return v.b;
        case ConditionMode::IfNot:
            return !v.b;
        case ConditionMode::Greater:
            return x > c.threshold;
        case ConditionMode::Less:
            return x < c.threshold;
        case ConditionMode::Equals:
            return x == c.threshold;
        case ConditionMode::NotEqual:
            return x != c.threshold;
    }
    return false;
}

// Gives an index into values_, or -1 with a warning when there is no controller, the name is
// unknown or the type differs. orTrigger lets GetBool read a trigger, while SetBool cannot write
// one.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, bool orTrigger) const {
    int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index >= 0) {
        auto actual = controller_->Parameters()[index].type;
        if (actual == type || (orTrigger && actual == AnimatorParameterType::Trigger)) return index;
    }
    WarnOnce("Animator on '" + GetObject().name + "' has no parameter '" + std::string(name) +
             "' of that type");
    return -1;
}

bool Animator::SetBool(std::string_view name, bool value) {
    int i = Parameter(name, AnimatorParameterType::Bool);
    if (i >= 0) values_[i].b = value;
    return i >= 0;
}

bool Animator::SetInt(std::string_view name, int value) {
    int i = Parameter(name, AnimatorParameterType::Int);
    if (i >= 0) values_[i].i = value;
    return i >= 0;
}

bool Animator::SetFloat(std::string_view name, float value) {
    int i = Parameter(name, AnimatorParameterType::Float);
    if (i >= 0) values_[i].f = value;
    return i >= 0;
}

bool Animator::SetTrigger(std::string_view name) {
    int i = Parameter(name, AnimatorParameterType::Trigger);
    if (i >= 0) values_[i].b = true;
    return i >= 0;
}

// Withdraws a trigger that no transition has used yet.
bool Animator::ResetTrigger(std::string_view name) {
    int i = Parameter(name, AnimatorParameterType::Trigger);
    if (i >= 0) values_[i].b = false;
    return i >= 0;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Bool, true);
    return i >= 0 && values_[i].b;
}

int Animator::GetInt(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Int);
    return i >= 0 ? values_[i].i : 0;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[i].f : 0.0f;
}

// Compares the whole text, so each distinct message is logged once per animator, even across a
// change of controller.
void Animator::WarnOnce(const std::string& text) const {
    if (std::find(warned_.begin(), warned_.end(), text) != warned_.end()) return;
    warned_.push_back(text);
    Log::Warning(text);
}

// Parameter values survive a disable and enable; only the state and the bindings start over.
void Animator::OnEnable() {
    system_ = GetScene().GetSystem<AnimationSystem>();
    if (system_)
        system_->Register(this);
    else
        WarnOnce("Animator on '" + GetObject().name + "' will not run: the scene has no AnimationSystem");
    // Activation starts over from the default state, with the children looked up afresh.
    Rebind();
    // defaultState is 0 even in a controller without states, so the range is checked before
    // entering.
    if (controller_ && controller_->defaultState >= 0 &&
        controller_->defaultState < static_cast<int>(controller_->States().size()))
        EnterState(controller_->defaultState);
}

void Animator::OnDisable() {
    if (system_) system_->Unregister(this);
    // Keeps the destructor from unregistering a second time.
    system_ = nullptr;
}

}  // namespace eng
