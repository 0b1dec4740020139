#pragma once
// Keeps a picture covering its parent widget at the sprite's own proportions (cropped at the
// sides or the top and bottom, never squashed), so a backdrop fits any portrait screen.
#include "engine/core/Component.h"

namespace eng {
class Image;
}

class CoverImage : public eng::Component {
public:
    eng::Image* image = nullptr;

    void Awake() override { WantUpdate(true); }
    void Update() override;
};
