#pragma once
// The pressed face of a painted button: while the finger is down the button shows its pressed
// sprite and its label sinks with the face.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Button;
class Image;
class RectTransform;
struct Sprite;
}  // namespace eng

class PressedLook : public eng::Component {
public:
    eng::Button* button = nullptr;
    eng::Image* face = nullptr;
    const eng::Sprite* normal = nullptr;
    const eng::Sprite* pressed = nullptr;
    eng::RectTransform* label = nullptr;
    eng::Vec2 labelRest;
    float labelDrop = 4;  // canvas units: the pressed face sits lower on its base

    void Awake() override { WantUpdate(true); }
    void Update() override;
};
