/*
 * Owns the objects and drives each frame: clocks, systems, component updates and routines, then
 * the deferred frees. Destroy only flags and queues its target; Sweep later runs the handlers,
 * stops the routines, tells the systems and frees the memory. Clocks move first because the later
 * phases and the routines' waits read them.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace eng {

Scene::Scene() = default;

Scene::~Scene() {
    // Components leave their systems while those still exist.
    for (auto& o : objects_)
        for (auto& c : o->components_) {
            // Only flags the routines; their frames are freed with routines_, after the objects.
            routines_.StopAll(c.get());
            for (auto& s : systems_) s->Forget(c.get());
        }
    objects_.clear();
}

Object& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
    Object& o = *objects_.back();
    // Passing false leaves the local values alone, so the new object is placed relative to its
    // parent.
    if (parent) o.GetTransform().SetParent(parent, false);
    return o;
}

void Scene::Destroy(Object* object) {
    // The flag keeps a second request from queuing the same object twice.
    if (!object || object->destroying_) return;
    object->destroying_ = true;
    doomedObjects_.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    component->destroying_ = true;
    doomedComponents_.push_back(component);
}

Object* Scene::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (o->name == name && !o->destroying_) return o.get();
    return nullptr;
}

void Scene::RegisterUpdate(Component* component) {
    if (std::find(updates_.begin(), updates_.end(), component) == updates_.end())
        updates_.push_back(component);
}

void Scene::UnregisterUpdate(Component* component) {
    // RunUpdates may be walking the list by index, so the entry is blanked, and the gaps are
    // erased once no pass is running.
    for (auto& c : updates_)
        if (c == component) c = nullptr;
    if (updating_ == 0) std::erase(updates_, nullptr);
}

void Scene::AdvanceClocks(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    ++time.frameCount;
    // With the default cap of 1/3 s and a time scale of 0.1, a 0.5 s hitch adds 0.5 to the real
    // clock, about 0.333 to the unscaled one and 0.0333 to the scaled one.
    time.realtimeSinceStartup += realDelta;
    time.unscaledDeltaTime = std::min(realDelta, time.maximumDeltaTime);
    time.unscaledTime += time.unscaledDeltaTime;
    time.deltaTime = time.unscaledDeltaTime * time.timeScale;
    time.time += time.deltaTime;
}

void Scene::RunFixedSteps() {
    // deltaTime reads as the fixed step inside the loop, so the frame's own value is kept here and
    // put back at the end.
    const float frameDelta = time.deltaTime;
    // A 0.05 s frame with 0.02 s steps runs two of them and carries 0.01 s over.
    fixedAccumulator_ += frameDelta;
    // A tiny tolerance keeps 60 Hz frames from skipping a step through rounding.
    while (fixedAccumulator_ + 1e-6 >= time.fixedDeltaTime && time.fixedDeltaTime > 0) {
        fixedAccumulator_ -= time.fixedDeltaTime;
        time.inFixedStep = true;
        time.deltaTime = time.fixedDeltaTime;
        time.fixedTime += time.fixedDeltaTime;
        for (auto& s : systems_) s->FixedStep(time.fixedDeltaTime);
        time.inFixedStep = false;
    }
    // The tolerance can start a step slightly early and leave a tiny negative rest.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    time.deltaTime = frameDelta;
}

void Scene::RunUpdates() {
    for (auto& s : systems_) s->Update();
    ++updating_;
    const size_t count = updates_.size();  // components registered now start next frame
    // Indexed because an Update that registers a component may reallocate the list.
    for (size_t i = 0; i < count; ++i) {
        Component* c = updates_[i];
        if (c && c->IsActiveAndEnabled()) c->Update();
    }
    if (--updating_ == 0) std::erase(updates_, nullptr);
}

void Scene::RunFrame(float realDelta) {
    AdvanceClocks(realDelta);
    for (auto& s : systems_) s->BeginFrame();
    RunFixedSteps();
    RunUpdates();
    routines_.RunFrame();
    for (auto& s : systems_) s->LateUpdate();
    for (auto& s : systems_) s->Render();
    routines_.RunEndOfFrame();
    for (auto& s : systems_) s->EndFrame();
    Sweep();
}

void Scene::FreeComponent(Component* component) {
    if (component->live_) {
        component->live_ = false;
        component->OnDisable();
    }
    component->OnDestroy();
    // Done after OnDestroy, so routines started for this component or an update registration made
    // by the handler are removed too.
    routines_.StopAll(component);
    UnregisterUpdate(component);
    for (auto& s : systems_) s->Forget(component);
}

void Scene::FreeObject(Object* object) {
    // Children first, so a parent's OnDestroy still sees none of them half-freed.
    while (!object->transform_.Children().empty()) {
        Object& child = object->transform_.Children().back()->GetObject();
        child.destroying_ = true;
        // This detaches the child from its parent, which is what ends the loop. The flag set above
        // turns a handler's Destroy call on the child into a no-op.
        FreeObject(&child);
    }
    for (auto& c : object->components_) FreeComponent(c.get());
    object->transform_.SetParent(nullptr, false);
    for (auto& s : systems_) s->Forget(object);
    // Frees the object, so nothing may touch it after this line.
    std::erase_if(objects_, [object](const std::unique_ptr<Object>& o) { return o.get() == object; });
}

void Scene::Sweep() {
    // OnDestroy handlers may destroy more; keep going until nothing is left.
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        // Swapped out so that handlers can queue more without disturbing this pass.
        std::vector<Component*> components;
        components.swap(doomedComponents_);
        for (Component* c : components) {
            Object& owner = c->GetObject();
            if (owner.destroying_) continue;  // goes with its object below
            FreeComponent(c);
            std::erase_if(owner.components_,
                          [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        std::vector<Object*> doomed;
        doomed.swap(doomedObjects_);
        for (Object* o : doomed) {
            // A doomed object inside another doomed object may already be gone.
            bool exists = std::any_of(objects_.begin(), objects_.end(),
                                      [o](const std::unique_ptr<Object>& p) { return p.get() == o; });
            if (exists) FreeObject(o);
        }
    }
    // Frees the frames of routines stopped during this sweep.
    routines_.Collect();
}

}  // namespace eng
