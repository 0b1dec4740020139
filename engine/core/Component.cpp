/*
 * Turns two switches, the component's enabled flag and its object's active state, into paired
 * OnEnable and OnDisable calls. SetEnabled and the owning object both end in NotifyActive, where
 * live_ remembers which hook ran last. Routines and update registration are passed on to the
 * scene, which is reached through the owner, so the component has to be attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace eng {

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

Scene& Component::GetScene() const { return owner_->GetScene(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    NotifyActive(owner_->ActiveInHierarchy());
}

void Component::NotifyActive(bool objectActive) {
    // While being destroyed a component can still go down but not come up again.
    if (destroying_ && objectActive) return;
    bool shouldBeLive = objectActive && enabled_;
    if (shouldBeLive && !live_) {
        // Set before the hook, so an OnEnable that disables its own component gets the matching
        // OnDisable.
        live_ = true;
        OnEnable();
    } else if (!shouldBeLive && live_) {
        live_ = false;
        OnDisable();
    }
    // Deactivating the object stops its routines; merely disabling the component does not.
    if (!objectActive) StopAllRoutines();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner_ || !owner_->ActiveInHierarchy() || destroying_) return 0;
    return GetScene().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (owner_) GetScene().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    if (owner_) GetScene().Routines().StopAll(this);
}

void Component::WantUpdate(bool want) {
    if (want == wantsUpdate_) return;
    wantsUpdate_ = want;
    if (want)
        GetScene().RegisterUpdate(this);
    else
        GetScene().UnregisterUpdate(this);
}

}  // namespace eng
