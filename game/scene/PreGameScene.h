#pragma once
// Authoring of the pre-level window on the screens' canvas: a dimming backdrop, a panel with the
// level's number, its stars over their empty slots, a slot per boost stack with its count (a tap
// opens the shop), PLAY and the close button. Built hidden.
#include "game/scene/GameEnvironment.h"

namespace eng {
class RectTransform;
class Scene;
}  // namespace eng
class Boost;
class PreGameMenu;

class PreGameScene {
public:
    static PreGameMenu& Build(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& screens,
                              Boost& boost);
};
