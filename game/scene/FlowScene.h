#pragma once
// Authoring of the level flow: the player's numbers, the wall-clock timer, the countdown, the
// warning border, the HUD and the screen fitting, and their wiring to the game manager.
#include "game/scene/GameEnvironment.h"

namespace eng {
class RectTransform;
class Scene;
struct Sprite;
}  // namespace eng
class DangerAnimBord;
class GameParam;
class GameTimer;
class GameplayMenu;
class Manager;
class Responsive2D;
class StartTimer;

struct FlowSceneParts {
    GameParam* gameParam = nullptr;
    GameTimer* gameTimer = nullptr;
    StartTimer* startTimer = nullptr;
    DangerAnimBord* dangerAnimBord = nullptr;
    GameplayMenu* gameplayMenu = nullptr;
    eng::RectTransform* pausePanel = nullptr;  // the pause window, where the volume sliders go
    Responsive2D* responsive = nullptr;
};

class FlowScene {
public:
    static FlowSceneParts Build(eng::Scene& scene, const GameEnvironment& env, Manager& manager,
                                const eng::Sprite* white);
};
