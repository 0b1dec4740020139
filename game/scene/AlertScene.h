#pragma once
// Authoring of the overlays every part of the game calls up: the alert with its four button
// colours, the two game-message panels (normal and boss), the reward event and the rating
// request, on a canvas of their own over every screen and under the services' windows.
#include "game/scene/GameEnvironment.h"

namespace eng {
class Scene;
}
class Alert;
class GameMessage;
class GMEvent;
class RateMenu;

struct AlertSceneParts {
    Alert* alert = nullptr;
    GameMessage* message = nullptr;
    GMEvent* event = nullptr;
    RateMenu* rate = nullptr;
};

class AlertScene {
public:
    static AlertSceneParts Build(eng::Scene& scene, const GameEnvironment& env);
};
