#pragma once
// Stands in for the player's finger on a run without one: once the start button shows, it
// taps it through the touch input at its centre, the way a finger would.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Button;
}

class HeadlessStartTap : public eng::Component {
public:
    eng::Button* button = nullptr;

    void Awake() override { WantUpdate(true); }
    void Update() override;
    // The button's centre in screen pixels (y up).
    static eng::Vec2 CentreOf(const eng::Button& button);

private:
    bool tapped_ = false;
};
