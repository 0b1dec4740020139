#pragma once
// Stands in for the player's finger on a run without one: once the start button shows, it
// taps it through the touch input, the way a finger would.
#include "engine/core/Component.h"

class TapButton;

class HeadlessStartTap : public eng::Component {
public:
    TapButton* button = nullptr;

    void Awake() override { WantUpdate(true); }
    void Update() override;

private:
    bool tapped_ = false;
};
