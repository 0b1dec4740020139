/*
 * Shows the countdown object, and hides it again when the clip's AnimEnd event arrives.
 */
#include "game/core/StartTimer.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"

void StartTimer::Open() {
    obj->SetActive(true);
    animator->Play("IN");
}

bool StartTimer::Showing() const { return obj && obj->ActiveInHierarchy(); }

void StartTimer::AnimEnd() {
    // The listeners run before the object is hidden, so Showing can still be true inside them.
    complete.Invoke();
    obj->SetActive(false);
}

void StartTimer::Bind(eng::AnimationEvents& events) {
    events.Add("AnimEnd", [this] { AnimEnd(); });
    events.Add("Complete", [this] { Complete(); });
}
