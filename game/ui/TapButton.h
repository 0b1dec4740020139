#pragma once
// A button on the screen: a finger that goes down and comes up inside its area raises onClick.
// The area is a world-space box around the object, so it works with or without a sprite.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class TapButton : public eng::Component {
public:
    eng::Vec2 size{3, 1};  // world units
    eng::Event<> onClick;

    // Where the button's centre is on the screen, in pixels (y up); none without a camera.
    bool ScreenCenter(eng::Vec2& pixels) const;

    void Awake() override { WantUpdate(true); }
    void OnDisable() override { pressedFinger_ = -1; }
    void Update() override;

private:
    bool Contains(eng::Vec2 screen) const;
    int pressedFinger_ = -1;
};
