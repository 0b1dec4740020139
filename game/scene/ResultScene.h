#pragma once
// Authoring of the win and lose screens over the HUD: each a dimmed screen that takes every tap
// under a panel. The win screen: the level's title, three stars over their slots, the crystals
// earned, NEXT, REPLAY and QUIT. The lose screen: why the level was lost, CONTINUE with its price
// in crystals, and GIVE UP. Built hidden.
#include "game/scene/GameEnvironment.h"

namespace eng {
class RectTransform;
class Scene;
}  // namespace eng
class LoseMenu;
class WinMenu;

class ResultScene {
public:
    static WinMenu& BuildWin(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& hud);
    static LoseMenu& BuildLose(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& hud);
};
