#pragma once
// Keeps chosen objects at the size and screen place they had at start when the camera's size
// changes (the playfield is refitted to the screen after they were laid out).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

class Object2DScaler : public eng::Component {
public:
    struct Prefs {
        eng::Transform* transform = nullptr;
        bool isPosition = false;     // also keep its place on the screen
        bool scaleMinLimat = false;  // never smaller than at start
    };
    struct Part {
        eng::Transform* tr = nullptr;
        eng::Vec2 scaleOrg;
        eng::Vec2 posOrg;  // viewport position at start
        bool isPosition = false;
        bool scaleMinLimat = false;
    };

    std::vector<Prefs> transforms;
    std::vector<Part> parts;
    eng::Camera* cam = nullptr;
    float orthoOrg = 0;

    // Remembers the start; `camera` is the main camera.
    void Start(eng::Camera& camera);
    void MyUpdate();
    static eng::Vec2 Limit(eng::Vec2 current, eng::Vec2 limit);
};
