/*
 * Combines the object's own flag with its parent's state into activeInHierarchy_ and tells the
 * components when that flips. SetActive and HierarchyChanged start at one object, and
 * RefreshActive walks down from there.
 */
#include "engine/core/Object.h"

#include "engine/core/Scene.h"

namespace eng {

Object::Object(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene), transform_(*this) {}

Object::~Object() = default;

bool Object::ParentActive() const {
    const Transform* parent = transform_.Parent();
    // A root has no parent to hold it back and counts as having an active one.
    return !parent || parent->GetObject().activeInHierarchy_;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(ParentActive());
}

void Object::HierarchyChanged() {
    if (destroying_) return;  // being freed: no more enable/disable calls
    RefreshActive(ParentActive());
}

void Object::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // An unchanged state changes nothing below, so the walk ends here: switching on a child of an
    // inactive parent just records its own flag.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Handlers may add components; index so the loop survives it.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->NotifyActive(now);
    for (size_t i = 0; i < transform_.Children().size(); ++i)
        transform_.Children()[i]->GetObject().RefreshActive(now);
}

void Object::AttachComponent(Component* component) {
    // The owner comes first because Awake may already use it.
    component->owner_ = this;
    component->Awake();
    component->NotifyActive(activeInHierarchy_);
}

}  // namespace eng
