#pragma once
// The pool of "+n" crystal pop-ups, made once by the scene. A catch takes the first free one;
// with every pop-up still playing, the catch shows none (the HUD's counter still counts it).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Camera;
class RectTransform;
}  // namespace eng
class CrystallAwards;

class CrystallAwardsManager : public eng::Component {
public:
    static inline CrystallAwardsManager* use = nullptr;

    std::vector<CrystallAwards*> awards;
    eng::Camera* camera = nullptr;        // sees the catch point in the world
    eng::RectTransform* layer = nullptr;  // the pop-ups' parent, its pivot in the middle

    void Awake() override { use = this; }
    void OnDestroy() override;
    // The HUD went away under playing pop-ups (the level was left): they end with it, rather
    // than play again from the start when the HUD next shows.
    void OnDisable() override;
    // `j` crystals caught at world point `pos`.
    void Add(int j, eng::Vec2 pos);
    // World point to the layer's canvas units.
    eng::Vec2 ToLayer(eng::Vec2 world) const;
};
