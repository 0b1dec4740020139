#pragma once
// Behaviour attached to an object. Gameplay components are not ticked by the engine: the
// game's own manager calls their per-frame work in its ordered loop. Engine components that
// need a per-frame callback ask for one with WantUpdate(true).
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {

class Object;
class Scene;
class Transform;

class Component : public Trackable {
public:
    Component() = default;
    ~Component() override = default;

    Object& GetObject() const { return *owner_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return destroying_; }

    // Routines live until they finish, are stopped, the component is destroyed or its object
    // is deactivated. Starting on an inactive object does nothing (returns an empty handle).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Hooks, in the order they can happen.
    virtual void Awake() {}      // once, right after the component is added
    virtual void OnEnable() {}   // enabled and active in the hierarchy
    virtual void OnDisable() {}  // no longer both
    virtual void OnDestroy() {}  // at the end of the frame in which it was destroyed
    virtual void Update() {}     // per-frame callback, only after WantUpdate(true)

protected:
    void WantUpdate(bool want);

private:
    friend class Object;
    friend class Scene;
    void NotifyActive(bool nowActive);

    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
    bool destroying_ = false;
    bool wantsUpdate_ = false;
};

}  // namespace eng
