#pragma once
// Common base of every phone service. Results never arrive inside the call that asked for
// them: a backend queues them and hands them over from Tick, which the app calls once per
// frame on the main thread, so game code can treat every answer as "a later frame".

namespace eng {

class Service {
public:
    Service() = default;
    virtual ~Service() = default;
    // Backends hand `this` to overlays and queued answers; a copy or a move would leave
    // those pointing at the old object.
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    // Advances the service's own clocks by the real (unscaled) frame step and delivers the
    // callbacks that became due. Callbacks queued while delivering wait for the next Tick.
    virtual void Tick(float unscaledDt) = 0;
};

}  // namespace eng
