#pragma once
// Lets the phone services deliver their answers once per frame, before gameplay runs, so every
// callback arrives on the main thread at a known point of the frame.
#include "engine/core/System.h"

namespace eng {
struct Services;
struct Time;
}  // namespace eng

class ServiceTicker : public eng::System {
public:
    ServiceTicker(eng::Services& services, const eng::Time& time) : services_(services), time_(time) {}
    void Update() override;

private:
    eng::Services& services_;
    const eng::Time& time_;
};
