#pragma once
// The one scene: owns every object, the clocks, the random source, the routines and the
// engine systems, and runs one frame at a time in a fixed order (see RunFrame).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace eng {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Time time;
    Random random;

    Object& CreateObject(std::string name, Transform* parent = nullptr);
    // Deferred to the end of the frame; children go with their parent.
    void Destroy(Object* object);
    void Destroy(Component* component);

    // First object with this name, active or not.
    Object* Find(std::string_view name) const;
    template <class T>
    T* FindComponent() const;
    const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }

    template <class T, class... Args>
    T& AddSystem(Args&&... args);
    template <class T>
    T* GetSystem() const;

    RoutineScheduler& Routines() { return routines_; }

    // One whole frame. realDelta is the real time since the last frame (a fixed step when
    // headless). The order is behaviour:
    //   1. input (systems' BeginFrame)
    //   2. fixed physics steps on scaled time, as many as the accumulated time allows
    //   3. per-frame callbacks: systems' Update, then components that asked for Update
    //   4. routines (every wait but end-of-frame)
    //   5. late update: animation, interpolation
    //   6. render
    //   7. end-of-frame routines (after drawing)
    //   8. systems' EndFrame
    //   9. deferred destruction
    void RunFrame(float realDelta);

    void RegisterUpdate(Component* component);
    void UnregisterUpdate(Component* component);

private:
    void AdvanceClocks(float realDelta);
    void RunFixedSteps();
    void RunUpdates();
    void Sweep();
    void FreeComponent(Component* component);
    void FreeObject(Object* object);

    std::vector<std::unique_ptr<System>> systems_;
    RoutineScheduler routines_{time};
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> updates_;
    std::vector<Object*> doomedObjects_;
    std::vector<Component*> doomedComponents_;
    double fixedAccumulator_ = 0;
    int updating_ = 0;
};

template <class T>
T* Scene::FindComponent() const {
    for (auto& o : objects_)
        if (T* c = o->GetComponent<T>()) return c;
    return nullptr;
}

template <class T, class... Args>
T& Scene::AddSystem(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    systems_.push_back(std::move(owned));
    return ref;
}

template <class T>
T* Scene::GetSystem() const {
    for (auto& s : systems_)
        if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
}

}  // namespace eng
