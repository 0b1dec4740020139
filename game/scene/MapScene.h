#pragma once
// Authoring of the main screen "Main": the location map (a planet per location along a winding
// route, each with its state ring and its button), the player's overall level and crystals at
// the top, and PLAY, SHOP and UPGRADE at the bottom. The main menu's component and its music sit
// on an object of their own that stays on. Built hidden.
#include "game/scene/GameEnvironment.h"

namespace eng {
class Object;
class RectTransform;
class Scene;
}  // namespace eng
class LocationManager;
class MainMenu;

struct MapSceneParts {
    eng::Object* screen = nullptr;  // "Main"
    eng::RectTransform* root = nullptr;
    MainMenu* mainMenu = nullptr;
};

class MapScene {
public:
    static MapSceneParts Build(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& screens,
                               LocationManager& locations);
};
