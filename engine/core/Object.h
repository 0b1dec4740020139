/*
 * Stores an object's components and finds them by type on itself, down the tree or up it.
 * AddComponent builds and stores a component, then AttachComponent gives it its owner and runs its
 * first hooks. The searches use dynamic_cast, so T may be a base class or an interface such as
 * ColorTarget, and they pass over components being destroyed. The pointers handed out do not own;
 * the object does.
 */
#pragma once
// A thing in the scene: name, tag, layer, an active flag, a transform and components.
// Objects are made and destroyed only through their Scene; destruction waits for the end
// of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

class Object : public Trackable {
public:
    Object(Scene& scene, std::string name);
    ~Object() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Scene& GetScene() const { return scene_; }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool ActiveSelf() const { return activeSelf_; }
    // The object's own flag and those of its ancestors together, cached and refreshed when a flag
    // or the parent changes.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Destroy has been asked for; the object still exists until the end of the frame.
    bool IsDestroying() const { return destroying_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Called by Transform when the parent changed: the active state in the hierarchy may flip.
    void HierarchyChanged();

private:
    friend class Scene;
    void AttachComponent(Component* component);
    void RefreshActive(bool parentActive);
    bool ParentActive() const;

    Scene& scene_;
    Transform transform_;
    // In the order added. Components sit behind pointers, so a T* stays valid when the vector
    // grows; declared after transform_, they are destroyed before it.
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
};

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    // Stored before attaching, so Awake can already find the component with GetComponent.
    components_.push_back(std::move(owned));
    AttachComponent(raw);
    return raw;
}

template <class T>
T* Object::GetComponent() const {
    // The component added first wins when several match.
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
}

template <class T>
void Object::GetComponents(std::vector<T*>& out) const {
    // Appends without clearing out, which lets GetComponentsInChildren gather a whole tree in one
    // vector.
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    // Below an inactive object nothing is active, so the whole branch can be left out.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    // The object itself comes first, then one child's whole branch before the next child.
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.Children())
        if (T* t = child->GetObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (Transform* child : transform_.Children())
        child->GetObject().GetComponentsInChildren(out, includeInactive);
}

template <class T>
T* Object::GetComponentInParent() const {
    // Starts at the object itself and takes no notice of active flags.
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (T* c = t->GetObject().GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace eng
