#pragma once
// Keeps the world-space backdrop behind the board covering what the camera sees: the pictures
// under this object are scaled together, keeping their proportions, whenever the view changes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Camera;
}

class BackdropCover : public eng::Component {
public:
    eng::Camera* camera = nullptr;
    eng::Vec2 size{10, 22.25f};  // world units the pictures cover at scale 1

    void Awake() override { WantUpdate(true); }
    void Update() override;

private:
    eng::Vec2 fitted_;
};
