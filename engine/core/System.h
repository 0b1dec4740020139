#pragma once
// An engine-wide service that the scene drives in the phases of its frame (physics, input,
// animation, rendering, audio). The app adds systems in the order they must run.
namespace eng {

class Scene;

class System {
public:
    virtual ~System() = default;
    virtual void BeginFrame() {}      // input: read what happened since the last frame
    virtual void FixedStep(float) {}  // once per fixed step, on scaled time
    virtual void Update() {}          // per-frame callbacks, before gameplay's
    virtual void LateUpdate() {}      // after routines: animation, interpolation
    virtual void Render() {}          // draw the frame
    virtual void EndFrame() {}        // after end-of-frame routines
    // An object or component is about to be freed; drop any pointer to it.
    virtual void Forget(const void*) {}
};

}  // namespace eng
